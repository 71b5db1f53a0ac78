// The music and sound sliders and the pointer box that the settings menu and the in-game
// options both show: their frame's input and their drawing with captions on the left.
// Depends on the widgets, the font and the sound globals.
#pragma once

class JBUTTONCHK;
namespace QOR {
class JFONT;
class JSLIDER_E;
} // namespace QOR

namespace GAME::screens {

struct VOLUME_CONTROLS {
    QOR::JSLIDER_E* Music;
    QOR::JSLIDER_E* Sound;
    JBUTTONCHK* Cursor;
};

// The first of the three that reports a change, in that order: its value written out (a
// volume as 0..1; the sound slider plays ePuzzleSelection) and RESULT_MUSIC, RESULT_SOUND or
// RESULT_CURSOR; RESULT_NONE when none did.
int UpdateVolumeControls(const VOLUME_CONTROLS& c, float* musicVolume, float* soundVolume, bool* cursor);

// Each control with its caption in font, left-centred at x.
void RenderVolumeControls(const VOLUME_CONTROLS& c, QOR::JFONT* font, int x);

} // namespace GAME::screens
