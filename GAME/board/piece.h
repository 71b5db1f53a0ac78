// One jigsaw piece on the board (GAME::PUZZLE_PIECES): its place in the grid, its sprite over
// the piece texture the cutter made, its outline for hit tests, and the small animations the
// board drives each frame: fly-in, lift with shadow, quarter turn about a pivot, fade, glow.
// The board owns every piece and reads and writes its fields directly.
// Depends on the sprite, the pixel tools' outline node and the shell (frame time, random
// generator, frame clock through the global Game).
#pragma once

#include <cstdint>

#include "ST/base/base.h"
#include "ST/pixel/pixel.h"

class JSPRITE;

namespace QOR {
class ST_RANDOM;
}

namespace GAME {

// The game's random generator (the shell's); a private one when no shell exists (tools).
QOR::ST_RANDOM& GameRandom();

struct PIECE_OPT {
    uint32_t Texture;       // the cut piece texture; the piece takes it over
    ZRM::iPOINT Cell;       // x = column, y = row
    ZRM::iPOINT Dest;       // scatter point to fly to
    ZRM::iPOINT CellSize;   // nominal cell width and height
    ZRM::iPOINT Start;      // where the piece is first shown
    int32_t Quarter;        // initial clockwise quarter turns, 0..3
    bool Border;            // on the picture border

    PIECE_OPT() {}
};

class PUZZLE_PIECES {
public:
    int32_t Row = 0;
    int32_t Col = 0;
    ZRM::iPOINT CellSize{0, 0};
    int32_t Quarter = 0;
    int32_t Group = 0;
    bool Selected = false;
    bool Border = false;
    bool Highlight = false;
    int32_t InPocket = 0;
    float Lift = 0;
    int32_t LiftDir = 0;
    float TurnProgress = 0;
    QOR::QORCUTVECTOR* Outline = nullptr;   // sentinel; 24 nodes relative to the piece centre
    bool HintMark = false;
    float Alpha = 0;
    float PivotX = 0;
    float PivotY = 0;
    float TurnStartX = 0;
    float TurnStartY = 0;
    ZRM::iPOINT Velocity{0, 0};             // pixels per second toward Dest, per axis
    bool Locked = false;
    ZRM::iPOINT Dest{0, 0};
    JSPRITE* Sprite = nullptr;              // position = piece centre, angle = drawn rotation

    PUZZLE_PIECES() {}
    ~PUZZLE_PIECES();
    PUZZLE_PIECES(const PUZZLE_PIECES&) = delete;
    PUZZLE_PIECES& operator=(const PUZZLE_PIECES&) = delete;

    // Attaches the outline chain (before InitPiece); the piece owns it from now on.
    void SetPoints(QOR::QORCUTVECTOR* outline) { Outline = outline; }
    void InitPiece(PIECE_OPT opt);

    // One frame of animation; fadeOut is the board's border-only mode.
    void Update(bool fadeOut);
    void Render();
    // Drawn at (x, y) with its glow; the stored position is unchanged (the pocket view).
    void Render(float x, float y);
    void RenderHelp(float k);
    void RenderShadow();
    void RenderShadow(float x, float y);

    // Starts a clockwise quarter turn about (px, py); nothing on a locked piece.
    void ChangeRot(float px, float py);
    void Rotation();
    // Turns the outline by Quarter quarter turns (after a saved puzzle was cut again).
    void RotationPoint();

    void Move(float dx, float dy);
    void SetDestPoint(ZRM::iPOINT p);
    void SetPos(int x, int y);
    void GetPos(float* x, float* y) const;
    int32_t GetPosX() const;
    int32_t GetPosY() const;
    // True when fully opaque and the centre lies strictly inside the rectangle of the corners.
    bool PieceInFrame(int x1, int y1, int x2, int y2) const;

private:
    void Draw(float x, float y);
    void Glow(float k, float x, float y);
    void Shadow(float x, float y);
    void TurnOutlineQuarter();
};

} // namespace GAME
