// Audio on SDL and SDL_mixer: subsystem start, mixer device and chunk playback.
#include "ST/platform/audio.h"
#include "ST/platform/path.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace platform {

namespace {

Mix_Chunk* Mix(AudioChunk* c)
{
    return reinterpret_cast<Mix_Chunk*>(c);
}

AudioChunk* Wrap(Mix_Chunk* c)
{
    return reinterpret_cast<AudioChunk*>(c);
}

bool mixerOpen = false;

} // namespace

bool AudioStarted()
{
    return SDL_WasInit(SDL_INIT_AUDIO) != 0;
}

bool AudioStart()
{
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}

bool MixerOpen(int frequency, uint16_t format, int channels, int chunkSize)
{
    if (mixerOpen) return true;
    mixerOpen = Mix_OpenAudio(frequency, format, channels, chunkSize) == 0;
    return mixerOpen;
}

void AudioShutdown()
{
    if (mixerOpen) {
        Mix_CloseAudio();
        mixerOpen = false;
    }
    if (AudioStarted()) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioChunk* ChunkLoadFile(const char* path)
{
    if (!path) return nullptr;
    SDL_RWops* rw = SDL_RWFromFile(NativePath(path).c_str(), "rb");
    if (!rw) return nullptr;
    return Wrap(Mix_LoadWAV_RW(rw, 1));
}

AudioChunk* ChunkLoadMemory(const void* data, size_t size)
{
    if (!data || size == 0 || size > INT32_MAX) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
    if (!rw) return nullptr;
    return Wrap(Mix_LoadWAV_RW(rw, 1));
}

void ChunkFree(AudioChunk* chunk)
{
    if (chunk) Mix_FreeChunk(Mix(chunk));
}

const void* ChunkSamples(const AudioChunk* chunk, size_t* bytes)
{
    const Mix_Chunk* c = reinterpret_cast<const Mix_Chunk*>(chunk);
    *bytes = c ? c->alen : 0;
    return c ? c->abuf : nullptr;
}

bool MixerFormat(int* frequency, uint16_t* format, int* channels)
{
    return Mix_QuerySpec(frequency, format, channels) != 0;
}

int ChunkVolume(AudioChunk* chunk, int volume)
{
    if (!chunk) return 0;
    return Mix_VolumeChunk(Mix(chunk), volume);
}

int ChunkPlay(AudioChunk* chunk, int loops)
{
    if (!chunk) return -1;
    return Mix_PlayChannel(-1, Mix(chunk), loops);
}

void ChannelHalt(int channel)
{
    Mix_HaltChannel(channel);
}

void ChannelPause(int channel)
{
    Mix_Pause(channel);
}

void ChannelResume(int channel)
{
    Mix_Resume(channel);
}

bool ChannelHolds(int channel, const AudioChunk* chunk)
{
    if (channel < 0 || !chunk || channel >= Mix_AllocateChannels(-1)) return false;
    // NOTE: a finished channel still reports its last chunk, so it must also be playing.
    return Mix_Playing(channel) && Mix_GetChunk(channel) == reinterpret_cast<const Mix_Chunk*>(chunk);
}

bool ChannelPaused(int channel)
{
    return Mix_Paused(channel) != 0;
}

int ChannelsPlaying()
{
    return Mix_Playing(-1);
}

} // namespace platform
