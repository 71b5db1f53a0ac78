// The screens' stage (the shell's window on the generated game data with the shared fonts and
// sprites) as the trophy, win dialog and leader board tests use it: a window of the asked size,
// frames of the post pass read back, the mouse and the Enter key set for the next update.
// Header only; link the test with screendemo_stage and test_support.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "GAME/settings/settings_globals.h"
#include "GAME/settings/shared_objects.h"
#include "ST/base/globals.h"
#include "ST/file/file.h"
#include "ST/input/input.h"
#include "ST/shell/shell.h"
#include "support/gl_fixture.h"
#include "tools/screendemo/stage.h"

namespace arttest {

inline void SetPack(char* name, char* password)
{
    QOR::ifile.ZipSetCurrentPack(name);
    QOR::ifile.ZipSetCurrentPass(password);
}

class ArtScreen {
public:
    int W = 0, H = 0;
    std::vector<uint32_t> Pixels;

    bool Open(int w, int h)
    {
        if (!screendemo::OpenStage(JIGSAW_GAME_DATA_DIR, w, h)) return false;
        W = w;
        H = h;
        Game->Timer.Delta = 0;
        return true;
    }

    // A frame whose post pass (where windows are drawn) runs draw.
    template <class F>
    bool Draw(F draw)
    {
        Pixels = screendemo::Frame([] {}, draw);
        return !Pixels.empty();
    }

    uint32_t Pixel(int x, int y) const { return Pixels[static_cast<size_t>(y) * W + x]; }
    bool SavePng(const std::string& path) const { return screendemo::SavePng(path, Pixels); }
};

// One frame of input: the mouse at (x, y), the Enter key in the given state.
inline void Input(int x, int y, uint8_t enter = 0)
{
    QOR::ST_INPUT* in = Game->GetInput();
    in->EventMouseMove(x, y);
    in->Keys[13] = enter;
}

} // namespace arttest
