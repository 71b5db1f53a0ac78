// Small helpers shared by the game screens: the current-pack bracket, console lines, keys
// pressed in this frame and the frame time. Depends on the file service and the shell.
#pragma once

#include <cstdio>

#include "ST/base/globals.h"
#include "ST/file/file.h"
#include "ST/input/input.h"
#include "ST/shell/shell.h"

namespace GAME::screens {

// Makes a pack-name and password pair current; both are settings globals that live as long
// as the program.
inline void SetPack(char* name, char* password)
{
    QOR::ifile.ZipSetCurrentPack(name);
    QOR::ifile.ZipSetCurrentPass(password);
}

inline void ClearPack()
{
    SetPack(nullptr, nullptr);
}

inline void Say(const char* text)
{
    std::printf("%s\n", text);
    std::fflush(stdout);
}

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
