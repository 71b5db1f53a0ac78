// GAME::LOADING_SCREEN: what the main thread draws while the loader thread works. First up
// to two splash logos of the edition (2 seconds each, a click skips one), then the menu
// background with the loading picture, the progress in per cent and an optional bottom
// line. The loader writes Percent and reads Time only while holding cs.
// Depends on sprites, the loading font, the shell (screen centre, input) and the timer.
#pragma once

#include "ST/base/base.h"

class JSPRITE;
namespace QOR {
class ST_TIMER;
}

namespace GAME {

// Seconds each logo shows.
inline constexpr float kLogoSeconds = 2.0f;

class LOADING_SCREEN final : public ZRM::ST {
public:
    float Time;              // seconds of logos left
    QOR::ST_TIMER* Timer;    // owned; no step limit
    JSPRITE* Splash2;        // owned, may be null
    JSPRITE* Splash1;        // owned, may be null
    JSPRITE* LoadPicture;    // owned
    JSPRITE* Background;     // owned
    int Percent;             // 0..100, written by the loader

    // Built by the loader inside cs with no current pack.
    LOADING_SCREEN();
    // NOTE: not virtual; the loader deletes the screen through its own type (final).
    ~LOADING_SCREEN();
    LOADING_SCREEN(const LOADING_SCREEN&) = delete;
    LOADING_SCREEN& operator=(const LOADING_SCREEN&) = delete;

    // Advances the logo time; a click during a logo takes 2 seconds off. Returns 0.
    int Update(int, float) override;
    // A logo, or the progress view once the logo time is over. Returns 1.
    int Render(int) override;
};

} // namespace GAME
