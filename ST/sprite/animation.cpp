// A sprite over a grid of equal frames that steps through them at a fixed rate.
#include "ST/base/globals.h"
#include "ST/shell/shell.h"
#include "ST/sprite/sprite.h"

namespace QOR {

JANIMATION::JANIMATION(char const* file, int cols, int rows, int frames, float rate)
    : JSPRITE(file, 0), Cols(cols > 0 ? cols : 1), Rows(rows > 0 ? rows : 1),
      Frames(frames > 0 ? frames : 1), Rate(rate), Time(0), Frame(1)
{
    const int fw = ImageSize.x / Cols, fh = ImageSize.y / Rows;
    SetSizePix(fw, fh);
    HotSpot = ZRM::iPOINT(fw / 2, fh / 2);
    SetFrame(1);
}

void JANIMATION::SetFrame(int n)
{
    int i = (n - 1) % Frames;
    if (i < 0) i += Frames;
    Frame = i + 1;
    const float du = 1.0f / Cols, dv = 1.0f / Rows;
    const int c = i % Cols, r = i / Cols;
    SetTexelCoord(c * du, r * dv, (c + 1) * du, (r + 1) * dv);
}

int JANIMATION::Update(int, float dt)
{
    if (dt == 0 && Game) dt = Game->GetDt();
    Time += dt;
    SetFrame(1 + static_cast<int>(Time * Rate));
    return 0;
}

} // namespace QOR
