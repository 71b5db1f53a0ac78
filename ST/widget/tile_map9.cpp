// Layout and drawing of the nine-part frame.
#include "ST/widget/tile_map9.h"

#include <algorithm>

#include "ST/sprite/sprite.h"

namespace GAME {

namespace {
int T(float v) { return static_cast<int>(v); }
void Place(JSPRITE* s, int x, int y) { s->SetPos(x, y); }
} // namespace

JTILE_MAP_9::JTILE_MAP_9(char const* topLeft, char const* top, char const* topRight, char const* left,
                         char const* centre, char const* right, char const* bottomLeft, char const* bottom,
                         char const* bottomRight)
{
    Pos = ZRM::fPOINT(0, 0);
    Angle = 0;
    Scale = ZRM::fPOINT(1, 1);
    TopLeft = new JSPRITE(topLeft, 0);
    Top = new JSPRITE(top, 0);
    TopRight = new JSPRITE(topRight, 0);
    Left = new JSPRITE(left, 0);
    Centre = new JSPRITE(centre, 0);
    Right = new JSPRITE(right, 0);
    BottomLeft = new JSPRITE(bottomLeft, 0);
    Bottom = new JSPRITE(bottom, 0);
    BottomRight = new JSPRITE(bottomRight, 0);
}

JTILE_MAP_9::~JTILE_MAP_9()
{
    for (JSPRITE* s : {TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight}) delete s;
}

int JTILE_MAP_9::Render(int)
{
    for (JSPRITE* s : {BottomLeft, Bottom, BottomRight, TopLeft, Top, TopRight, Left, Centre, Right})
        if (s->GetTexture()) s->Render(0);
    return 0;
}

void JTILE_MAP_9::SetPos(int x, int y)
{
    Pos = ZRM::fPOINT(static_cast<float>(x), static_cast<float>(y));
    Place(Centre, x, y);
    int e = T(Centre->Width() / 2), g = T(Centre->Height() / 2);
    int L = x - T(TopLeft->Width() / 2 + e), Tp = y - T(TopLeft->Height() / 2 + g);
    Place(TopLeft, L, Tp);
    Place(Top, x, Tp);
    int R = x + T(e + TopRight->Width() / 2);
    Place(TopRight, R, Tp);
    Place(Left, L, y);
    Place(Right, R, y);
    int B = y + T(g + BottomLeft->Height() / 2);
    Place(BottomLeft, L, B);
    Place(Bottom, x, B);
    Place(BottomRight, R, B);

    // Centre the outer box even when the corner pictures differ in size.
    int left = T(L - TopLeft->Width() / 2), right = T(R + BottomRight->Width() / 2);
    int top = T(Tp - TopLeft->Height() / 2), bottom = T(B + BottomRight->Height() / 2);
    int dx = T(x - (left + right) / 2), dy = T(y - (top + bottom) / 2);
    for (JSPRITE* s : {TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight})
        Place(s, T(s->Pos.x) + dx, T(s->Pos.y) + dy);
}

void JTILE_MAP_9::SetSizePix(int w, int h)
{
    w = std::max(w, T(TopLeft->Width() + BottomRight->Width()));
    h = std::max(h, T(TopLeft->Height() + BottomRight->Height()));
    int left = T(TopLeft->Pos.x - TopLeft->Width() / 2), top = T(TopLeft->Pos.y - TopLeft->Height() / 2);
    int right = left + w, bottom = top + h;

    Place(BottomRight, T(right - BottomRight->Width() / 2), T(bottom - BottomRight->Height() / 2));
    Place(TopRight, T(BottomRight->Pos.x), T(TopLeft->Pos.y));
    Place(BottomLeft, T(TopLeft->Pos.x), T(BottomRight->Pos.y));

    int iw = T(right - TopRight->Width() - (left + TopLeft->Width()));
    int ih = T(bottom - BottomLeft->Height() - (top + TopLeft->Height()));

    Centre->SetSizePix(iw, ih);
    Centre->CalculateHotSpot(QOR::JENUM::HOT_SPOT_CENTER);
    Centre->StreckenTexelz();
    Place(Centre, T((left + TopLeft->Width() + right - TopRight->Width()) / 2),
          T((top + TopLeft->Height() + bottom - BottomLeft->Height()) / 2));

    for (JSPRITE* s : {Top, Bottom}) {
        s->SetSizePix(iw, T(s->Height()));
        s->CalculateHotSpot(QOR::JENUM::HOT_SPOT_CENTER);
        s->StreckenTexelz();
    }
    Place(Top, T(Pos.x), T(TopLeft->Pos.y));
    Place(Bottom, T(Pos.x), T(BottomLeft->Pos.y));
    for (JSPRITE* s : {Left, Right}) {
        s->SetSizePix(T(s->Width()), ih);
        s->CalculateHotSpot(QOR::JENUM::HOT_SPOT_CENTER);
        s->StreckenTexelz();
    }
    Place(Left, T(TopLeft->Pos.x), T(Pos.y));
    Place(Right, T(BottomRight->Pos.x), T(Pos.y));

    // Keep bilinear filtering off the opposite edge at the seams.
    for (JSPRITE* s : {TopLeft, Top, TopRight, Left, Right, BottomLeft, Bottom, BottomRight}) s->CompressTexture();
    SetPos(T(Pos.x), T(Pos.y));
}

void JTILE_MAP_9::DisableSprite(int code)
{
    JSPRITE* part = nullptr;
    switch (code) {
    case 11: part = TopLeft; break;
    case 12: part = Top; break;
    case 13: part = TopRight; break;
    case 21: part = Left; break;
    case 22: part = Centre; break;
    case 23: part = Right; break;
    case 31: part = BottomLeft; break;
    case 32: part = Bottom; break;
    case 33: part = BottomRight; break;
    default: return;
    }
    part->Release();
}

} // namespace GAME
