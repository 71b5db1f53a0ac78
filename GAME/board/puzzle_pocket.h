// The pocket (PUZZLE_POCKET): a panel that slides open from the screen's top-left corner to
// park pieces in. The pieces stay board pieces with their InPocket flag; the panel draws
// itself, slides by the frame time and tells whether the cursor is over it.
// Depends on the sprites and buttons, the shell (frame time, input), the renderer's screen
// size (global qor), the shared shadow sprite and the pocket sounds.
#pragma once

#include <cstdint>

class JSPRITE;
class JBUTTONMAP4;

enum POCKET_RESULT {
    POCKET_NONE = 0,
    POCKET_CLICKED = 1,   // the button was clicked this frame
    POCKET_HELD = -2,     // the button is pressed and held inside
};

class PUZZLE_POCKET {
public:
    JSPRITE* Corner;     // chPOCKETFIX, hot spot top-left
    JSPRITE* EdgeW;      // chPOCKETTILEW, OpenX wide, hot spot top-right, tiled
    JSPRITE* EdgeH;      // chPOCKETTILEH, OpenY high, hot spot bottom-left, tiled
    JSPRITE* Fill;       // chPOCKETTILEWH, OpenX x OpenY, hot spot bottom-right, tiled
    JBUTTONMAP4* Button; // chBTNPOCKET
    float SlideX, SlideY;   // where the four panel sprites are drawn: (20, 20) closed, (OpenX, OpenY) open
    int32_t Width, Height;  // 0.6 of the screen
    int32_t OpenX, OpenY;   // Width and Height less the corner tile
    bool Open;
    int32_t SlideDir;       // +1 opening, -1 closing, 0 still

    // Loads the pictures from the pocket pack and lays the pocket out, closed.
    PUZZLE_POCKET();
    ~PUZZLE_POCKET();
    PUZZLE_POCKET(const PUZZLE_POCKET&) = delete;
    PUZZLE_POCKET& operator=(const PUZZLE_POCKET&) = delete;

    // One of POCKET_RESULT; a click opens or closes (also halfway through a slide).
    int Update();
    // The slide of one frame without the button: for frames in which the button takes no clicks.
    void Slide();
    // Starts closing (the button shows the closed pocket again); nothing when closed and still.
    void Close();
    // The panel with its shadow.
    void Render();
    void RenderButton();
    bool MouseInPocket();
    // Lays the pocket out again for the current screen and closes it at once.
    void Reset();

private:
    void StopAtTheEnd();
    void Advance();
};
