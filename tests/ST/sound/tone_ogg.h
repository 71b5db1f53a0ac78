// Test sounds built in memory: a sine tone as an Ogg Vorbis file.
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

#include "tools/soundgen/vorbis_encode.h"

namespace soundtest {

// A half-loud 440 Hz mono tone of so many samples at 22050 Hz, encoded as Ogg Vorbis.
inline std::vector<char> ToneOgg(int samples)
{
    soundgen::Pcm pcm;
    for (int i = 0; i < samples; ++i) pcm.left.push_back(0.5f * std::sin(i * 2 * 3.14159265f * 440 / 22050));
    const std::vector<uint8_t> encoded = soundgen::EncodeVorbis(pcm, 0.4f, 7);
    return std::vector<char>(encoded.begin(), encoded.end());
}

} // namespace soundtest
