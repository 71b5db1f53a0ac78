// Sounds for the game: from the current zip pack when one is set, else from a file.
// Depends on the file service (packs) and the sound device.
#include <cstdio>

#include "ST/file/file.h"
#include "ST/shell/shell_local.h"
#include "ST/sound/sound.h"

namespace QOR::shell {

void Say(const char* text)
{
    std::printf("%s\n", text);
    std::fflush(stdout);
}

ST_A* LoadSound(ST_SS& device, const char* name)
{
    iFile& f = ifile;
    if (!f.CurrentPack) return device.GetSound(name);

    // Every way out leaves the pack closed and the entry's bytes freed.
    ST_A* sound = nullptr;
    if (f.ZipOpen(f.CurrentPack) != 1) {
        Say("\n\n ZipSound error open sound");
    } else if (f.ZipFindFile(name) != 1) {
        Say("\n\n ZIP ERROR FIND FILE");
    } else if (f.ZipReadFile(f.CurrentPass) != 1) {
        Say("\n\n ZIP error read file");
    } else {
        sound = device.GetSound(reinterpret_cast<char*>(f.ZipData),
                                static_cast<unsigned int>(f.ZipFileInfo.uncompressed_size));
    }
    f.ZipClearData();
    f.ZipCloze();
    return sound;
}

} // namespace QOR::shell
