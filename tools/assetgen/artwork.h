// Puzzle pictures drawn with cairo: landscapes, mosaics and patterns made from gradients and
// shapes with a seeded random source, for categories that the wallpapers do not fill.
// Depends on paint.h.
#pragma once

#include <string>

#include "tools/assetgen/paint.h"

namespace assetgen {

// Number of different drawn pictures; indices past it give variations of the same designs.
int DrawnPictureCount();
std::string DrawnPictureName(int index);
// Draws picture `index` filling the canvas.
void DrawPicture(Canvas& c, int index);

} // namespace assetgen
