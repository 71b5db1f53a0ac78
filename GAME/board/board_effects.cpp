// The join effects: growing points text, score bullet with its trail, rising bonus sprite.
#include "GAME/board/board_effects.h"

#include <algorithm>
#include <cmath>

#include "ST/base/globals.h"
#include "ST/font/font.h"
#include "ST/particle/particle.h"
#include "ST/render/render.h"
#include "ST/shell/shell.h"
#include "ST/sprite/sprite.h"

namespace GAME {

namespace {

float Dt() { return Game ? Game->GetDt() : 0.0f; }

int ScreenWidth() { return qor ? qor->GetBackWidth() : 0; }

} // namespace

PUZZLE_EXPENSE::PUZZLE_EXPENSE(QOR::JFONT* font, float life, char const* text, int x, int y)
    : Font(font), Life(life), Phase(0), Text(text ? text : "")
{
    Pos = ZRM::fPOINT(static_cast<float>(x), static_cast<float>(y));
}

int PUZZLE_EXPENSE::Update()
{
    if (Life <= 0) return -1;
    float dt = Dt();
    Life -= dt;
    Phase += dt * 3.14159265f / 2;
    return 0;
}

void PUZZLE_EXPENSE::Render()
{
    if (!Font) return;
    Font->SetSize(2 * std::sin(Phase) + 1);
    Font->Align = 0;
    if (qor) qor->SetAnisotropic(true);
    Font->Rende(static_cast<int>(Pos.x), static_cast<int>(Pos.y), Text.c_str());
    if (qor) qor->SetAnisotropic(false);
    Font->SetSize(1);
}

PARTICLE_BULLET::PARTICLE_BULLET(QOR::PARTIC* trail, JSPRITE* sprite, ZRM::iPOINT from, ZRM::iPOINT to)
    : ClipX1(-1000), ClipX2(ScreenWidth() + 1000), ClipY1(-1000), ClipY2(to.y), Trail(trail), Sprite(sprite),
      FromX(from.x), FromY(from.y), ToX(to.x), ToY(to.y), EmitTimer(0)
{
    Pos = ZRM::fPOINT(static_cast<float>(from.x), static_cast<float>(from.y));
}

int PARTICLE_BULLET::Update()
{
    float dt = Dt();
    EmitTimer += dt;
    int x0 = std::min(ClipX1, ClipX2), x1 = std::max(ClipX1, ClipX2);
    int y0 = std::min(ClipY1, ClipY2), y1 = std::max(ClipY1, ClipY2);
    // NOTE: the target's row itself counts as arrived. Tested strictly, a bullet that starts
    // on that row never leaves it and would fly sideways for ever.
    if (x0 < Pos.x && Pos.x < x1 && y0 < Pos.y && Pos.y <= y1) return -1;
    Pos.x += dt * (ToX - FromX) * 2;
    Pos.y += dt * (ToY - FromY) * 2;
    if (EmitTimer > 0.01f) {
        if (Trail) Trail->ShootAt(5, static_cast<int>(Pos.x), static_cast<int>(Pos.y));
        EmitTimer = 0;
    }
    return 0;
}

void PARTICLE_BULLET::Render()
{
    if (Sprite) Sprite->Render(Pos.x, Pos.y);
}

BONUS::BONUS(float life, JSPRITE* sprite, int x, int y)
    : Life(life), FullLife(life), Colour(1, 1, 1, 1), Sprite(sprite)
{
    Pos = ZRM::fPOINT(static_cast<float>(x), static_cast<float>(y));
}

int BONUS::Update()
{
    if (Life < 0) return -1;
    float dt = Dt();
    Life -= dt;
    Colour.a = FullLife > 0 ? Life / FullLife : 0;
    Pos.y -= 120 * dt;
    return 0;
}

void BONUS::Render()
{
    if (!Sprite) return;
    Sprite->SetColor(static_cast<uint32_t>(Colour));
    Sprite->Render(Pos.x, Pos.y);
}

} // namespace GAME
