// Long Ogg Vorbis sounds (music) played from their compressed bytes: the mixer chunk has the
// decoded length but no decoded samples (its buffer is untouched zero pages, which cost no
// memory), and each play decodes the stream on the mixer's thread as the channel goes, through
// a channel effect. The channel's volume, pause, halt and loops stay the mixer's own.
// Inside the platform layer only.
#pragma once

#include <cstddef>

struct Mix_Chunk;

namespace platform {

// A streamed chunk for a Vorbis stream whose decoded samples would take at least minBytes in
// the mixer's format; null when it is shorter, when the stream cannot be read this way (then
// it is decoded whole) or when the mixer is not open. Free with FreeStreamedChunk.
Mix_Chunk* OpenStreamedChunk(const void* data, size_t size, size_t minBytes);
bool IsStreamedChunk(const Mix_Chunk* chunk);
// Frees a streamed chunk (halting the channels that play it) and returns true; false, doing
// nothing, for any other chunk.
bool FreeStreamedChunk(Mix_Chunk* chunk);
// Plays a streamed chunk on the first free channel; the channel, or -1 when none is free.
int PlayStreamedChunk(Mix_Chunk* chunk, int loops);
// The first bytes of the sound as a play from its start gives them to the mixer, decoded on
// this thread (for tests and fuzzing); returns how many were written (all but at the end).
size_t ReadStreamedChunk(const Mix_Chunk* chunk, void* out, size_t bytes);
// The whole decoded sound in the mixer's format, decoded on the first call and kept with the
// chunk (for tests and tools); null for an empty one.
const void* StreamedChunkSamples(const Mix_Chunk* chunk, size_t* bytes);

} // namespace platform
