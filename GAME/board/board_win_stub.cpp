// Stand-in for the win (board_win.cpp) until it is part of the board: the flashes end and
// nothing more happens. The build leaves this file out once board_win.cpp exists.
#include "GAME/board/board.h"

namespace GAME {

void PUZZLE_PIECES_SYSTEM::LevelWin() {}

int PUZZLE_PIECES_SYSTEM::UpdateWinDialog() { return 0; }

void PUZZLE_PIECES_SYSTEM::RenderWinDialog() {}

void PUZZLE_PIECES_SYSTEM::DeleteWinDialog() { WinDialog = nullptr; }

} // namespace GAME
