// Ogg Vorbis decoded with libvorbisfile into a mixer chunk in the mixer's own format. The
// mixer's decoder lets one thread in at a time; this one can run on several threads at once.
// Inside the platform layer only.
#pragma once

#include <vorbis/vorbisfile.h>

#include <cstddef>

struct Mix_Chunk;

namespace platform {

// A Vorbis stream's bytes in memory and how far they are read.
struct VORBIS_BYTES {
    const unsigned char* Data;
    size_t Size, At;
};

// ov_open_callbacks on the bytes, read straight through, never seeking: a stream is wanted in
// order, and the library's search of a seekable stream leaks on some damaged files.
int OpenVorbisBytes(VORBIS_BYTES* bytes, OggVorbis_File* file);

// A new chunk (free with Mix_FreeChunk), or null when the bytes are not a whole Vorbis stream
// or the mixer is not open.
Mix_Chunk* DecodeVorbisChunk(const void* data, size_t size);

} // namespace platform
