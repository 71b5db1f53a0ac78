// Audio on SDL and SDL_mixer: subsystem start, mixer device and chunk playback. Sounds are
// decoded only in the formats the game ships (Ogg Vorbis and WAV, by their signature), and a
// WAV whose chunks claim more bytes than the file holds is refused before SDL allocates them.
// Vorbis is decoded with libvorbisfile (vorbis_chunk.cpp), so that sounds load side by side;
// long ones (music) are decoded as they play (vorbis_stream.cpp).
#include "ST/platform/audio.h"
#include "ST/platform/file_bytes.h"
#include "ST/platform/vorbis_chunk.h"
#include "ST/platform/vorbis_stream.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>
#include <cstring>
#include <mutex>
#include <vector>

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

// Sound files are well below this; a larger file is not read at all.
constexpr long kMaxSoundFileBytes = 64L << 20;

// A Vorbis sound that decodes to more than this (about 12 s at the game's 22050 Hz stereo) is
// played from its compressed bytes: decoded whole, the two music tracks alone were most of the
// start and a fifth of the game's memory.
constexpr size_t kStreamBytes = size_t{1} << 20;

// Streamed plays pick their channel themselves: one play at a time.
std::mutex g_playLock;

uint32_t Little32(const unsigned char* p)
{
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

// RIFF/WAVE with every chunk inside the bytes, a format chunk and a data chunk.
bool WaveWhole(const unsigned char* d, size_t size)
{
    if (size < 12 || std::memcmp(d, "RIFF", 4) != 0 || std::memcmp(d + 8, "WAVE", 4) != 0) return false;
    bool format = false, data = false;
    size_t at = 12;
    while (size - at >= 8) {
        const uint32_t length = Little32(d + at + 4);
        if (length > size - at - 8) return false;
        format = format || std::memcmp(d + at, "fmt ", 4) == 0;
        data = data || std::memcmp(d + at, "data", 4) == 0;
        at += 8 + length;
        if (length % 2 && at < size) ++at;   // chunks are padded to even lengths
    }
    return format && data;
}

bool Decodable(const void* data, size_t size)
{
    const auto* d = static_cast<const unsigned char*>(data);
    if (size >= 4 && std::memcmp(d, "OggS", 4) == 0) return true;
    return WaveWhole(d, size);
}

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
    // NOTE: SDL learns the processor's features and picks its sample converters the first
    // time it builds a conversion, without a lock: of sounds decoded side by side on threads,
    // one could find no converter and come out empty. A conversion built here, before any
    // sound is decoded, settles both once.
    if (mixerOpen) {
        SDL_AudioCVT cvt;
        SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, 22050, AUDIO_F32SYS, 2, 44100);
    }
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
    const std::vector<unsigned char> bytes = ReadFileBytes(path, kMaxSoundFileBytes);
    // The mixer copies what it decodes, so the bytes may go when it returns.
    return ChunkLoadMemory(bytes.data(), bytes.size());
}

AudioChunk* ChunkLoadMemory(const void* data, size_t size)
{
    if (!data || size == 0 || size > INT32_MAX || !Decodable(data, size)) return nullptr;
    if (std::memcmp(data, "OggS", 4) == 0) {
        if (Mix_Chunk* streamed = OpenStreamedChunk(data, size, kStreamBytes)) return Wrap(streamed);
        return Wrap(DecodeVorbisChunk(data, size));
    }
    SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
    if (!rw) return nullptr;
    // The mixer leaves the stream open on some failures when asked to close it: closed here.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(rw, 0);
    SDL_RWclose(rw);
    return Wrap(chunk);
}

void ChunkFree(AudioChunk* chunk)
{
    if (chunk && !FreeStreamedChunk(Mix(chunk))) Mix_FreeChunk(Mix(chunk));
}

const void* ChunkSamples(const AudioChunk* chunk, size_t* bytes)
{
    const Mix_Chunk* c = reinterpret_cast<const Mix_Chunk*>(chunk);
    if (IsStreamedChunk(c)) return StreamedChunkSamples(c, bytes);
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
    std::lock_guard<std::mutex> lock(g_playLock);
    if (IsStreamedChunk(Mix(chunk))) return PlayStreamedChunk(Mix(chunk), loops);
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
