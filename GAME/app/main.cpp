// The game program: start, then the main loop until the window closes.
// Exit status 0 after a normal end, 1 when the start fails.
#include "GAME/app/app.h"

int main()
{
    if (!GAME::StartProgram()) return 1;
    return GAME::RunProgram();
}
