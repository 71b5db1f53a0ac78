// Sounds as the shell loads them from a pack entry: the entry's bytes handed to the sound
// device (SDL's dummy audio driver, nothing is heard); a long Vorbis sound, which is decoded
// as it plays, also has its first seconds decoded as a play would.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "ST/platform/vorbis_stream.h"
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
    QOR::ST_A* sound = device->GetSound(bytes.data(), static_cast<unsigned>(bytes.size()));
    const Mix_Chunk* chunk = sound ? reinterpret_cast<const Mix_Chunk*>(sound->Chunk) : nullptr;
    if (platform::IsStreamedChunk(chunk)) {
        static std::vector<char> out(size_t{4} << 20);
        platform::ReadStreamedChunk(chunk, out.data(), out.size());
    }
    delete sound;
    return 0;
}
