// Streamed Vorbis chunks (see vorbis_stream.h). Only a clean single stream is streamed: its
// pages are walked once at load, and their last granule position gives the length; anything
// else (chained, cut short, trailing bytes) is left to the whole decode, which judges it.
#include "ST/platform/vorbis_stream.h"
#include "ST/platform/vorbis_chunk.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <sys/mman.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace platform {

namespace {

struct SOURCE {
    std::vector<unsigned char> Bytes;   // the compressed stream
    int Rate = 0, Channels = 0;         // of the stream
    int MixRate = 0, MixChannels = 0;
    Uint16 MixFormat = 0;
    size_t Length = 0;                  // decoded bytes in the mixer's format
    void* Map = nullptr;                // the chunk's samples: never written
    std::mutex WholeLock;
    Mix_Chunk* Whole = nullptr;         // decoded on demand (StreamedChunkSamples)
};

struct REGISTRY {
    std::mutex Lock;
    std::unordered_map<const Mix_Chunk*, std::unique_ptr<SOURCE>> Sources;
};

// WARNING: never destroyed. A program that ends with a stream still playing has the mixer's
// thread reading its source while the static objects go at exit; it must find it whole.
REGISTRY& Registry()
{
    static REGISTRY* registry = new REGISTRY;
    return *registry;
}

SOURCE* Find(const Mix_Chunk* chunk)
{
    REGISTRY& r = Registry();
    std::lock_guard<std::mutex> lock(r.Lock);
    auto it = r.Sources.find(chunk);
    return it == r.Sources.end() ? nullptr : it->second.get();
}

uint32_t Little32(const unsigned char* p)
{
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

// The last granule position of a single logical stream whose pages fill the bytes exactly;
// -1 otherwise.
int64_t LastGranule(const unsigned char* d, size_t size)
{
    size_t at = 0;
    int64_t last = -1;
    uint32_t serial = 0;
    while (at < size) {
        if (size - at < 27 || std::memcmp(d + at, "OggS", 4) != 0 || d[at + 4] != 0) return -1;
        const size_t segments = d[at + 26];
        if (size - at - 27 < segments) return -1;
        size_t body = 0;
        for (size_t s = 0; s < segments; ++s) body += d[at + 27 + s];
        if (size - at - 27 - segments < body) return -1;
        const uint32_t pageSerial = Little32(d + at + 14);
        if (at == 0) serial = pageSerial;
        else if (pageSerial != serial || (d[at + 5] & 2)) return -1;   // another stream: chained
        const int64_t granule = static_cast<int64_t>(uint64_t(Little32(d + at + 6)) | uint64_t(Little32(d + at + 10)) << 32);
        if (granule != -1) last = granule;
        at += 27 + segments + body;
    }
    return last;
}

// One play of a streamed chunk on one channel, used on the mixer's thread only.
struct PLAYBACK {
    const SOURCE* Src = nullptr;
    VORBIS_BYTES Stream{};
    OggVorbis_File File{};
    bool Open = false;
    bool Ended = false;
    SDL_AudioStream* Convert = nullptr;
    size_t Pos = 0;   // bytes of the mixer's format given out since the start of the sound

    void Start()
    {
        if (Open) ov_clear(&File);
        Stream = {Src->Bytes.data(), Src->Bytes.size(), 0};
        Open = OpenVorbisBytes(&Stream, &File) == 0;
        Ended = !Open;
        if (Convert) SDL_AudioStreamClear(Convert);
        Pos = 0;
    }

    ~PLAYBACK()
    {
        if (Open) ov_clear(&File);
        if (Convert) SDL_FreeAudioStream(Convert);
    }

    // The next len bytes of the sound; past the end of the stream's samples, silence, and at
    // the sound's length it starts again, as the mixer loops the chunk.
    void Fill(Uint8* out, int len)
    {
        const int bigEndian = SDL_BYTEORDER == SDL_BIG_ENDIAN ? 1 : 0;
        while (len > 0) {
            if (Pos >= Src->Length) Start();
            const int want = static_cast<int>(std::min<size_t>(static_cast<size_t>(len), Src->Length - Pos));
            const int got = Convert && !(Ended && SDL_AudioStreamAvailable(Convert) == 0)
                                ? SDL_AudioStreamGet(Convert, out, want)
                                : 0;
            if (got > 0) {
                out += got;
                len -= got;
                Pos += static_cast<size_t>(got);
                continue;
            }
            if (!Ended && Convert) {
                char buffer[8192];
                int section = 0;
                const long n = ov_read(&File, buffer, sizeof buffer, bigEndian, 2, 1, &section);
                if (n == OV_HOLE) continue;
                const vorbis_info* now = n > 0 ? ov_info(&File, -1) : nullptr;
                if (n > 0 && now && now->channels == Src->Channels && static_cast<int>(now->rate) == Src->Rate &&
                    SDL_AudioStreamPut(Convert, buffer, static_cast<int>(n)) == 0)
                    continue;
                Ended = true;
                SDL_AudioStreamFlush(Convert);
                continue;
            }
            std::memset(out, SDL_AUDIO_ISSIGNED(Src->MixFormat) ? 0 : 0x80, static_cast<size_t>(want));
            out += want;
            len -= want;
            Pos += static_cast<size_t>(want);
        }
    }
};

void SDLCALL Effect(int, void* stream, int len, void* udata)
{
    static_cast<PLAYBACK*>(udata)->Fill(static_cast<Uint8*>(stream), len);
}

void SDLCALL EffectDone(int, void* udata)
{
    delete static_cast<PLAYBACK*>(udata);
}

} // namespace

Mix_Chunk* OpenStreamedChunk(const void* data, size_t size, size_t minBytes)
{
    int mixRate = 0, mixChannels = 0;
    Uint16 mixFormat = 0;
    if (!data || !Mix_QuerySpec(&mixRate, &mixFormat, &mixChannels) || mixRate <= 0 || mixChannels <= 0) return nullptr;
    const auto* d = static_cast<const unsigned char*>(data);
    const int64_t frames = LastGranule(d, size);
    if (frames <= 0) return nullptr;

    auto src = std::make_unique<SOURCE>();
    VORBIS_BYTES stream{d, size, 0};
    OggVorbis_File file;
    if (OpenVorbisBytes(&stream, &file) != 0) return nullptr;
    const vorbis_info* info = ov_info(&file, -1);
    if (info) {
        src->Rate = static_cast<int>(info->rate);
        src->Channels = info->channels;
    }
    ov_clear(&file);
    // An hour at most: the length is the stream's own claim.
    if (src->Rate <= 0 || src->Channels <= 0 || src->Channels > 255 || frames > int64_t{3600} * src->Rate)
        return nullptr;
    const size_t frameBytes = static_cast<size_t>(mixChannels) * (SDL_AUDIO_BITSIZE(mixFormat) / 8);
    const size_t length = static_cast<size_t>(frames * mixRate / src->Rate) * frameBytes;
    if (length < minBytes || length > static_cast<size_t>(INT32_MAX)) return nullptr;
    src->MixRate = mixRate;
    src->MixChannels = mixChannels;
    src->MixFormat = mixFormat;
    src->Length = length;
    // Zero pages that are only ever read take no memory of their own.
    src->Map = mmap(nullptr, length, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (src->Map == MAP_FAILED) return nullptr;
    auto* chunk = static_cast<Mix_Chunk*>(SDL_malloc(sizeof(Mix_Chunk)));
    if (!chunk) {
        munmap(src->Map, length);
        return nullptr;
    }
    src->Bytes.assign(d, d + size);
    chunk->allocated = 0;
    chunk->abuf = static_cast<Uint8*>(src->Map);
    chunk->alen = static_cast<Uint32>(length);
    chunk->volume = MIX_MAX_VOLUME;
    REGISTRY& r = Registry();
    std::lock_guard<std::mutex> lock(r.Lock);
    r.Sources.emplace(chunk, std::move(src));
    return chunk;
}

bool IsStreamedChunk(const Mix_Chunk* chunk)
{
    return chunk && Find(chunk) != nullptr;
}

bool FreeStreamedChunk(Mix_Chunk* chunk)
{
    if (!IsStreamedChunk(chunk)) return false;
    // Halting ends each play's effect, so nothing decodes from the source any more.
    const int channels = Mix_AllocateChannels(-1);
    for (int i = 0; i < channels; ++i)
        if (Mix_GetChunk(i) == chunk && Mix_Playing(i)) Mix_HaltChannel(i);
    std::unique_ptr<SOURCE> src;
    {
        REGISTRY& r = Registry();
        std::lock_guard<std::mutex> lock(r.Lock);
        auto it = r.Sources.find(chunk);
        src = std::move(it->second);
        r.Sources.erase(it);
    }
    if (src->Whole) Mix_FreeChunk(src->Whole);
    munmap(src->Map, src->Length);
    SDL_free(chunk);
    return true;
}

int PlayStreamedChunk(Mix_Chunk* chunk, int loops)
{
    SOURCE* src = Find(chunk);
    if (!src) return -1;
    // The first free channel, as the mixer picks one; its effect is in place before it plays,
    // so the first samples mixed are already the stream's.
    const int channels = Mix_AllocateChannels(-1);
    int channel = -1;
    for (int i = 0; i < channels && channel < 0; ++i)
        if (!Mix_Playing(i)) channel = i;
    if (channel < 0) return -1;
    auto* play = new PLAYBACK;
    play->Src = src;
    play->Convert = SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(src->Channels), src->Rate, src->MixFormat,
                                       static_cast<Uint8>(src->MixChannels), src->MixRate);
    play->Start();
    if (!Mix_RegisterEffect(channel, Effect, EffectDone, play)) {
        delete play;
        return -1;
    }
    const int played = Mix_PlayChannel(channel, chunk, loops);
    if (played < 0) Mix_UnregisterEffect(channel, Effect);
    return played;
}

size_t ReadStreamedChunk(const Mix_Chunk* chunk, void* out, size_t bytes)
{
    SOURCE* src = Find(chunk);
    if (!src || !out) return 0;
    const int frame = src->MixChannels * (SDL_AUDIO_BITSIZE(src->MixFormat) / 8);
    bytes = std::min(bytes, src->Length) / static_cast<size_t>(frame) * static_cast<size_t>(frame);
    PLAYBACK play;
    play.Src = src;
    play.Convert = SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(src->Channels), src->Rate, src->MixFormat,
                                      static_cast<Uint8>(src->MixChannels), src->MixRate);
    play.Start();
    // In the mixer's own buffer sizes.
    auto* at = static_cast<Uint8*>(out);
    for (size_t done = 0; done < bytes;) {
        const int step = static_cast<int>(std::min<size_t>(bytes - done, 8192));
        play.Fill(at + done, step);
        done += static_cast<size_t>(step);
    }
    return bytes;
}

const void* StreamedChunkSamples(const Mix_Chunk* chunk, size_t* bytes)
{
    *bytes = 0;
    SOURCE* src = Find(chunk);
    if (!src) return nullptr;
    std::lock_guard<std::mutex> lock(src->WholeLock);
    if (!src->Whole) src->Whole = DecodeVorbisChunk(src->Bytes.data(), src->Bytes.size());
    if (!src->Whole) return nullptr;
    *bytes = src->Whole->alen;
    return src->Whole->abuf;
}

} // namespace platform
