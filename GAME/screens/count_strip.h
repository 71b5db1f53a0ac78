// The strip at the bottom of the piece-count screen (PUZZLE_IMG_HCANGE_SCREEN): pieces along
// the picture's shorter side (3 to 15), distortion of the cut lines (0 to 100 %), whether
// pieces may be turned, OK and Cancel. The owner re-cuts the preview above it on
// RESULT_CHANGED and reads the choice through the getters.
// Depends on the toolkit (buttons, sliders), the settings globals and the shared fonts.
#pragma once

class JSPRITE;
class JBUTTONCHK;
class JBUTTONMAP4;
namespace QOR {
class JSLIDER_E;
}

class PUZZLE_IMG_HCANGE_SCREEN {
public:
    JSPRITE* Panel;
    QOR::JSLIDER_E* CountSlider;
    QOR::JSLIDER_E* DistortSlider;
    JBUTTONCHK* RotationBox;
    JBUTTONMAP4* ButtonOk;
    JBUTTONMAP4* ButtonCancel;
    JSPRITE* RotationLabel;

    // Loads from the GUI pack (made current and cleared here) and lays the strip out.
    PUZZLE_IMG_HCANGE_SCREEN();
    ~PUZZLE_IMG_HCANGE_SCREEN();
    PUZZLE_IMG_HCANGE_SCREEN(const PUZZLE_IMG_HCANGE_SCREEN&) = delete;
    PUZZLE_IMG_HCANGE_SCREEN& operator=(const PUZZLE_IMG_HCANGE_SCREEN&) = delete;

    // RESULT_OK (OK or Enter), RESULT_CANCEL (Cancel or Escape), RESULT_CHANGED (a slider or
    // the rotation box changed) or RESULT_NONE.
    int Update();
    // distort and pieces are the preview board's actual values, shown in the captions.
    void Render(int distort, int pieces);
    // Lays the strip out for the current logical screen size.
    void Reset();

    int GetCount();
    int GetDistort();
    bool GetRotAccept();
    // NOTE: the panel's height, despite the name: the owner subtracts it from the screen
    // height to fit the preview above the strip.
    int GetWidth();
    // How far above a slider's centre line its caption's middle is drawn.
    float CaptionLift();
};
