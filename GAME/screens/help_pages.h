// The help pages shown over the play screen (FAQ_SCREEN): how to move (and turn) pieces,
// shown 3 seconds into a game (and no mouse button held) so that the board is seen first, and
// how the pocket works, shown at once when the board asks. The hub reads Visible: a page not
// yet shown takes no clicks and lets the frame go on to the board.
// Depends on the toolkit buttons, the settings globals and the shared fonts and sounds.
#pragma once

#include "ST/sprite/sprite.h"

class JBUTTONMAP4;

enum FAQ_TYPE {
    FAQ_MOUSE_ROTATION = 0,
    FAQ_MOUSE = 1,
    FAQ_POCKET = 2,
};

class FAQ_SCREEN : public JSPRITE {
public:
    bool Visible;
    float Timer;   // seconds since construction (the pocket page starts at 5)
    int Type;
    JSPRITE* Picture;
    JSPRITE* Picture2;   // FAQ_MOUSE_ROTATION only
    JBUTTONMAP4* ButtonOk;

    // The caller makes the GUI pack current around the call.
    explicit FAQ_SCREEN(int type);
    ~FAQ_SCREEN() override;

    // RESULT_OK when the page is to close (OK once shown, Enter shown or not yet), else
    // RESULT_NONE.
    int Update(int, float) override;
    int Render(int) override;
};
