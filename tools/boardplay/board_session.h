// What a board needs around it outside the game: the game's settings and pack keys read from
// a working folder with its data, a shell window of a chosen size, the fonts, shared sprites
// and sounds the loader would make, and one board cut from a picture of the image packs.
// Used by the board play tool and the board benchmark. Depends on the shell, the settings,
// the game program's sound table and the board.
#pragma once

#include <string>

#include "GAME/board/board.h"
#include "GAME/records/profile_record.h"

namespace boardtool {

struct OPTIONS {
    std::string Data;          // the game's working folder (build/game)
    std::string Pack = "hi";   // image pack under DATA
    std::string Picture = "nature_aqua.jpg";
    bool PictureFile = false;  // Picture is a file path, not a name in the image pack
    int Count = 3;             // pieces along the shorter side
    float Distortion = 0.5f;
    bool Rotation = false;
    int Width = 1024, Height = 768;
    bool Hidden = false;
    bool Sounds = true;
};

// Reads the settings in the data folder (it becomes the working folder), opens the window and
// loads the shared objects. False with a line on stderr when something is missing.
bool OpenSession(const OPTIONS& o);

// The player record of the session (defaults, fast collector off, no help pages).
GAME::PUZZLE_PLAYER_PROFILE& SessionProfile();

// A new board on the picture, Init done and set to cut on its next Update.
GAME::PUZZLE_PIECES_SYSTEM* NewBoard(const OPTIONS& o);

// Reads the default data folder: the game folder of the build tree this program is in.
std::string DefaultDataDir(const char* argv0);

} // namespace boardtool
