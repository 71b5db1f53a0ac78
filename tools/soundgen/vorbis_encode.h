// Ogg Vorbis encoding of generated sound through libvorbisenc and libogg.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/soundgen/synth.h"

namespace soundgen {

// Encodes at the given VBR quality (-0.1 .. 1). The stream serial is fixed, so the same sound
// always gives the same bytes. Empty on failure.
std::vector<uint8_t> EncodeVorbis(const Pcm& pcm, float quality, int serial);

} // namespace soundgen
