// The tool bar at the bottom of the play screen (PLAY_PANEL): a panel picture with eight tool
// buttons that grow and rise as the pointer comes near, pushing their neighbours aside like a
// dock. Its update reports at most one tool code a frame (PLAY_PANEL_TOOL); the owner switches
// the board's tools and shows their state with PushButton and DropButton.
// Depends on the toolkit buttons, the settings globals (pictures, tips, packs) and the shared
// comix font for the tool tips.
#pragma once

#include "ST/widget/button.h"

namespace QOR {
class ST_INPUT;
}

enum PLAY_PANEL_TOOL {
    PLAY_PANEL_NONE = 0,
    PLAY_PANEL_ISO = 1,
    PLAY_PANEL_EXIT = 2,
    PLAY_PANEL_BORDER = 3,
    PLAY_PANEL_HELP = 4,
    PLAY_PANEL_FLY = 5,
    PLAY_PANEL_SORT = 6,
    PLAY_PANEL_MAG = 7,
    PLAY_PANEL_SETTINGS = 8,
    // The left button is held on a tool drawn in its normal look.
    PLAY_PANEL_HELD = -3,
};

class PLAY_PANEL : public JSPRITE {
public:
    BUTTONACT* ToolExit;
    BUTTONACT* ToolBorder;
    BUTTONACT* ToolIso;
    BUTTONACT* ToolHelp;
    BUTTONACT* ToolFly;
    BUTTONACT* ToolSort;
    BUTTONACT* ToolMag;
    BUTTONACT* ToolSettings;
    QOR::ST_INPUT* Input;   // borrowed
    bool Active;

    // The caller makes the level pack current; the constructor clears it when done.
    explicit PLAY_PANEL(char const* picture);
    ~PLAY_PANEL() override;

    // Returns a PLAY_PANEL_TOOL.
    int Update(int, float) override;
    int Render(int) override;
    // The tool tips; the owner calls it after the board's overlays.
    void PostRender();
    void SetPos(int x, int y);
    // Puts the tools back at their base spots around the panel's position.
    void Repos();
    // Shows the tool of code 1..7 switched on (its fourth frame); it still reports clicks.
    void PushButton(int code);
    // Shows the tool of code 1..7 switched off again.
    void DropButton(int code);
    void Activate() { Active = true; }
    void Deactivate() { Active = false; }

private:
    // The tool of a code 1..8, null for any other.
    BUTTONACT* ToolOf(int code);
};
