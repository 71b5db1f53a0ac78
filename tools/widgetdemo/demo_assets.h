// Pictures and a block font for the widget demo, written as PNG files at start so the demo
// runs before the game's own art exists.
#pragma once

#include <string>

namespace widgetdemo {

// Writes every picture and demo.fnt into dir (which must exist); false on a write failure.
bool WriteDemoAssets(const std::string& dir);

} // namespace widgetdemo
