// The audio device: starts SDL's audio subsystem, opens the mixer and makes sounds.
#include "ST/sound/sound.h"

#include "ST/platform/audio.h"

namespace QOR {

ST_SS::ST_SS()
{
    Frequency = 22050;
    Format = 0x8010;
    Channels = 2;
    ChunkSize = 2048;
    Last = nullptr;
    platform::AudioStart();
    Ready = true;
    if (!platform::MixerOpen(Frequency, Format, Channels, ChunkSize)) Ready = false;
}

ST_SS::~ST_SS()
{
    platform::AudioShutdown();
}

ST_A* ST_SS::GetSound(char const* path)
{
    if (!Ready) return nullptr;
    Last = new ST_A(path);
    return Last;
}

ST_A* ST_SS::GetSound(char* data, unsigned int size)
{
    if (!Ready) return nullptr;
    Last = new ST_A(data, size);
    return Last;
}

} // namespace QOR
