// A program that ends while a streamed sound (the game's music) still plays: the mixer's
// thread goes on mixing it while the program's static objects are destroyed.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

#include "ST/platform/vorbis_stream.h"
#include "ST/sound/sound.h"
#include "ST/sound/tone_ogg.h"

namespace {

// Set in the ending program: after its static objects are gone, it lingers long enough for
// the mixer to mix a few times more (a big program's end takes that long by itself).
bool g_linger = false;

__attribute__((destructor)) void LingerAfterTheStaticObjects()
{
    if (g_linger) std::this_thread::sleep_for(std::chrono::milliseconds(400));
}

TEST(SoundExit, EndingWhileAStreamedSoundPlaysIsClean)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            // Never deleted: the device stays open to the end, as in a game that quits.
            QOR::ST_SS* ss = new QOR::ST_SS();
            const std::vector<char> tone = soundtest::ToneOgg(22050 * 13);
            QOR::ST_A* track = ss->GetSound(const_cast<char*>(tone.data()), static_cast<unsigned>(tone.size()));
            if (!track || !platform::IsStreamedChunk(reinterpret_cast<Mix_Chunk*>(track->Chunk))) std::_Exit(3);
            track->setRepeat(true);
            track->Render(0);
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            g_linger = true;
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
}

} // namespace
