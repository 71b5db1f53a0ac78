// The yes-or-no boxes: PUZZLE_SAVE_QUEST (save the puzzle before leaving it?),
// PUZZLE_QUIT_QUEST (exit the game?) and PUZZLE_MESSAGE_RESOLUTION (go on with a puzzle saved
// at another video mode?), PUZZLE_MESSAGE_BOX, which tells the player something went wrong
// and has only OK, and the placing rule of OK and Cancel on a modal window. Each stands at the screen centre on the small window and only
// reports the answer as a SCREEN_RESULT; the owner acts on it and deletes the box. The
// creator makes the GUI pack current around the construction.
// Depends on the sprite, the buttons, the input, the fonts, the click sound, the shell's
// screen centre and the settings globals.
#pragma once

#include <string>

#include "ST/sprite/sprite.h"

class JBUTTONMAP4;
class BUTTONACT;

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"

// The shape the save and the exit question share: logo, text, OK and Cancel.
class PUZZLE_QUESTION : public JSPRITE {
public:
    JSPRITE* Logo;
    JBUTTONMAP4* OkButton;
    JBUTTONMAP4* CancelButton;
    char const* const* Question;   // the settings text asked, read at each draw

    ~PUZZLE_QUESTION() override;
    PUZZLE_QUESTION(PUZZLE_QUESTION const&) = delete;
    PUZZLE_QUESTION& operator=(PUZZLE_QUESTION const&) = delete;

    // RESULT_OK on an OK click or Enter pressed this frame, RESULT_CANCEL on a Cancel click or
    // Escape pressed this frame (OK first), else RESULT_NONE.
    int Update(int, float) override;
    int Render(int) override;
    int Message(int) override { return 1; }
    void Reset();

protected:
    PUZZLE_QUESTION(char const* logo, char* const* question);
};

class PUZZLE_SAVE_QUEST final : public PUZZLE_QUESTION {
public:
    PUZZLE_SAVE_QUEST();
};

class PUZZLE_QUIT_QUEST final : public PUZZLE_QUESTION {
public:
    PUZZLE_QUIT_QUEST();
};

class PUZZLE_MESSAGE_RESOLUTION final : public JSPRITE {
public:
    BUTTONACT* OkButton;
    BUTTONACT* CancelButton;

    PUZZLE_MESSAGE_RESOLUTION();
    ~PUZZLE_MESSAGE_RESOLUTION() override;
    PUZZLE_MESSAGE_RESOLUTION(PUZZLE_MESSAGE_RESOLUTION const&) = delete;
    PUZZLE_MESSAGE_RESOLUTION& operator=(PUZZLE_MESSAGE_RESOLUTION const&) = delete;

    // RESULT_CANCEL on a Cancel click (tested first), RESULT_OK on an OK click; no keys.
    int Update();
    void Render();
    void Reset();
    using JSPRITE::Render;
    using JSPRITE::Update;
};

// What the player is told when something the game needs fails (UTF-8, lines split by '\n').
namespace GAME::notices {
inline constexpr char kGameNotSaved[] = "Не удалось сохранить игру.\nПрежнее сохранение цело,\nигра продолжается.";
inline constexpr char kSettingsNotSaved[] = "Не удалось сохранить\nнастройки игрока.";
inline constexpr char kPictureNotOpened[] = "Не удалось открыть картинку.";
} // namespace GAME::notices

// A told failure: the text on the small window, OK below it. Modal like the questions; the
// owner deletes it when it answers.
class PUZZLE_MESSAGE_BOX final : public JSPRITE {
public:
    JBUTTONMAP4* OkButton;
    std::string Text;

    explicit PUZZLE_MESSAGE_BOX(char const* text);
    ~PUZZLE_MESSAGE_BOX() override;
    PUZZLE_MESSAGE_BOX(PUZZLE_MESSAGE_BOX const&) = delete;
    PUZZLE_MESSAGE_BOX& operator=(PUZZLE_MESSAGE_BOX const&) = delete;

    // RESULT_OK on an OK click, or Enter or Escape pressed this frame; else RESULT_NONE.
    int Update(int, float) override;
    int Render(int) override;
    int Message(int) override { return 1; }
    void Reset();
};

#pragma GCC diagnostic pop

namespace GAME {

// OK and Cancel of a modal window h high centred on (cx, cy): an eighth of a strip is half a
// button, so they meet at the centre line, a quarter of a button above the bottom edge.
void PlaceOkCancel(JSPRITE* ok, JSPRITE* cancel, float cx, float cy, float h);

} // namespace GAME
