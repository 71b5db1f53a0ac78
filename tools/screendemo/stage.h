// A stage for the game screens outside the game: the shell's real window at a chosen mode,
// a private working folder that reads the generated game data, the settings, the shared
// fonts, sprites and pointer the screens draw with, and frames read back for screenshots.
// Used by the screen demo and the screens' tests. Needs an X display.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace screendemo {

// Builds everything once (later calls only change the mode): a fresh HOME, a working folder
// that links gameDir's packs and fonts, the settings files, the shell's window (hidden unless
// visible) at w x h windowed, fonts, shared sprites, the pointer. False when the display,
// the game data or a font is missing.
bool OpenStage(const std::string& gameDir, int w, int h, bool visible = false);

// Windowed w x h through the shell, with the dimming layer sized to it.
void SetMode(int w, int h);

// One frame through the renderer's passes; the back buffer before it is shown (ModeW x
// ModeH rows from the top), empty when a pass refused.
std::vector<uint32_t> Frame(const std::function<void()>& scene, const std::function<void()>& post);

bool SavePng(const std::string& path, const std::vector<uint32_t>& pixels);

// The shell's input for the next update: pointer, left button counter, keys cleared.
void SetInput(int x, int y, int lkm);
void PressKey(int vk);

// A left click at (x, y) as the player makes it: SDL events that the shell's window takes in,
// update run on the frame of the press and on that of the release, each frame ending as the
// shell's does. Returns update's result on the second frame.
int PlayerClick(int x, int y, const std::function<int()>& update);

} // namespace screendemo
