// Ogg Vorbis decoded with libvorbisfile into a mixer chunk in the mixer's own format. The
// mixer's decoder lets one thread in at a time; this one can run on several threads at once.
// Inside the platform layer only.
#pragma once

#include <cstddef>

struct Mix_Chunk;

namespace platform {

// A new chunk (free with Mix_FreeChunk), or null when the bytes are not a whole Vorbis stream
// or the mixer is not open.
Mix_Chunk* DecodeVorbisChunk(const void* data, size_t size);

} // namespace platform
