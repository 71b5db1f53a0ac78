// The piece: set-up from the cut, per-frame animation (lift, turn, fade, flight) and drawing
// with its glow and shadow.
#include "GAME/board/piece.h"

#include <cmath>
#include <cstdio>

#include "ST/base/globals.h"
#include "ST/shell/shell.h"
#include "ST/sprite/sprite.h"

namespace GAME {

namespace {

float FrameDt() { return Game ? Game->GetDt() : 0.0f; }

uint32_t Argb(float r, float g, float b, float a) { return static_cast<uint32_t>(QOR::QORCOLORRGBA(r, g, b, a)); }

} // namespace

QOR::ST_RANDOM& GameRandom()
{
    static QOR::ST_RANDOM fallback;
    return Game ? Game->Random : fallback;
}

PUZZLE_PIECES::~PUZZLE_PIECES()
{
    delete Sprite;
    if (Outline) {
        GAMETOOLS::FreeCutVector(Outline);
        delete Outline;
    }
}

void PUZZLE_PIECES::InitPiece(PIECE_OPT opt)
{
    Sprite = new JSPRITE(opt.Texture);
    // The size comes from the piece texture itself, not from whatever texture the renderer
    // touched last.
    if (Sprite->Gfx) {
        const ZRM::iPOINT size = Sprite->Gfx->GetTextureWH(opt.Texture);
        if (size.x > 0 && size.y > 0) {
            Sprite->ImageSize = Sprite->TextureSize = size;
            Sprite->SetSizePix(size.x, size.y);
            Sprite->HotSpot = ZRM::iPOINT(size.x / 2, size.y / 2);
        }
    }
    Sprite->Pos = ZRM::fPOINT(static_cast<float>(opt.Start.x), static_cast<float>(opt.Start.y));
    Dest = opt.Dest;
    const float f = GameRandom().GetRandomF(0.5f, 0.8f, 0);
    Velocity = ZRM::iPOINT(static_cast<int32_t>((Dest.x - Sprite->Pos.x) * f),
                           static_cast<int32_t>((Dest.y - Sprite->Pos.y) * f));
    Row = opt.Cell.y;
    Col = opt.Cell.x;
    CellSize = opt.CellSize;
    Border = opt.Border;
    Lift = 0;
    Group = 0;
    TurnProgress = 0;
    HintMark = false;
    Alpha = 1;
    LiftDir = 0;
    Selected = false;
    Highlight = false;
    Locked = false;
    InPocket = 0;
    PivotX = PivotY = 0;
    Quarter = opt.Quarter;
    const float angle = Quarter * 1.570796325f;
    Sprite->Angle = angle;
    const float c = std::cos(angle), s = std::sin(angle);
    for (QOR::QORCUTVECTOR* n = Outline ? Outline->Next : nullptr; n; n = n->Next) {
        const float x = n->X, y = n->Y;
        n->X = x * c - y * s;
        n->Y = x * s + y * c;
    }
}

void PUZZLE_PIECES::Update(bool fadeOut)
{
    const float dt = FrameDt();
    if (LiftDir == 1) {
        Lift += 2 * dt;
        if (Lift > 1) {
            Lift = 1;
            LiftDir = 0;
        }
    } else if (LiftDir == -1) {
        Lift -= 2 * dt;
        if (Lift < 0) {
            Lift = 0;
            LiftDir = 0;
        }
    }

    if (TurnProgress > 0) {
        TurnProgress += 9 * dt;
        Rotation();
    }

    if (!Border && Group == 0) Alpha += fadeOut ? -dt : dt;
    if (Alpha < 0) Alpha = 0;
    if (Alpha > 1) Alpha = 1;

    if (!Sprite) return;
    // Each axis flies until it is within 5 pixels, or snaps to the goal when a step overshoots.
    auto fly = [dt](float& pos, int32_t dest, int32_t& vel) {
        if (std::abs(dest - static_cast<int32_t>(pos)) > 5) {
            const float before = dest - pos;
            pos += vel * dt;
            const float after = dest - pos;
            if ((before > 0 && after < 0) || (before < 0 && after > 0)) {
                pos = static_cast<float>(dest);
                vel = 0;
            }
        } else {
            vel = 0;
        }
    };
    fly(Sprite->Pos.x, Dest.x, Velocity.x);
    fly(Sprite->Pos.y, Dest.y, Velocity.y);
}

void PUZZLE_PIECES::Draw(float x, float y)
{
    if (!Sprite) return;
    Sprite->SetBlendMode(QOR::JENUM::BLEND_ALPHA);
    // Selected pieces are tinted blue.
    const float rg = Selected ? 0.55f : 1.0f;
    Sprite->SetColor(Argb(rg, rg, 1.0f, Alpha));
    Sprite->Render(x, y);
    if (Alpha < 1) return;
    if (HintMark) {
        const uint32_t t = Game ? Game->Timer.CurTime : 0;
        Glow(1.0f - std::sin(t * 0.005f), x, y);
    } else if (Highlight && !Locked) {
        Glow(0.2f, x, y);
    }
}

void PUZZLE_PIECES::Render()
{
    if (Sprite) Draw(Sprite->Pos.x, Sprite->Pos.y);
}

void PUZZLE_PIECES::Render(float x, float y) { Draw(x, y); }

void PUZZLE_PIECES::Glow(float k, float x, float y)
{
    Sprite->SetBlendMode(QOR::JENUM::BLEND_ADD_COLOR);
    Sprite->SetColor(Argb(1, 1, 1, 0.4f * k));
    Sprite->Render(x, y);
    Sprite->SetColor(0xFFFFFFFFu);
}

void PUZZLE_PIECES::RenderHelp(float k)
{
    if (Sprite) Glow(k, Sprite->Pos.x, Sprite->Pos.y);
}

void PUZZLE_PIECES::Shadow(float x, float y)
{
    if (!Sprite || Alpha != 1.0f) return;
    const float off = Lift * 10 + 2;
    Sprite->SetBlendMode(QOR::JENUM::BLEND_ALPHA);
    Sprite->SetColor(Argb(0, 0, 0, (1 - Lift) * 0.4f + 0.4f));
    Sprite->Render(static_cast<float>(static_cast<int>(x + off)), static_cast<float>(static_cast<int>(y + off)));
    Sprite->SetColor(0xFFFFFFFFu);
}

void PUZZLE_PIECES::RenderShadow()
{
    if (Sprite) Shadow(Sprite->Pos.x, Sprite->Pos.y);
}

void PUZZLE_PIECES::RenderShadow(float x, float y) { Shadow(x, y); }

void PUZZLE_PIECES::TurnOutlineQuarter()
{
    for (QOR::QORCUTVECTOR* n = Outline ? Outline->Next : nullptr; n; n = n->Next) {
        const float x = n->X;
        n->X = -n->Y;
        n->Y = x;
    }
}

void PUZZLE_PIECES::ChangeRot(float px, float py)
{
    if (Locked || !Sprite) return;
    PivotX = px;
    PivotY = py;
    TurnProgress = 0.001f;
    TurnStartX = Sprite->Pos.x;
    TurnStartY = Sprite->Pos.y;
    TurnOutlineQuarter();
}

void PUZZLE_PIECES::Rotation()
{
    if (!Sprite || TurnProgress <= 0) return;
    const float a = TurnProgress * 1.5708f;
    const float dx = TurnStartX - PivotX, dy = TurnStartY - PivotY;
    if (a < 1.570796f) {
        Sprite->Angle = Quarter * 1.5708f + a;
        const float c = std::cos(a), s = std::sin(a);
        Sprite->Pos.x = PivotX + dx * c - dy * s;
        Sprite->Pos.y = PivotY + dx * s + dy * c;
    } else {
        Quarter = (Quarter + 1) % 4;
        Sprite->Angle = Quarter * 1.5708f;
        Sprite->Pos.x = PivotX - dy;
        Sprite->Pos.y = PivotY + dx;
        TurnProgress = 0;
    }
    // The destination follows the turning piece: a turn stops any flight.
    Dest = ZRM::iPOINT(static_cast<int32_t>(Sprite->Pos.x), static_cast<int32_t>(Sprite->Pos.y));
}

void PUZZLE_PIECES::RotationPoint()
{
    std::printf("rottata= %d\n", Quarter);
    for (int i = 0; i < Quarter; ++i) {
        std::printf("i= %d\n", i);
        TurnOutlineQuarter();
    }
}

void PUZZLE_PIECES::Move(float dx, float dy)
{
    if (Sprite) {
        Sprite->Pos.x += dx;
        Sprite->Pos.y += dy;
    }
    Dest.x += static_cast<int32_t>(dx);
    Dest.y += static_cast<int32_t>(dy);
    PivotX += dx;
    PivotY += dy;
    TurnStartX += dx;
    TurnStartY += dy;
}

void PUZZLE_PIECES::SetDestPoint(ZRM::iPOINT p)
{
    Dest = p;
    if (Sprite)
        Velocity = ZRM::iPOINT(static_cast<int32_t>(p.x - Sprite->Pos.x), static_cast<int32_t>(p.y - Sprite->Pos.y));
}

void PUZZLE_PIECES::SetPos(int x, int y)
{
    if (!Sprite) return;
    Sprite->Pos = ZRM::fPOINT(static_cast<float>(x), static_cast<float>(y));
    Dest = ZRM::iPOINT(static_cast<int32_t>(Sprite->Pos.x), static_cast<int32_t>(Sprite->Pos.y));
}

void PUZZLE_PIECES::GetPos(float* x, float* y) const
{
    *x = Sprite ? Sprite->Pos.x : 0.0f;
    *y = Sprite ? Sprite->Pos.y : 0.0f;
}

int32_t PUZZLE_PIECES::GetPosX() const { return Sprite ? static_cast<int32_t>(Sprite->Pos.x) : 0; }
int32_t PUZZLE_PIECES::GetPosY() const { return Sprite ? static_cast<int32_t>(Sprite->Pos.y) : 0; }

bool PUZZLE_PIECES::PieceInFrame(int x1, int y1, int x2, int y2) const
{
    if (Alpha != 1.0f || !Sprite) return false;
    const float x = Sprite->Pos.x, y = Sprite->Pos.y;
    const int lx = x1 < x2 ? x1 : x2, hx = x1 < x2 ? x2 : x1;
    const int ly = y1 < y2 ? y1 : y2, hy = y1 < y2 ? y2 : y1;
    return x > lx && x < hx && y > ly && y < hy;
}

} // namespace GAME
