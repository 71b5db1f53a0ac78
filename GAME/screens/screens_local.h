// Small helpers shared by the game screens: the current-pack bracket, console lines, keys
// pressed in this frame and the frame time. Depends on the file service and the shell.
#pragma once

#include <cstdio>

#include "ST/base/globals.h"
#include "GAME/settings/pack_bracket.h"
#include "ST/input/input.h"
#include "ST/shell/shell.h"

namespace GAME::screens {

using GAME::ClearPack;
using GAME::Say;
using GAME::SetPack;

// True when the key went down since the last frame.
inline bool KeyPressed(int vk)
{
    return Game->GetInput()->Key(vk) == QOR::JENUM::KEY_PRESSED;
}

inline bool EnterPressed()
{
    return KeyPressed(QOR::JVK_RETURN);
}

inline bool EscapePressed()
{
    return KeyPressed(QOR::JVK_ESCAPE);
}

} // namespace GAME::screens
