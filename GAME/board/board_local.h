// What the board's aspect files share: the game's pack bracket and console line, the frame
// time, sounds that may be missing, and small piece helpers.
// Depends on the file service, the shell and the sound.
#pragma once

#include <cstdio>

#include "GAME/board/board.h"
#include "GAME/settings/pack_bracket.h"
#include "ST/base/globals.h"
#include "ST/file/file.h"
#include "ST/shell/shell.h"
#include "ST/sound/sound.h"
#include "ST/sprite/sprite.h"

namespace GAME::board {

using GAME::ClearPack;
using GAME::Say;
using GAME::SetPack;

inline float Dt() { return Game ? Game->GetDt() : 0.0f; }

inline int ScreenW() { return Game ? Game->GetScreenWidth() : 1024; }
inline int ScreenH() { return Game ? Game->GetScreenHeight() : 768; }
inline ZRM::iPOINT Middle() { return Game ? Game->Middle : ZRM::iPOINT(512, 384); }

inline void Play(QOR::ST_A* sound) { QOR::PlaySound(sound); }

// A draw over [lo, hi] from the game generator; an empty range draws over the single middle
// point of the area (a..b), so the number of draws and the sequence stay the same.
inline int RandIn(int lo, int hi, int a, int b)
{
    if (hi < lo) lo = hi = (a + b) / 2;
    return GameRandom().GetRandomI(lo, hi, 0);
}

inline float RandInF(float lo, float hi, float a, float b)
{
    if (hi < lo) lo = hi = (a + b) / 2;
    return GameRandom().GetRandomF(lo, hi, 0);
}

inline bool Turning(const PUZZLE_PIECES* p) { return p->TurnProgress > 0; }

// Horizontal and vertical extent on screen: a quarter turn swaps the cell's sides.
inline int ExtentX(const PUZZLE_PIECES* p) { return (p->Quarter & 1) ? p->CellSize.y : p->CellSize.x; }
inline int ExtentY(const PUZZLE_PIECES* p) { return (p->Quarter & 1) ? p->CellSize.x : p->CellSize.y; }

} // namespace GAME::board
