// The list of puzzles the player has finished (GAME::SCORE_BOARD), opened by the main menu's
// results button: three rows at a time with a scroll bar, each (GAME::ITEM_SCORE) with its
// place, the picture's thumbnail on a white plate, the score, the piece count and the play
// time. The hub reads the progress file and adds one row per finished game.
// Depends on the toolkit, the renderer (thumbnails from the preview pack), the settings
// globals, the shared fonts, sprites and sounds and the result record.
#pragma once

#include <cstdint>
#include <vector>

#include "GAME/records/records.h"
#include "ST/sprite/sprite.h"

class JBUTTONMAP4;
class JVSLIDER_E;
namespace QOR {
class JFONT;
}

namespace GAME {

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"

// final: deleted through its own type, its destructor is not virtual.
class ITEM_SCORE final : public ZRM::STO {
public:
    JSPRITE* Picture;   // owns the thumbnail texture
    REG* Reg;
    QOR::JFONT* Font;   // borrowed
    int Number;         // the place shown, from 1

    // Takes the texture and the record; the picture is fitted into a 130-pixel square.
    ITEM_SCORE(uint32_t texture, REG* reg, QOR::JFONT* font);
    ~ITEM_SCORE();
    ITEM_SCORE(const ITEM_SCORE&) = delete;
    ITEM_SCORE& operator=(const ITEM_SCORE&) = delete;

    // Draws the row centred on height y.
    int Render(int y) override;
};

#pragma GCC diagnostic pop

class SCORE_BOARD : public JSPRITE {
public:
    QOR::JFONT* Font;   // borrowed row font
    JVSLIDER_E* Slider;
    JBUTTONMAP4* OkButton;
    JSPRITE* Header;
    int FirstRow;
    std::vector<ITEM_SCORE*> Items;

    // The caller makes the GUI pack current.
    explicit SCORE_BOARD(QOR::JFONT* font);
    ~SCORE_BOARD() override;

    // Appends a row; takes reg.
    void AddScoreItem(REG* reg, char const* face);
    // The thumbnail face from the preview pack; the renderer's default texture when it
    // fails. The caller owns a loaded texture.
    uint32_t LoadTexture(char const* face);
    // RESULT_CANCEL (OK or Enter, with the click sound) or RESULT_NONE.
    int Update(int, float) override;
    int Render(int) override;
};

} // namespace GAME
