// TEMPORARY: GAME::PUZZLE_STANDIN holds the place of the game object GAME::PUZZLE until the
// game hub exists, so the program runs from start to a steady screen. It draws the menu
// background (the linoleum picture of the menu pack, tiled over the logical screen); the
// frame callbacks draw the game's pointer over it. The hub replaces this file, the `puzzle`
// global's type and the forwarders that call into the real game object.
// Depends on the sprite, the settings globals (menu pack) and the shell (screen centre).
#pragma once

#include "ST/base/base.h"

class JSPRITE;

namespace GAME {

class PUZZLE_STANDIN final : public ZRM::ST {
public:
    JSPRITE* Background;   // owned

    // Built by the loader inside cs with no current pack; leaves none current.
    PUZZLE_STANDIN();
    ~PUZZLE_STANDIN();
    PUZZLE_STANDIN(const PUZZLE_STANDIN&) = delete;
    PUZZLE_STANDIN& operator=(const PUZZLE_STANDIN&) = delete;

    int Update(int, float) override { return 0; }
    // The scene pass: nothing of its own yet.
    int Render(int) override { return 0; }
    // The overlay pass: the menu background.
    void PostRender();
    // Lays the background out again for the current screen after a device reset; the
    // argument is the mode's screen-resolution code.
    void Reset(int resPixels);
};

} // namespace GAME
