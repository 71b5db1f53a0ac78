// A board played the way a player plays it: the screens' stage (the shell's hidden window on
// the generated game data with its fonts and shared sprites), a generated picture written as
// a PNG, and frames driven one by one with the mouse fed through the
// engine's input state (move, press, release) and aged after each update as the shell does.
// Sounds are small generated clips, so a test can tell which ones played.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "GAME/board/board.h"
#include "GAME/records/profile_record.h"

namespace QOR {
class ST_A;
}

namespace playtest {

// Opens the stage at w x h once per program; false without a display or the game data.
bool OpenShell(int w, int h);

// A picture of w x h with a busy pattern, written once per size; the PNG's path.
std::string Picture(int w, int h);
// The texel at x, y of that picture.
uint32_t PictureTexel(int x, int y, int w, int h);

// The board sounds as probes: each global gets a clip of its own.
void MakeSounds();
// Names of the probed sounds played since the last call, in no particular order.
std::vector<std::string> PlayedSounds();

struct TABLE {
    GAME::PUZZLE_PIECES_SYSTEM* B = nullptr;
    GAME::PUZZLE_PLAYER_PROFILE Profile;
    float Dt = 1.0f / 60;
    bool Draw = true;
    int DrawEvery = 1;        // with Draw: every n-th frame is drawn
    std::vector<int> Codes;   // what Update returned, frame by frame

    // A board on a w x h picture, cut by its first update and played until the pieces have
    // flown in.
    TABLE(int w, int h, int count, bool rotation, float distortion = 0);
    // A board on a picture of the game's picture pack, started as the menu starts a game.
    TABLE(const std::string& gamePicture, int count, bool rotation);
    ~TABLE();

    // One frame: update (the code is returned and kept), drawing, input ageing.
    int Frame();
    void Run(float seconds);

    void MoveTo(int x, int y);
    int Press(int x, int y);
    int Release();
    int RightClick(int x, int y);
    int RightClickPiece(GAME::PUZZLE_PIECES* p);
    // Press on (x, y), move in steps to (tx, ty), release; the release frame's code.
    int Drag(int x, int y, int tx, int ty, int steps = 4);

    // One join as a player makes it: a piece of the part on top is dragged so that it lies
    // beside a grid neighbour of another part. True when the board joined.
    bool JoinStep();
    // Joins until the picture is complete; the JoinsLeft it ends with (1 when solved).
    int Solve();

    GAME::PUZZLE_PIECES* At(int col, int row) const { return B->Grid[row * B->Cols + col]; }
    // Drags b so that it lies one cell right of a, in line; the release frame's code.
    int PutRightOf(GAME::PUZZLE_PIECES* b, GAME::PUZZLE_PIECES* a, int dx = 0, int dy = 0);
    // A point where a press finds p (the topmost piece there); false when p is hidden.
    bool Spot(GAME::PUZZLE_PIECES* p, int* x, int* y) const;
    // Drags piece p by a point where it shows so that its centre lands at (x, y).
    int DragPiece(GAME::PUZZLE_PIECES* p, int x, int y, int steps = 4);
    // Where piece p lies in the finished picture, laid on the screen's centre.
    ZRM::iPOINT Place(const GAME::PUZZLE_PIECES* p) const;
    // Frames until Update returns code, at most `frames`; true when it did.
    bool RunUntil(int code, int frames);

private:
    void Start(const std::string& path, char* pack, char* password, int count, int height, bool rotation,
               float distortion);
};

} // namespace playtest
