// The launcher window's controls: layout from the settings, the play highlight, the check box
// with the side picture, the links and the close. Depends on the program routines in
// launcher.h for play and links.
#include "launcher/form.h"

#include "launcher/launcher.h"
#include "launcher/log.h"

#include <algorithm>

namespace LAUNCHER {

TForm1::TForm1()
{
    // The designed places; the settings move most of them.
    Loading_gif.Place(179, 160, 120, 15);
    Loading_gif.Visible = false;
    play_actv.Place(171, 204, 139, 52);
    play_actv.Visible = false;
    privacy.Place(12, 357, 73, 17);
    eula.Place(12, 271, 73, 17);
    cat.Place(296, 0, 178, 193);
    cat.Visible = false;
    Label1.Place(39, 169, 320, 13);
    CheckBox1.Place(20, 170, 13, 13);
}

namespace {
// Positions past this lie far outside any window; keeping them there leaves room for the
// sums the layout and the drawing make.
constexpr int kMaxCoord = 1 << 20;
TPoint At(TPoint p) { return {std::min(p.X, kMaxCoord), std::min(p.Y, kMaxCoord)}; }
TRect At(TRect r) { return {std::min(r.Left, kMaxCoord), std::min(r.Top, kMaxCoord), std::min(r.Right, kMaxCoord), std::min(r.Bottom, kMaxCoord)}; }
} // namespace

void TForm1::FormCreate(const TOpt& settings, const std::string& addons)
{
    TOpt opt = settings;
    opt.client_size = At(opt.client_size);
    opt.play_actv_pos = At(opt.play_actv_pos);
    opt.cat_pos = At(opt.cat_pos);
    opt.chk1_pos = At(opt.chk1_pos);
    opt.play_regeon = At(opt.play_regeon);
    opt.privacy_regeon = At(opt.privacy_regeon);
    opt.eula_regeon = At(opt.eula_regeon);
    ClientWidth = opt.client_size.X;
    ClientHeight = opt.client_size.Y;
    fon.Place(0, 0, ClientWidth, ClientHeight);
    fon.Picture = addons + "quillan_fon.bmp";
    play_actv.Picture = addons + "quillan_play_active.bmp";
    cat.Picture = addons + "quillan_cat.bmp";
    // play_actv takes its picture's size; cat keeps its designed size (the picture is drawn
    // at its own size inside it).
    if (Host) Host->PictureSize(play_actv.Picture, play_actv.Width, play_actv.Height);

    play_actv.Left = opt.play_actv_pos.X;
    play_actv.Top = opt.play_actv_pos.Y;
    cat.Left = opt.cat_pos.X;
    cat.Top = opt.cat_pos.Y;
    CheckBox1.Left = opt.chk1_pos.X;
    CheckBox1.Top = opt.chk1_pos.Y;

    CheckBox1.Visible = opt.chk1.X == 1;
    CheckBox1.Checked = opt.chk1.Y == 1;
    Label1.Visible = CheckBox1.Visible;
    Label1.Width = 320;
    Label1.Caption = opt.chk1_text;
    Label1.Height = Host ? Host->TextHeight(Label1.Caption, Label1.Width) : 13;
    Label1.Left = CheckBox1.Left + CheckBox1.Width + 5;
    Label1.Top = CheckBox1.Top - 1;

    privacy.Place(opt.privacy_regeon.Left, opt.privacy_regeon.Top, opt.privacy_regeon.Right - opt.privacy_regeon.Left,
                  opt.privacy_regeon.Bottom - opt.privacy_regeon.Top);
    eula.Place(opt.eula_regeon.Left, opt.eula_regeon.Top, opt.eula_regeon.Right - opt.eula_regeon.Left,
               opt.eula_regeon.Bottom - opt.eula_regeon.Top);

    Caption = opt.caption;
    PlayRegion = opt.play_regeon;
    PrivacyUrl = opt.privacy_url;
    EulaUrl = opt.eula_url;
}

FORM_HIT TForm1::HitTest(int x, int y) const
{
    // Topmost first: the check box is a window of its own above every picture and the label;
    // the pictures lie in the order they were made.
    if (CheckBox1.Contains(x, y)) return FORM_HIT::CheckBox1;
    if (Label1.Contains(x, y)) return FORM_HIT::Label1;
    if (cat.Contains(x, y)) return FORM_HIT::Cat;
    if (eula.Contains(x, y)) return FORM_HIT::Eula;
    if (privacy.Contains(x, y)) return FORM_HIT::Privacy;
    if (play_actv.Contains(x, y)) return FORM_HIT::PlayActv;
    if (Loading_gif.Contains(x, y)) return FORM_HIT::LoadingGif;
    return FORM_HIT::Fon;
}

FORM_CURSOR TForm1::CursorAt(int x, int y) const
{
    switch (HitTest(x, y)) {
    case FORM_HIT::PlayActv:
    case FORM_HIT::Privacy:
    case FORM_HIT::Eula:
        return FORM_CURSOR::Hand;
    case FORM_HIT::LoadingGif:
        return FORM_CURSOR::AppStart;
    default:
        return Busy ? FORM_CURSOR::AppStart : FORM_CURSOR::Arrow;
    }
}

void TForm1::MouseMove(int x, int y)
{
    if (HitTest(x, y) == FORM_HIT::Fon) fonMouseMove(x, y);
}

void TForm1::Click(int x, int y)
{
    switch (HitTest(x, y)) {
    case FORM_HIT::CheckBox1:
        CheckBox1.Checked = !CheckBox1.Checked;
        CheckBox1Click();
        break;
    case FORM_HIT::PlayActv:
        play_actvClick();
        break;
    case FORM_HIT::Eula:
        eulaClick();
        break;
    case FORM_HIT::Privacy:
        privacyClick();
        break;
    default:
        break;
    }
}

void TForm1::fonMouseMove(int x, int y)
{
    if (Loading_gif.Visible) return;
    // Edges belong to the zone.
    play_actv.Visible = x >= PlayRegion.Left && x <= PlayRegion.Right && y >= PlayRegion.Top && y <= PlayRegion.Bottom;
}

void TForm1::CheckBox1Click() { cat.Visible = !CheckBox1.Checked; }

void TForm1::play_actvClick() { StartPlay(*this); }

void TForm1::eulaClick() { OpenLink(EulaUrl); }

void TForm1::privacyClick() { OpenLink(PrivacyUrl); }

void TForm1::FormClose()
{
    if (!LogEnabled) return;
    LogLine(": Close.");
    LogClose();
}

} // namespace LAUNCHER
