// A simple message box with an OK button and no owner window.
#pragma once

namespace platform {
void ShowMessageBox(char const* caption, char const* text);
}
