// The floating preview's controls (GAME::FLUING_FRAME): three size buttons, a close button
// and dragging. The board draws the picture itself into the rectangle Pos, ShownW x ShownH
// that this widget keeps on screen, and acts on the codes its Update returns.
// Depends on the buttons, the input and the renderer's screen size (global qor).
#pragma once

#include <cstdint>

#include "ST/base/base.h"

class JBUTTONMAP4;
namespace QOR {
class ST_INPUT;
}

namespace GAME {

enum FLUING_RESULT {
    FLUING_FRAME_NONE = 0,    // the cursor is not over the preview
    FLUING_FRAME_X1 = 1,      // size 1 button clicked
    FLUING_FRAME_X2 = 2,
    FLUING_FRAME_X3 = 3,
    FLUING_FRAME_DRAG = 4,    // the preview is being dragged
    FLUING_FRAME_CLOSE = 5,   // close button clicked
    FLUING_FRAME_OVER = -3,   // the cursor is over the preview and nothing else happens
};

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"

// final: deleted through its own type, its destructor is not virtual.
class FLUING_FRAME final : public ZRM::STO {
public:
    QOR::ST_INPUT* Input;
    JBUTTONMAP4* ButtonX1;
    JBUTTONMAP4* ButtonX2;
    JBUTTONMAP4* ButtonX3;
    JBUTTONMAP4* ButtonClose;
    int32_t PictureW, PictureH;
    int32_t ShownW, ShownH;
    float SizeScale;   // 0.3, 0.6 or 0.9
    bool Dragging;
    // The highest the preview's top edge may go; 0 until KeepBelow.
    int32_t MinTop = 0;

    // The picture's texture size; the buttons come from chX1, chX2, chX3 and chX of the
    // current pack. The board then calls SetPos(50, 50) and SetSize(2).
    FLUING_FRAME(int pictureW, int pictureH);
    ~FLUING_FRAME();
    FLUING_FRAME(const FLUING_FRAME&) = delete;
    FLUING_FRAME& operator=(const FLUING_FRAME&) = delete;

    // Keeps the preview, the margin drawn around it and its close button, which is centred
    // on the top edge, below y.
    void KeepBelow(int y, int margin);
    void SetPos(int x, int y);
    void Move(int dx, int dy);
    // Size 1, 2 or 3: that size button greys, the others are enabled.
    void SetSize(int size);
    using ZRM::STO::SetSize;
    // Keeps the preview on screen and lays the buttons out along its top edge.
    void Repos();

    // One of FLUING_RESULT.
    int Update(int, float) override;
    // The four buttons only; returns 1.
    int Render(int) override;
    int Message(int) override { return 1; }
};

#pragma GCC diagnostic pop

} // namespace GAME
