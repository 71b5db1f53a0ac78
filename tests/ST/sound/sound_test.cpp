// Sounds on the dummy driver, which serves the channel bookkeeping: loading, decoding, volume,
// repeats, pauses and channels (what the mixer outputs is in sound_disk_test.cpp). Test sounds
// are WAV and Ogg Vorbis files built in memory.
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "ST/platform/audio.h"
#include "ST/platform/thread.h"
#include "ST/sound/sound.h"
#include "ST/sound/tone_ogg.h"
#include "ST/sound/tone_wav.h"
#include "support/wait.h"

using QOR::ST_A;
using QOR::ST_SS;

namespace {

using soundtest::ToneOgg;
using soundtest::ToneWav;

std::string TempPath(const std::string& name)
{
    return (std::filesystem::temp_directory_path() / (name + "-" + std::to_string(getpid()))).string();
}

// The mixer device on the dummy driver; every channel is halted between cases.
class Sound : public ::testing::Test {
protected:
    void SetUp() override
    {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        ss = new ST_SS();
        ASSERT_TRUE(ss->Ready);
        // NOTE: the mixer stamps a pause with the SDL clock, and a stamp of 0 ms reads as
        // "not paused"; let the clock leave 0 first. It counts wall time from the device's
        // opening, so this holds on a machine of any speed.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    void TearDown() override
    {
        platform::ChannelHalt(-1);
        delete ss;
    }
    ST_A* Make(int ms)
    {
        std::vector<char> wav = ToneWav(ms);
        ST_A* s = ss->GetSound(wav.data(), static_cast<unsigned>(wav.size()));
        EXPECT_NE(s->Chunk, nullptr);
        return s;
    }
    ST_SS* ss = nullptr;
};

TEST_F(Sound, DeviceDefaultsAndNewSoundState)
{
    EXPECT_EQ(ss->Frequency, 22050);
    EXPECT_EQ(ss->Format, 0x8010);
    EXPECT_EQ(ss->Channels, 2);
    EXPECT_EQ(ss->ChunkSize, 2048);
    ST_A* s = Make(100);
    EXPECT_EQ(ss->Last, s);
    EXPECT_FALSE(s->Multistream);
    EXPECT_EQ(s->Loops, 0);
    EXPECT_EQ(s->Channel, -1);
    s->setRepeat(true);
    EXPECT_EQ(s->Loops, -1);
    s->setRepeat(false);
    EXPECT_EQ(s->Loops, 0);
    delete s;
}

TEST_F(Sound, VolumeIsCutToMixerSteps)
{
    ST_A* s = Make(50);
    struct Case { float v; int mixer; };
    const Case cases[] = {{0.5f, 64}, {1.0f, 128}, {0.999f, 127}, {0.0f, 0}, {0.25f, 32}};
    for (const Case& c : cases) {
        EXPECT_EQ(s->setVolume(c.v), 0);
        EXPECT_EQ(platform::ChunkVolume(s->Chunk, -1), c.mixer) << c.v;
    }
    delete s;
}

TEST_F(Sound, LoadsFromFileAndFailsSoftly)
{
    std::string path = TempPath("tone.wav");
    std::vector<char> wav = ToneWav(80);
    std::ofstream(path, std::ios::binary).write(wav.data(), static_cast<std::streamsize>(wav.size()));
    ST_A* fromFile = ss->GetSound(path.c_str());
    EXPECT_NE(fromFile->Chunk, nullptr);
    // Backslashes are separators, as everywhere in the file service.
    std::string back = path;
    for (char& c : back)
        if (c == '/') c = '\\';
    ST_A* backslashed = ss->GetSound(back.c_str());
    EXPECT_NE(backslashed->Chunk, nullptr);
    delete backslashed;
    std::filesystem::remove(path);

    // A missing file and undecodable bytes give sounds without a chunk, not null.
    ST_A* missing = ss->GetSound((path + ".none").c_str());
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->Chunk, nullptr);
    char junk[] = "this is not a sound at all, just some bytes";
    ST_A* bad = ss->GetSound(junk, sizeof junk);
    ASSERT_NE(bad, nullptr);
    EXPECT_EQ(bad->Chunk, nullptr);
    EXPECT_EQ(ss->Last, bad);
    delete fromFile;
    delete missing;
    delete bad;
}

// Only Ogg and WAV are decoded; a WAV whose data chunk claims more than the file holds is
// refused before anything is allocated for it, and a cut Ogg page leaks nothing.
TEST_F(Sound, HostileSoundBytesGiveChunklessSounds)
{
    std::vector<char> huge = ToneWav(20);
    const size_t data = std::string(huge.data(), huge.size()).find("data");
    ASSERT_NE(data, std::string::npos);
    for (int i = 0; i < 4; ++i) huge[data + 4 + i] = static_cast<char>(i == 0 ? 0x20 : 0xFF);
    std::vector<char> aiff = {'F', 'O', 'R', 'M', 0, 0, 0, 4, 'A', 'I', 'F', 'F'};
    std::vector<char> ogg = {'O', 'g', 'g', 'S', 0, '/', 1, 14};
    for (std::vector<char>* bytes : {&huge, &aiff, &ogg}) {
        ST_A* s = ss->GetSound(bytes->data(), static_cast<unsigned>(bytes->size()));
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->Chunk, nullptr);
        delete s;
    }
}

// Ogg Vorbis comes out in the mixer's format (22050 Hz stereo here, from a mono stream) with
// the tone in it; the same stream cut short gives at most what was before the cut, several
// streams decode side by side on threads.
TEST_F(Sound, OggVorbisDecodesToTheMixersFormat)
{
    std::vector<char> ogg = ToneOgg(11025);
    ASSERT_FALSE(ogg.empty());

    const auto loudness = [](ST_A* s, size_t* bytes) {
        const auto* samples = static_cast<const int16_t*>(platform::ChunkSamples(s->Chunk, bytes));
        double sum = 0;
        for (size_t i = 0; i < *bytes / 2; ++i) sum += double(samples[i]) * samples[i];
        return std::sqrt(sum / double(*bytes / 2 ? *bytes / 2 : 1));
    };
    ST_A* whole = ss->GetSound(ogg.data(), static_cast<unsigned>(ogg.size()));
    ASSERT_NE(whole->Chunk, nullptr);
    size_t bytes = 0;
    EXPECT_NEAR(loudness(whole, &bytes), 0.5 * 32767 / std::sqrt(2.0), 2000);
    EXPECT_EQ(bytes, 11025u * 2 * 2);
#if defined(__GLIBC__)
    // The room the conversion needed on the way is not kept with the samples.
    EXPECT_LT(malloc_usable_size(const_cast<void*>(platform::ChunkSamples(whole->Chunk, &bytes))), bytes + 4096);
#endif

    std::vector<char> cut(ogg.begin(), ogg.begin() + static_cast<long>(ogg.size() / 2));
    ST_A* half = ss->GetSound(cut.data(), static_cast<unsigned>(cut.size()));
    if (half->Chunk) {
        platform::ChunkSamples(half->Chunk, &bytes);
        EXPECT_LT(bytes, 11025u * 2 * 2);
    }
    delete half;

    std::vector<ST_A*> side(4, nullptr);
    std::vector<std::thread> threads;
    for (ST_A*& s : side) threads.emplace_back([&] { s = new ST_A(ogg.data(), static_cast<unsigned>(ogg.size())); });
    for (std::thread& t : threads) t.join();
    for (ST_A* s : side) {
        ASSERT_NE(s->Chunk, nullptr);
        size_t n = 0;
        const void* a = platform::ChunkSamples(s->Chunk, &n);
        const void* b = platform::ChunkSamples(whole->Chunk, &bytes);
        ASSERT_EQ(n, bytes);
        EXPECT_EQ(std::memcmp(a, b, n), 0);
        delete s;
    }
    delete whole;
}

// The first sounds a process decodes may be decoded at once, each on its own thread, as the
// game's start does: every one comes out whole. (Before the mixer settled the sample
// converters, about one start in thirty lost a sound here.)
TEST_F(Sound, FirstDecodesOnManyThreadsAtOnceAllSucceed)
{
    std::vector<char> ogg = ToneOgg(2205);
    ASSERT_FALSE(ogg.empty());
    std::vector<char> wav = ToneWav(20);
    std::vector<ST_A*> sounds(16, nullptr);
    std::atomic<int> waiting{static_cast<int>(sounds.size())};
    std::vector<std::thread> threads;
    for (size_t i = 0; i < sounds.size(); ++i)
        threads.emplace_back([&, i] {
            std::vector<char>& bytes = i % 4 == 3 ? wav : ogg;
            waiting.fetch_sub(1);
            while (waiting.load() > 0) std::this_thread::yield();
            sounds[i] = new ST_A(bytes.data(), static_cast<unsigned>(bytes.size()));
            platform::EndForeignThread();
        });
    for (std::thread& t : threads) t.join();
    for (size_t i = 0; i < sounds.size(); ++i) {
        EXPECT_NE(sounds[i]->Chunk, nullptr) << "sound " << i << (i % 4 == 3 ? " (WAV)" : " (Ogg)");
        delete sounds[i];
    }
}

TEST_F(Sound, ChunklessAndNullSoundsDoNothing)
{
    ST_A* music = Make(200);
    music->setRepeat(true);
    music->Render(0);
    ASSERT_EQ(platform::ChannelsPlaying(), 1);

    char junk[] = "RIFF....WAVEjunk";
    ST_A* bad = ss->GetSound(junk, sizeof junk);
    ASSERT_EQ(bad->Chunk, nullptr);
    EXPECT_EQ(bad->Render(0), 0);
    EXPECT_EQ(bad->Pause(), 0);
    EXPECT_FALSE(platform::ChannelPaused(music->Channel));
    EXPECT_EQ(bad->Stop(), 0);
    EXPECT_EQ(bad->Resume(), 0);
    EXPECT_EQ(bad->setVolume(0.5f), 0);
    EXPECT_EQ(bad->setRepeat(true), 0);
    EXPECT_EQ(bad->setMultistriam(true), 0);
    EXPECT_EQ(bad->Channel, -1);
    EXPECT_EQ(platform::ChannelsPlaying(), 1);

    ST_A* none = nullptr;
    EXPECT_EQ(QOR::PlaySound(none), 0);
    EXPECT_EQ(QOR::PauseSound(none), 0);
    EXPECT_EQ(QOR::ResumeSound(none), 0);
    EXPECT_EQ(QOR::StopSound(none), 0);
    EXPECT_EQ(QOR::SetSoundRepeat(none, true), 0);
    EXPECT_EQ(QOR::SetSoundMultistream(none, true), 0);
    EXPECT_EQ(QOR::SetSoundVolume(none, 1.0f), 0);
    EXPECT_EQ(platform::ChannelsPlaying(), 1);

    // The helpers act on a real sound.
    QOR::PauseSound(music);
    EXPECT_TRUE(platform::ChannelPaused(music->Channel));
    QOR::StopSound(music);
    EXPECT_EQ(platform::ChannelsPlaying(), 0);
    delete bad;
    delete music;
}

TEST_F(Sound, RepeatingSoundPlaysUntilStopped)
{
    ST_A* once = Make(40);
    ST_A* loop = Make(40);
    loop->setRepeat(true);
    once->Render(0);
    loop->Render(0);
    EXPECT_NE(once->Channel, loop->Channel);
    EXPECT_TRUE(testsupport::WaitFor([&] { return !platform::ChannelHolds(once->Channel, once->Chunk); }));
    // The repeating one has played through at least once by now and goes on.
    EXPECT_TRUE(platform::ChannelHolds(loop->Channel, loop->Chunk));
    loop->Stop();
    EXPECT_EQ(platform::ChannelsPlaying(), 0);
    delete once;
    delete loop;
}

TEST_F(Sound, MultistreamPlaysTwiceAndStopHaltsEveryChannel)
{
    ST_A* other = Make(500);
    other->Render(0);
    ST_A* click = Make(500);
    click->setMultistriam(true);
    click->Render(0);
    click->Render(0);
    EXPECT_EQ(platform::ChannelsPlaying(), 3);
    EXPECT_EQ(click->Channel, -1);
    click->Stop();
    EXPECT_EQ(platform::ChannelsPlaying(), 0);
    delete other;
    delete click;
}

TEST_F(Sound, NeverPlayedSoundPausesAndResumesEveryChannel)
{
    ST_A* playing = Make(500);
    playing->Render(0);
    ST_A* idle = Make(500);
    idle->Pause();
    EXPECT_TRUE(platform::ChannelPaused(playing->Channel));
    idle->Resume();
    EXPECT_FALSE(platform::ChannelPaused(playing->Channel));
    delete playing;
    delete idle;
}

TEST_F(Sound, RememberedChannelIsUsedOnlyWhileItPlaysTheSound)
{
    ST_A* a = Make(500);
    ST_A* b = Make(500);
    a->Render(0);
    int ch = a->Channel;
    ASSERT_GE(ch, 0);
    platform::ChannelHalt(ch);
    // b takes the freed channel; a's stale channel must leave it alone.
    b->Render(0);
    ASSERT_EQ(b->Channel, ch);
    a->Pause();
    EXPECT_FALSE(platform::ChannelPaused(ch));
    a->Stop();
    EXPECT_TRUE(platform::ChannelHolds(ch, b->Chunk));
    a->Resume();
    EXPECT_TRUE(platform::ChannelHolds(ch, b->Chunk));

    // Pause and resume reach a paused channel of the same sound.
    b->Pause();
    EXPECT_TRUE(platform::ChannelPaused(ch));
    b->Resume();
    EXPECT_FALSE(platform::ChannelPaused(ch));
    delete a;
    delete b;
}

TEST_F(Sound, PlayWithoutFreeChannelRemembersNone)
{
    ST_A* filler = Make(500);
    filler->setMultistriam(true);
    filler->setRepeat(true);
    int busy = 0;
    while (busy < 64) {
        filler->Render(0);
        if (platform::ChannelsPlaying() == busy) break;
        busy = platform::ChannelsPlaying();
    }
    ST_A* late = Make(500);
    late->Render(0);
    EXPECT_EQ(late->Channel, ST_A::NoChannel);
    late->Pause();
    late->Stop();
    EXPECT_EQ(platform::ChannelsPlaying(), busy);
    for (int ch = 0; ch < busy; ++ch) EXPECT_FALSE(platform::ChannelPaused(ch));
    delete filler;
    delete late;
}

TEST(SoundDevice, NoDeviceGivesNoSounds)
{
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    ST_SS ss;
    EXPECT_FALSE(ss.Ready);
    std::vector<char> wav = ToneWav(50);
    EXPECT_EQ(ss.GetSound(wav.data(), static_cast<unsigned>(wav.size())), nullptr);
    EXPECT_EQ(ss.GetSound("anything.ogg"), nullptr);
    EXPECT_EQ(ss.Last, nullptr);
}

TEST(SoundDevice, SoundWithoutAudioSubsystemEndsTheProgram)
{
    ASSERT_FALSE(platform::AudioStarted());
    std::vector<char> wav = ToneWav(50);
    EXPECT_EXIT(
        {
            dup2(2, 1);
            ST_A s(wav.data(), static_cast<unsigned>(wav.size()));
        },
        ::testing::ExitedWithCode(200), "\\){16}\\({26}\n");
}

} // namespace
