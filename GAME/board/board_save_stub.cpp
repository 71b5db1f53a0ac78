// Stand-in for the saved game's video-mode question (board_save.cpp) until it is part of the
// board: there is never a question. The build leaves this file out once board_save.cpp exists.
#include "GAME/board/board.h"

namespace GAME {

int PUZZLE_PIECES_SYSTEM::UpdateResolutionMessage() { return 1; }

void PUZZLE_PIECES_SYSTEM::RenderResolutionMessage() {}

void PUZZLE_PIECES_SYSTEM::DeleteResolutionMessage() { ResolutionMessage = nullptr; }

} // namespace GAME
