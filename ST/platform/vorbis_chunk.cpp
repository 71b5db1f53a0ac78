// Ogg Vorbis into a mixer chunk (see vorbis_chunk.h): the stream is read from memory, decoded
// to 16-bit samples and converted to the mixer's rate, format and channels. A chained stream
// must keep one rate and channel count.
#include "ST/platform/vorbis_chunk.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace platform {

namespace {

size_t Read(void* out, size_t size, size_t count, void* source)
{
    auto* s = static_cast<VORBIS_BYTES*>(source);
    if (size == 0) return 0;
    const size_t items = std::min(count, (s->Size - s->At) / size);
    std::memcpy(out, s->Data + s->At, items * size);
    s->At += items * size;
    return items;
}

// The whole stream as interleaved 16-bit samples in the machine's byte order.
bool DecodeAll(const void* data, size_t size, std::vector<unsigned char>* pcm, int* rate, int* channels)
{
    VORBIS_BYTES stream{static_cast<const unsigned char*>(data), size, 0};
    OggVorbis_File file;
    if (OpenVorbisBytes(&stream, &file) != 0) return false;
    const vorbis_info* info = ov_info(&file, -1);
    bool ok = info && info->channels > 0 && info->rate > 0;
    if (ok) {
        *rate = static_cast<int>(info->rate);
        *channels = info->channels;
    }
    const int bigEndian = SDL_BYTEORDER == SDL_BIG_ENDIAN ? 1 : 0;
    unsigned char buffer[16384];
    int section = 0;
    while (ok) {
        const long got = ov_read(&file, reinterpret_cast<char*>(buffer), sizeof buffer, bigEndian, 2, 1, &section);
        if (got == 0) break;
        if (got == OV_HOLE) continue;   // a gap in the stream: the samples go on after it
        if (got < 0) {
            ok = false;
            break;
        }
        // A chained stream whose next link changes the rate or the channels is not one sound.
        const vorbis_info* now = ov_info(&file, -1);
        if (!now || now->channels != *channels || static_cast<int>(now->rate) != *rate) {
            ok = false;
            break;
        }
        pcm->insert(pcm->end(), buffer, buffer + got);
    }
    ov_clear(&file);
    return ok && !pcm->empty();
}

} // namespace

int OpenVorbisBytes(VORBIS_BYTES* bytes, OggVorbis_File* file)
{
    const ov_callbacks callbacks{Read, nullptr, nullptr, nullptr};
    return ov_open_callbacks(bytes, file, nullptr, 0, callbacks);
}

Mix_Chunk* DecodeVorbisChunk(const void* data, size_t size)
{
    int mixRate = 0, mixChannels = 0;
    Uint16 mixFormat = 0;
    if (!Mix_QuerySpec(&mixRate, &mixFormat, &mixChannels)) return nullptr;
    std::vector<unsigned char> pcm;
    int rate = 0, channels = 0;
    if (!DecodeAll(data, size, &pcm, &rate, &channels)) return nullptr;
    if (channels > 255) return nullptr;

    SDL_AudioCVT cvt;
    const int convert = SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(channels), rate, mixFormat,
                                          static_cast<Uint8>(mixChannels), mixRate);
    const size_t frame = static_cast<size_t>(channels) * 2;
    const size_t length = pcm.size() / frame * frame;
    if (convert < 0 || length == 0 || length > static_cast<size_t>(INT32_MAX / (cvt.len_mult > 0 ? cvt.len_mult : 1)))
        return nullptr;
    auto* buffer = static_cast<Uint8*>(SDL_malloc(length * static_cast<size_t>(convert ? cvt.len_mult : 1)));
    if (!buffer) return nullptr;
    std::memcpy(buffer, pcm.data(), length);
    Uint32 bytes = static_cast<Uint32>(length);
    if (convert) {
        cvt.buf = buffer;
        cvt.len = static_cast<int>(length);
        if (SDL_ConvertAudio(&cvt) != 0) {
            SDL_free(buffer);
            return nullptr;
        }
        bytes = static_cast<Uint32>(cvt.len_cvt);
        // The conversion works in place with room for its widest step (float samples): the
        // chunk keeps only what it came to.
        if (bytes < length * static_cast<size_t>(cvt.len_mult))
            if (auto* fitted = static_cast<Uint8*>(SDL_realloc(buffer, bytes ? bytes : 1))) buffer = fitted;
    }
    auto* chunk = static_cast<Mix_Chunk*>(SDL_malloc(sizeof(Mix_Chunk)));
    if (!chunk) {
        SDL_free(buffer);
        return nullptr;
    }
    // allocated: Mix_FreeChunk frees the samples with the chunk.
    chunk->allocated = 1;
    chunk->abuf = buffer;
    chunk->alen = bytes;
    chunk->volume = MIX_MAX_VOLUME;
    return chunk;
}

} // namespace platform
