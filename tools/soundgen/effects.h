// The game's short sounds (clicks, ticks, piece moves, join chimes, tools, windows, the win
// fanfare) and its two looping music tracks, each made from a fixed seed.
#pragma once

#include "tools/soundgen/synth.h"

namespace soundgen {

Pcm ButtonDisabled();
Pcm ButtonOver();
Pcm ButtonPlay();
Pcm ButtonPress();
Pcm ClosePocket();
Pcm ElementArrive();
Pcm ConnectionHigh();
Pcm ConnectionMed();
Pcm ConnectionLow();
Pcm ElementPickUp();
Pcm ElementPut();
Pcm ElementRotation();
Pcm ElementRotationWrong();
Pcm GroupsArrive();
Pcm GuiClick();
Pcm LevelWin();
Pcm PuzzleOver();
Pcm PuzzleSelection();
Pcm ToolHint();
Pcm ToolSort();
Pcm UsePocket();
Pcm WindowClose();
Pcm WindowOpen();
Pcm ToolOn();
Pcm ToolOff();

// Menu music and play music: seamless loops of a little over a minute.
Pcm MenuMusic();
Pcm PlayMusic();

} // namespace soundgen
