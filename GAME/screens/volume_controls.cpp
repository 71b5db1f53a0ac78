// The shared volume and pointer controls (see volume_controls.h).
#include "GAME/screens/volume_controls.h"

#include "GAME/settings/game_codes.h"
#include "GAME/settings/settings_globals.h"
#include "GAME/settings/shared_objects.h"
#include "ST/font/font.h"
#include "ST/sound/sound.h"
#include "ST/widget/widget.h"

namespace GAME::screens {

int UpdateVolumeControls(const VOLUME_CONTROLS& c, float* musicVolume, float* soundVolume, bool* cursor)
{
    if (c.Music->Update(0, 0)) {
        *musicVolume = c.Music->GetValue() / 100;
        return RESULT_MUSIC;
    }
    if (c.Sound->Update(0, 0)) {
        *soundVolume = c.Sound->GetValue() / 100;
        QOR::PlaySound(ePuzzleSelection);
        return RESULT_SOUND;
    }
    if (c.Cursor->Update(0, 0)) {
        *cursor = c.Cursor->GetState() != 0;
        return RESULT_CURSOR;
    }
    return RESULT_NONE;
}

void RenderVolumeControls(const VOLUME_CONTROLS& c, QOR::JFONT* font, int x)
{
    auto caption = [&](float cy, const char* text) {
        font->Align = QOR::JENUM::HOT_SPOT_LEFT_CENTER;
        font->Rende(x, static_cast<int>(cy), text);
    };
    caption(c.Music->PosY, chTEXT_SETTINGS_GAME_MUSIC);
    c.Music->Render(0);
    caption(c.Sound->PosY, chTEXT_SETTINGS_GAME_SOUND);
    c.Sound->Render(0);
    caption(c.Cursor->Pos.y, chTEXT_SETTINGS_GAME_CURSOR);
    c.Cursor->Render(0);
}

} // namespace GAME::screens
