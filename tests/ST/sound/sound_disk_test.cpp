// Sounds played for real on the disk driver: its output file shows sound and silence, and
// what a streamed Vorbis sound mixes, loop after loop, sample for sample.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "ST/platform/audio.h"
#include "ST/platform/vorbis_stream.h"
#include "ST/sound/sound.h"
#include "ST/sound/tone_ogg.h"
#include "ST/sound/tone_wav.h"

using QOR::ST_A;
using QOR::ST_SS;

namespace {

using soundtest::ToneOgg;
using soundtest::ToneWav;

// Reads the disk driver's output from a byte offset and reports the largest sample magnitude.
int PeakFrom(const std::string& path, std::streamoff from, std::streamoff* size)
{
    std::ifstream in(path, std::ios::binary);
    std::vector<char> all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    *size = static_cast<std::streamoff>(all.size());
    int peak = 0;
    for (size_t i = static_cast<size_t>(from) & ~size_t(1); i + 1 < all.size(); i += 2) {
        int16_t v = static_cast<int16_t>((static_cast<uint8_t>(all[i + 1]) << 8) | static_cast<uint8_t>(all[i]));
        peak = std::max(peak, std::abs(static_cast<int>(v)));
    }
    return peak;
}

// The peak of what the disk driver mixes after a change: what was mixed or buffered before it
// (2048 stereo 16-bit frames a buffer, and the file's own write buffer) is skipped, then four
// buffers are waited for; -1 when the driver writes no more.
int PeakAfterChange(const std::string& out)
{
    std::streamoff size = 0;
    PeakFrom(out, 0, &size);
    const std::streamoff from = size + 3 * 8192;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (size < from + 4 * 8192 && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        std::error_code ec;
        const auto now = std::filesystem::file_size(out, ec);
        if (!ec) size = static_cast<std::streamoff>(now);
    }
    const int peak = PeakFrom(out, from, &size);
    return size < from + 4 * 8192 ? -1 : peak;
}

// The mixer device on the disk driver, writing to a file of the test's own.
class SoundDisk : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        out = (std::filesystem::temp_directory_path() / (name + "-" + std::to_string(getpid()))).string();
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", out.c_str(), 1);
        ss = new ST_SS();
        ASSERT_TRUE(ss->Ready);
    }
    void TearDown() override
    {
        delete ss;
        std::filesystem::remove(out);
    }
    std::string out;
    ST_SS* ss = nullptr;
};

TEST_F(SoundDisk, PlayIsHeardAndStopIsSilent)
{
    std::vector<char> wav = ToneWav(100);
    ST_A* s = ss->GetSound(wav.data(), static_cast<unsigned>(wav.size()));
    s->setRepeat(true);
    EXPECT_EQ(PeakAfterChange(out), 0) << "silence before any play";
    s->Render(0);
    EXPECT_GT(PeakAfterChange(out), 6000);
    s->Stop();
    EXPECT_EQ(PeakAfterChange(out), 0);
    delete s;
}

// The raw 16-bit samples the disk driver has written so far.
std::vector<int16_t> DiskSamples(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::vector<char> all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<int16_t> out(all.size() / 2);
    std::memcpy(out.data(), all.data(), out.size() * 2);
    return out;
}

// A long Vorbis sound is played from its compressed bytes: what the channel mixes, loop after
// loop, is exactly the sound decoded whole, and the sound still gives its whole samples on
// demand. Through ST_A, volume 0 and a pause are silent and a resumed track is heard again.
TEST_F(SoundDisk, StreamedVorbisPlaysLoopsAndPausesLikeADecodedOne)
{
    // 0.3 s streamed for the loop check; 13 s is long enough to be streamed by any load.
    std::vector<char> shortTone = ToneOgg(6615);
    std::vector<char> longTone = ToneOgg(22050 * 13);
    Mix_Chunk* shortChunk = platform::OpenStreamedChunk(shortTone.data(), shortTone.size(), 0);
    ASSERT_NE(shortChunk, nullptr);
    platform::AudioChunk* chunk = reinterpret_cast<platform::AudioChunk*>(shortChunk);
    size_t bytes = 0;
    const auto* whole = static_cast<const int16_t*>(platform::ChunkSamples(chunk, &bytes));
    ASSERT_NE(whole, nullptr);
    ASSERT_EQ(bytes, 6615u * 4);
    const size_t n = bytes / 2;
    // Decoded here as a play gives it to the mixer: the same samples, up to the length.
    std::vector<int16_t> read(2 * n, 1);
    EXPECT_EQ(platform::ReadStreamedChunk(shortChunk, read.data(), read.size() * 2), bytes);
    EXPECT_EQ(std::memcmp(read.data(), whole, bytes), 0);
    ASSERT_GE(platform::ChunkPlay(chunk, -1), 0);
    // Wait for three whole loops after the first sound.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    std::vector<int16_t> mixed;
    size_t first = 0;
    for (;;) {
        mixed = DiskSamples(out);
        first = 0;
        while (first < mixed.size() && mixed[first] == 0) ++first;
        if (first + 3 * n + 2 * n <= mixed.size() || std::chrono::steady_clock::now() > deadline) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ASSERT_GE(mixed.size(), first + 3 * n) << "the streamed sound was not heard";
    // The tone starts with a zero sample or two: line the output up on the sound's own start.
    size_t lead = 0;
    while (lead < n && whole[lead] == 0) ++lead;
    ASSERT_GE(first, lead);
    const size_t start = first - lead;
    for (int loop = 0; loop < 3; ++loop)
        ASSERT_EQ(std::memcmp(mixed.data() + start + loop * n, whole, n * 2), 0) << "loop " << loop;
    platform::ChunkFree(chunk);
    EXPECT_EQ(platform::ChannelsPlaying(), 0);

    ST_A* track = ss->GetSound(longTone.data(), static_cast<unsigned>(longTone.size()));
    ASSERT_NE(track->Chunk, nullptr);
    EXPECT_TRUE(platform::IsStreamedChunk(reinterpret_cast<Mix_Chunk*>(track->Chunk)));
    platform::ChunkSamples(track->Chunk, &bytes);
    EXPECT_EQ(bytes, 22050u * 13 * 4);
    track->setRepeat(true);
    track->setVolume(0);
    track->Render(0);
    EXPECT_EQ(PeakAfterChange(out), 0) << "volume 0";
    track->setVolume(1);
    EXPECT_GT(PeakAfterChange(out), 6000);
    track->Pause();
    EXPECT_EQ(PeakAfterChange(out), 0) << "paused";
    track->Resume();
    EXPECT_GT(PeakAfterChange(out), 6000) << "resumed";
    delete track;
    EXPECT_EQ(platform::ChannelsPlaying(), 0);
}

} // namespace
