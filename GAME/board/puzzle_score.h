// The play screen's score counter (GAME::PUZZLE_SCORE): the number shown counts up to a new
// score in about two seconds of frame time.
// Depends on the font (borrowed), the shell's frame time and the score text format.
#pragma once

#include <cstdint>

namespace QOR {
class JFONT;
}

namespace GAME {

class PUZZLE_SCORE {
public:
    float Shown;          // the value on display
    int32_t Target;       // the score to reach
    QOR::JFONT* Font;     // borrowed
    float Speed;          // points per second

    explicit PUZZLE_SCORE(QOR::JFONT* font);

    // A score above 0 becomes the target, reached in about two seconds; others are ignored.
    void SetScore(int value);
    // Once per frame.
    void Update();
    // chTEXT_PUZZLE_SCORE_UP with the shown value, centred on the point.
    void Render(int x, int y);
};

} // namespace GAME
