// The launcher window's controls and their events, without a window: positions, what is
// shown, the check box and which control a click or a move reaches. The platform layer draws
// this state and feeds it the mouse; the window itself lives in launcher/platform/.
#pragma once

#include "launcher/settings.h"

#include <string>

namespace LAUNCHER {

// What the form needs from the window that shows it.
class FORM_HOST {
public:
    virtual ~FORM_HOST() = default;
    // Size of a picture file; false when it cannot be read.
    virtual bool PictureSize(const std::string& path, int& w, int& h) = 0;
    // Height of the label text word-wrapped to width.
    virtual int TextHeight(const std::string& text, int width) = 0;
    // Handles what is pending and shows the form as it is now.
    virtual void ProcessMessages() = 0;
};

struct TControl {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    bool Visible = true;
    void Place(int left, int top, int width, int height)
    {
        Left = left;
        Top = top;
        Width = width;
        Height = height;
    }
    bool Contains(int x, int y) const
    {
        return Visible && x >= Left && y >= Top && x < static_cast<long long>(Left) + Width &&
               y < static_cast<long long>(Top) + Height;
    }
};

struct TImage : TControl {
    std::string Picture;
};

struct TLabel : TControl {
    std::string Caption;
};

struct TCheckBox : TControl {
    bool Checked = false;
};

enum class FORM_CURSOR { Arrow, Hand, AppStart };

// Which control a click at a point reaches (the topmost visible one there).
enum class FORM_HIT { Fon, PlayActv, Privacy, Eula, Cat, Label1, CheckBox1, LoadingGif };

class TForm1 {
public:
    FORM_HOST* Host = nullptr;
    std::string Caption = "Tovrina";
    int ClientWidth = 478;
    int ClientHeight = 288;
    TImage fon;
    TImage Loading_gif;
    TImage play_actv;
    TImage privacy;
    TImage eula;
    TImage cat;
    TLabel Label1;
    TCheckBox CheckBox1;
    // The busy-with-start cursor over the whole window once play is pressed.
    bool Busy = false;
    // Set when the window is to close (after play or by the user).
    bool Closing = false;

    TForm1();
    // Lays the controls out from the settings; addons is the pictures' folder ending in '/'.
    void FormCreate(const TOpt& settings, const std::string& addons);

    FORM_HIT HitTest(int x, int y) const;
    FORM_CURSOR CursorAt(int x, int y) const;
    // A mouse move or a left click in client coordinates, sent to the control under it.
    void MouseMove(int x, int y);
    void Click(int x, int y);

    void fonMouseMove(int x, int y);
    void CheckBox1Click();
    void play_actvClick();
    void eulaClick();
    void privacyClick();
    void FormClose();

private:
    TRect PlayRegion;
    std::string PrivacyUrl;
    std::string EulaUrl;
};

} // namespace LAUNCHER
