// Message box on SDL; works before the video subsystem is started.
#include "ST/platform/message_box.h"

#include <SDL.h>

namespace platform {

void ShowMessageBox(char const* caption, char const* text)
{
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, caption, text, nullptr);
}

} // namespace platform
