// The window procedure: focus changes pause and resume the shell, closing ends the loop,
// keys and buttons become input counters and the mouse is mapped from window pixels to the
// logical screen. Depends on the shell, its input and the renderer's letterbox fields.
#include "ST/shell/shell.h"

namespace QOR {

intptr_t JWndProc(JHWND hwnd, uint32_t msg, uintptr_t wParam, intptr_t lParam)
{
    static ST_GAME* game = GetGame();
    ST_INPUT& in = game->Input;

    switch (msg) {
    case JMSG_ACTIVATE:
        if (wParam == 0) {
            game->SetState(JENUM::GAMESTATE_INACTIVE);
            game->App.fMinimize();
        } else if (wParam == 1 || wParam == 2) {
            game->SetState(JENUM::GAMESTATE_ACTIVE);
        }
        break;
    case JMSG_SETFOCUS:
        game->SetState(JENUM::GAMESTATE_ACTIVE);
        break;
    case JMSG_KILLFOCUS:
        game->SetState(JENUM::GAMESTATE_INACTIVE);
        break;
    case JMSG_CLOSE:
    case JMSG_DESTROY:
        game->Exit();
        break;
    case JMSG_KEYDOWN:
        // Translated when it is counted: a key-down held back must not clear the text before it.
        in.EventKeyDown(static_cast<int>(wParam));
        break;
    case JMSG_CHAR:
        in.EventChar(static_cast<wchar_t>(wParam), lParam != 0);
        break;
    case JMSG_KEYUP:
        in.EventKeyUp(static_cast<int>(wParam));
        break;
    case JMSG_MOUSEMOVE: {
        // Window pixels to the logical screen: undo the letterbox offset, then the scale.
        int x = 0, y = 0;
        game->Gfx.WindowToLogical(JLoWord(lParam), JHiWord(lParam), &x, &y);
        in.EventMouseMove(x, y);
        break;
    }
    case JMSG_LBUTTONDOWN: in.EventMouseLkm(true); break;
    case JMSG_LBUTTONUP: in.EventMouseLkm(false); break;
    case JMSG_RBUTTONDOWN: in.EventMouseRkm(true); break;
    case JMSG_RBUTTONUP: in.EventMouseRkm(false); break;
    case JMSG_MBUTTONDOWN: in.EventMouseMkm(true); break;
    case JMSG_MBUTTONUP: in.EventMouseMkm(false); break;
    default: break;
    }
    return JDefWindowProc(hwnd, msg, wParam, lParam);
}

} // namespace QOR
