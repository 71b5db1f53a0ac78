// GAME::JTILE_MAP_9: a rectangle of any size from nine pictures; the corners keep their size,
// the edges and the centre repeat their texture. Each part is a sprite placed by its centre.
// Depends on the sprite.
#pragma once

#include "ST/base/base.h"

class JSPRITE;

namespace GAME {

class JTILE_MAP_9 final : public ZRM::STO {
public:
    JSPRITE* TopLeft;
    JSPRITE* Top;
    JSPRITE* TopRight;
    JSPRITE* Left;
    JSPRITE* Centre;
    JSPRITE* Right;
    JSPRITE* BottomLeft;
    JSPRITE* Bottom;
    JSPRITE* BottomRight;

    JTILE_MAP_9(char const* topLeft, char const* top, char const* topRight, char const* left,
                char const* centre, char const* right, char const* bottomLeft, char const* bottom,
                char const* bottomRight);
    ~JTILE_MAP_9();
    JTILE_MAP_9(JTILE_MAP_9 const&) = delete;
    JTILE_MAP_9& operator=(JTILE_MAP_9 const&) = delete;

    int Render(int) override;
    void SetPos(int x, int y);
    void SetSizePix(int w, int h);
    // 11..33 by row and column; frees that part's texture so it is no longer drawn.
    void DisableSprite(int code);
};

} // namespace GAME
