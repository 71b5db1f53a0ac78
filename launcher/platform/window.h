// The launcher's window on SDL2 (SDL_Renderer, SDL2_image for the pictures, SDL2_ttf for the
// label): the only part of the launcher that sees SDL. It shows a TForm1 and feeds it the
// mouse; this header holds no SDL type.
#pragma once

#include "launcher/form.h"
#include "launcher/settings.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace LAUNCHER::platform {

class LAUNCHER_WINDOW : public FORM_HOST {
public:
    LAUNCHER_WINDOW();
    ~LAUNCHER_WINDOW() override;
    LAUNCHER_WINDOW(const LAUNCHER_WINDOW&) = delete;
    LAUNCHER_WINDOW& operator=(const LAUNCHER_WINDOW&) = delete;

    // Opens the window for form (client size, caption, icon from the settings; app_dir ends
    // in '/') and lays the form out. False when no window can be made.
    bool Open(TForm1& form, const TOpt& opt, const std::string& app_dir);
    // Handles pending events and draws one frame; false once the form is closing.
    bool Frame();
    // Draws one frame and reads it back as 0xAARRGGBB rows; also saved as a PNG when png_path
    // is not empty.
    bool Capture(std::vector<uint32_t>& pixels, int& w, int& h, const std::string& png_path);
    void Close();

    bool PictureSize(const std::string& path, int& w, int& h) override;
    int TextHeight(const std::string& text, int width) override;
    void ProcessMessages() override;

    struct Impl;

private:
    std::unique_ptr<Impl> impl;
};

// Shows the form until it closes, then calls its FormClose.
void RunForm(TForm1& form, const TOpt& opt, const std::string& app_dir);
// The open window's Frame; true when no window is open, false once it is closing.
bool PumpMessages();

} // namespace LAUNCHER::platform
