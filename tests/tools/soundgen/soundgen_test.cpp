// The generated sounds as the game will meet them: written under their default names, decoded
// by the mixer through ST_A, of the expected length, at sane levels, the music loops seamless.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "ST/platform/audio.h"
#include "ST/sound/sound.h"
#include "tools/soundgen/soundgen.h"

namespace {

struct Decoded {
    std::vector<int16_t> samples;   // interleaved
    int channels = 0;
    int rate = 0;
    size_t Frames() const { return channels ? samples.size() / channels : 0; }
};

Decoded Decode(const QOR::ST_A& sound)
{
    Decoded d;
    uint16_t format = 0;
    platform::MixerFormat(&d.rate, &format, &d.channels);
    EXPECT_EQ(format, 0x8010);
    size_t bytes = 0;
    const void* data = platform::ChunkSamples(sound.Chunk, &bytes);
    const int16_t* s = static_cast<const int16_t*>(data);
    d.samples.assign(s, s + bytes / 2);
    return d;
}

// Largest step between neighbouring frames over the last `span` frames before the loop point
// (the start is left out: a bar begins there, with its note onsets).
int StepNearLoopPoint(const Decoded& d, int channel, size_t span)
{
    auto at = [&](size_t f) { return static_cast<int>(d.samples[f * d.channels + channel]); };
    const size_t n = d.Frames();
    int most = 0;
    for (size_t f = 1; f < span; ++f) most = std::max(most, std::abs(at(n - f) - at(n - f - 1)));
    return most;
}

// Every sound written once per test program, into a folder removed at exit.
struct Written {
    std::string dir;
    bool ok = false;
    std::vector<std::string> report;
    Written()
    {
        dir = (std::filesystem::temp_directory_path() / ("soundgen-" + std::to_string(getpid()))).string();
        ok = soundgen::WriteAll(dir, &report);
    }
    ~Written() { std::filesystem::remove_all(dir); }
};

const Written& Files()
{
    static Written written;
    return written;
}

TEST(Soundgen, WritesEverySoundThatTheMixerDecodes)
{
    const Written& w = Files();
    ASSERT_TRUE(w.ok);
    ASSERT_EQ(soundgen::Sounds().size(), 27u);
    ASSERT_EQ(w.report.size(), 27u);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    QOR::ST_SS device;
    ASSERT_TRUE(device.Ready);
    std::set<std::string> files;
    int music = 0;
    for (size_t i = 0; i < soundgen::Sounds().size(); ++i) {
        const soundgen::SoundInfo& info = soundgen::Sounds()[i];
        ASSERT_NE(info.file, nullptr) << info.global;
        SCOPED_TRACE(info.file);
        std::printf("%s\n", w.report[i].c_str());
        files.insert(info.file);
        std::string path = w.dir + "/" + info.file;
        QOR::ST_A* sound = device.GetSound(path.c_str());
        ASSERT_NE(sound, nullptr);
        ASSERT_NE(sound->Chunk, nullptr);
        Decoded d = Decode(*sound);
        double seconds = static_cast<double>(d.Frames()) / d.rate;
        EXPECT_GE(seconds, info.minSeconds);
        EXPECT_LE(seconds, info.maxSeconds);

        // Not clipped, not silent.
        double sum = 0.0;
        int peak = 0;
        for (int16_t s : d.samples) {
            peak = std::max(peak, std::abs(static_cast<int>(s)));
            sum += static_cast<double>(s) * s;
        }
        double rms = std::sqrt(sum / d.samples.size()) / 32768.0;
        EXPECT_LT(peak, 32000);
        EXPECT_GT(peak, 6000);
        EXPECT_GT(rms, 0.01);

        if (info.music) {
            ++music;
            EXPECT_GE(seconds, 60.0);
            // The end runs into the start as smoothly as the frames around it run into each other.
            for (int c = 0; c < d.channels; ++c) {
                int seam = std::abs(d.samples[c] - d.samples[(d.Frames() - 1) * d.channels + c]);
                EXPECT_LE(seam, 2 * StepNearLoopPoint(d, c, 64)) << "channel " << c;
            }
        }
        delete sound;
    }
    EXPECT_EQ(files.size(), 27u);
    EXPECT_EQ(music, 2);
}

TEST(Soundgen, SameNameGivesTheSameBytesAsTheWrittenFile)
{
    const Written& w = Files();
    ASSERT_TRUE(w.ok);
    for (const char* name : {"chSND_BUTTON", "eConHi", "chSND_LEVEL_WIN"}) {
        SCOPED_TRACE(name);
        std::vector<uint8_t> made = soundgen::Make(name);
        ASSERT_FALSE(made.empty());
        EXPECT_EQ(made, soundgen::Make(name));
        std::ifstream in(w.dir + "/" + soundgen::Find(name)->file, std::ios::binary);
        std::vector<uint8_t> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(made, file);
    }
    EXPECT_TRUE(soundgen::Make("chSND_NOTHING").empty());
    EXPECT_EQ(soundgen::Find("eNothing"), nullptr);
}

TEST(Soundgen, NamesMatchTheSettingsDefaults)
{
    // File names come from the game's settings defaults; both kinds of name find a sound.
    struct Case { const char* global; const char* object; const char* file; };
    const Case cases[] = {{"chSND_BUTTON", "eButton", "button_press.ogg"},
                          {"chSND_BACK_1", "eBack1", "game_01.ogg"},
                          {"chSND_BACK_2", "eBack2", "game_02.ogg"},
                          {"chSND_EL_ROTAION_WRONG", "eElRotationWrong", "element_rotation_wrong.ogg"},
                          {"chSND_CON_MID", "eConMi", "element_connection_med.ogg"}};
    for (const Case& c : cases) {
        ASSERT_NE(soundgen::Find(c.global), nullptr) << c.global;
        EXPECT_STREQ(soundgen::Find(c.global)->file, c.file);
        EXPECT_EQ(soundgen::Find(c.object), soundgen::Find(c.global));
    }
}

} // namespace
