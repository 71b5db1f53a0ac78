// Sounds as the shell loads them from a pack entry: the entry's bytes handed to the sound
// device (SDL's dummy audio driver, nothing is heard).
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "ST/sound/sound.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QOR::ST_SS* device = new QOR::ST_SS;
    if (size == 0) return 0;
    std::vector<char> bytes(data, data + size);
    delete device->GetSound(bytes.data(), static_cast<unsigned>(bytes.size()));
    return 0;
}
