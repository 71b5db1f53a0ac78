// Test sounds built in memory: a sine tone as a complete mono 16-bit 22050 Hz WAV file.
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

namespace soundtest {

inline void PutLE(std::vector<char>& b, uint32_t v, int bytes)
{
    for (int i = 0; i < bytes; ++i) b.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

inline std::vector<char> ToneWav(int ms, double hz = 440.0)
{
    const int rate = 22050;
    const int n = rate * ms / 1000;
    std::vector<char> b;
    b.insert(b.end(), {'R', 'I', 'F', 'F'});
    PutLE(b, 36 + n * 2, 4);
    b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    PutLE(b, 16, 4);
    PutLE(b, 1, 2);          // PCM
    PutLE(b, 1, 2);          // mono
    PutLE(b, rate, 4);
    PutLE(b, rate * 2, 4);   // bytes a second
    PutLE(b, 2, 2);          // bytes a frame
    PutLE(b, 16, 2);
    b.insert(b.end(), {'d', 'a', 't', 'a'});
    PutLE(b, n * 2, 4);
    for (int i = 0; i < n; ++i)
        PutLE(b, static_cast<uint16_t>(static_cast<int16_t>(12000 * std::sin(2 * M_PI * hz * i / rate))), 2);
    return b;
}

} // namespace soundtest
