// The platform's audio operations: the SDL audio subsystem, the mixer device and chunks played
// on mixer channels. The engine's sound (ST/sound) calls only these; no SDL type shows here.
#pragma once

#include <cstddef>
#include <cstdint>

namespace platform {

// A decoded sound; opaque outside the platform layer.
struct AudioChunk;

bool AudioStarted();    // SDL's audio subsystem is running
bool AudioStart();      // start it; false on failure
// Opens the mixer device; false on failure. Format is an SDL sample format code.
bool MixerOpen(int frequency, uint16_t format, int channels, int chunkSize);
// Closes the mixer (when open) and stops the audio subsystem.
void AudioShutdown();

// Load a sound (WAV, Ogg Vorbis, ...): decoded whole, or, for a long Vorbis stream, decoded as it
// plays (ChunkSamples then decodes it whole on first use). Null on failure.
AudioChunk* ChunkLoadFile(const char* path);
AudioChunk* ChunkLoadMemory(const void* data, size_t size);
void ChunkFree(AudioChunk* chunk);   // also halts channels still playing it
// The decoded samples in the mixer's output format (see MixerFormat).
const void* ChunkSamples(const AudioChunk* chunk, size_t* bytes);
// The open device's sample rate, SDL sample format code and channel count; false when closed.
bool MixerFormat(int* frequency, uint16_t* format, int* channels);
// Sets the chunk's volume (0..128); a negative volume only reads it. Returns the previous volume.
int ChunkVolume(AudioChunk* chunk, int volume);

// Plays on the first free channel; loops as the mixer counts them (-1 for ever).
// Returns the channel, or -1 when no channel is free.
int ChunkPlay(AudioChunk* chunk, int loops);

// Channel -1 means every channel.
void ChannelHalt(int channel);
void ChannelPause(int channel);
void ChannelResume(int channel);
// The channel is playing (or paused in) this chunk.
bool ChannelHolds(int channel, const AudioChunk* chunk);
bool ChannelPaused(int channel);
int ChannelsPlaying();   // number of channels playing or paused

} // namespace platform
