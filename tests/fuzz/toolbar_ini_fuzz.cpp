// The launcher's settings file as the launcher reads it: the line table, then the window's
// layout and the controls a mouse at the window's corners and the play zone reaches.
#include "launcher/form.h"
#include "launcher/settings.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    LAUNCHER::TOpt opt;
    std::string param;
    LAUNCHER::ReadSettings(text, opt, param);
    LAUNCHER::TForm1 form;
    form.FormCreate(opt, "/addons/");
    const int xs[] = {0, opt.play_regeon.Left, opt.play_regeon.Right, opt.client_size.X - 1, opt.chk1_pos.X};
    const int ys[] = {0, opt.play_regeon.Top, opt.play_regeon.Bottom, opt.client_size.Y - 1, opt.chk1_pos.Y};
    for (int x : xs)
        for (int y : ys) {
            form.MouseMove(x, y);
            form.CursorAt(x, y);
            if (form.HitTest(x, y) == LAUNCHER::FORM_HIT::CheckBox1) form.Click(x, y);
        }
    return 0;
}
