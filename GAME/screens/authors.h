// The credits screen of the settings menu (GAME::PUZZLE_AUTHORS): a picture, the studios,
// roles and names from strings.xml, and OK. The settings menu's dimming lies under it.
// Depends on the toolkit buttons, the settings globals and the shared fonts and sounds.
#pragma once

#include "ST/sprite/sprite.h"

class JBUTTONMAP4;

namespace GAME {

// Heights of the credits blocks above the window centre.
extern const int startText;
extern const int startTextVorkel;
extern const int startTextMennira;

class PUZZLE_AUTHORS : public JSPRITE {
public:
    JSPRITE* Picture;
    JBUTTONMAP4* ButtonOk;

    // Loads from the GUI pack, which the caller makes current.
    PUZZLE_AUTHORS();
    ~PUZZLE_AUTHORS() override;

    // RESULT_OK (OK or Enter, with the click sound), else 0.
    int Update(int, float) override;
    int Render(int) override;
    // The y of the programmers' names and of the manager's caption below them.
    int ProgrammersY() const;
    int ManagerY() const;
};

} // namespace GAME
