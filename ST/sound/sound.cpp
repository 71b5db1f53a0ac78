// The audio device and loaded sounds on top of the platform audio layer.
#include "ST/sound/sound.h"

#include <cstdio>
#include <cstdlib>

#include "ST/platform/audio.h"

namespace QOR {

namespace {

// A sound made before the audio subsystem exists is a programming error of the caller.
void RequireAudio()
{
    if (platform::AudioStarted()) return;
    std::fputs("))))))))))))))))((((((((((((((((((((((((((\n", stdout);
    std::exit(200);
}

// The remembered channel is acted on only while it still plays this sound; -1 (never
// played single-stream, or multistream) means every channel.
bool Reaches(const ST_A& s)
{
    if (s.Channel == -1) return true;
    return platform::ChannelHolds(s.Channel, s.Chunk);
}

} // namespace

ST_A::ST_A(char const* path)
{
    RequireAudio();
    Multistream = false;
    Loops = 0;
    Channel = -1;
    Chunk = platform::ChunkLoadFile(path);
}

ST_A::ST_A(char* data, unsigned int size)
{
    RequireAudio();
    Multistream = false;
    Loops = 0;
    Channel = -1;
    Chunk = platform::ChunkLoadMemory(data, size);
}

ST_A::~ST_A()
{
    platform::ChunkFree(Chunk);
}

int ST_A::Render(int)
{
    if (!Chunk) return 0;
    int ch = platform::ChunkPlay(Chunk, Loops);
    if (!Multistream) Channel = ch >= 0 ? ch : NoChannel;
    return 0;
}

int ST_A::Stop()
{
    if (Chunk && Reaches(*this)) platform::ChannelHalt(Channel);
    return 0;
}

int ST_A::Pause()
{
    if (Chunk && Reaches(*this)) platform::ChannelPause(Channel);
    return 0;
}

int ST_A::Resume()
{
    if (Chunk && Reaches(*this)) platform::ChannelResume(Channel);
    return 0;
}

int ST_A::setRepeat(bool repeat)
{
    if (Chunk) Loops = repeat ? -1 : 0;
    return 0;
}

int ST_A::setMultistriam(bool multi)
{
    if (Chunk) Multistream = multi;
    return 0;
}

int ST_A::setVolume(float v)
{
    if (Chunk) platform::ChunkVolume(Chunk, static_cast<int>(v * 128.0f));
    return 0;
}

int PlaySound(ST_A* s) { return s ? s->Render(0) : 0; }
int StopSound(ST_A* s) { return s ? s->Stop() : 0; }
int PauseSound(ST_A* s) { return s ? s->Pause() : 0; }
int ResumeSound(ST_A* s) { return s ? s->Resume() : 0; }
int SetSoundRepeat(ST_A* s, bool repeat) { return s ? s->setRepeat(repeat) : 0; }
int SetSoundMultistream(ST_A* s, bool multi) { return s ? s->setMultistriam(multi) : 0; }
int SetSoundVolume(ST_A* s, float v) { return s ? s->setVolume(v) : 0; }

} // namespace QOR
