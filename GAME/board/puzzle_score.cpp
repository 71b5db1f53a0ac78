// The score counter: counts towards its target by the frame time.
#include "GAME/board/puzzle_score.h"

#include "GAME/settings/settings_globals.h"
#include "ST/base/globals.h"
#include "ST/font/font.h"
#include "ST/shell/shell.h"

namespace GAME {

PUZZLE_SCORE::PUZZLE_SCORE(QOR::JFONT* font) : Shown(0), Target(0), Font(font), Speed(0) {}

void PUZZLE_SCORE::SetScore(int value)
{
    if (value <= 0) return;
    Speed = (value - Shown) / 2;
    Target = value;
}

void PUZZLE_SCORE::Update()
{
    if (Shown > Target) Shown = static_cast<float>(Target);
    // NOTE: an overshoot is cut back to the target on the next frame.
    if (Shown != static_cast<float>(Target)) Shown += Speed * (Game ? Game->GetDt() : 0.0f);
}

void PUZZLE_SCORE::Render(int x, int y)
{
    if (!Font || !chTEXT_PUZZLE_SCORE_UP) return;
    Font->Align = 0;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"
    // The loader checks that this text reads one int at most.
    Font->Render(x, y, chTEXT_PUZZLE_SCORE_UP, static_cast<int>(Shown));
#pragma GCC diagnostic pop
}

} // namespace GAME
