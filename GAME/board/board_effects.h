// Short effects of a join on the play screen, each a ZRM::STE that the board keeps in its
// effect list: the points won as a growing text (GAME::PUZZLE_EXPENSE), a bullet flying to the
// score panel with a particle trail (GAME::PARTICLE_BULLET), and a rising, fading sprite
// (GAME::BONUS). Update returns -1 when the effect is to be deleted.
// Depends on the font, the sprites, the particles, the renderer (global qor) and the shell's
// frame time. Fonts, sprites and particle systems are borrowed.
#pragma once

#include <cstdint>
#include <string>

#include "ST/base/base.h"

class JSPRITE;
namespace QOR {
class JFONT;
class PARTIC;
}

namespace GAME {

class PUZZLE_EXPENSE final : public ZRM::STE {
public:
    QOR::JFONT* Font;
    float Life;    // seconds left
    float Phase;   // 0 to about pi/2 over one second: the text grows to three times its size
    std::string Text;

    // font, life, text (copied, drawn verbatim), x, y
    PUZZLE_EXPENSE(QOR::JFONT* font, float life, char const* text, int x, int y);

    int Update() override;
    void Render() override;
};

class PARTICLE_BULLET final : public ZRM::STE {
public:
    // The bullet has arrived once it is strictly inside this rectangle: above the target's row.
    int32_t ClipX1, ClipX2, ClipY1, ClipY2;
    QOR::PARTIC* Trail;
    JSPRITE* Sprite;
    int32_t FromX, FromY, ToX, ToY;
    float EmitTimer;   // seconds since the last burst of trail particles

    // trail, head sprite, start, target; the flight takes half a second.
    PARTICLE_BULLET(QOR::PARTIC* trail, JSPRITE* sprite, ZRM::iPOINT from, ZRM::iPOINT to);

    int Update() override;
    void Render() override;
};

class BONUS final : public ZRM::STE {
public:
    float Life;
    float FullLife;
    QOR::QORCOLORRGBA Colour;
    JSPRITE* Sprite;

    // life, sprite, x, y: rises 120 pixels a second while it fades out.
    BONUS(float life, JSPRITE* sprite, int x, int y);

    int Update() override;
    void Render() override;
};

} // namespace GAME
