// The piece-count strip: result codes of the buttons and keys, one change a frame, the
// slider ranges, the panel height its owner subtracts, and its layout on 4:3, 16:10 and
// 16:9 screens.
#include <memory>

#include "GAME/screens/count_strip.h"
#include "GAME/settings/game_codes.h"
#include "ST/file/file.h"
#include "ST/widget/widget.h"
#include "screens_fixture.h"

namespace {

using screens_test::ScreensTest;

class CountStripTest : public ScreensTest {
protected:
    std::unique_ptr<PUZZLE_IMG_HCANGE_SCREEN> strip;

    void SetUp() override
    {
        ScreensTest::SetUp();
        if (IsSkipped()) return;
        strip = std::make_unique<PUZZLE_IMG_HCANGE_SCREEN>();
    }

    int Update() { return strip->Update(); }
    static int X(const JSPRITE* s) { return static_cast<int>(s->Pos.x); }
    static int Y(const JSPRITE* s) { return static_cast<int>(s->Pos.y); }
};

TEST_F(CountStripTest, StartsAtThreePiecesNoDistortionNoRotationWithThePackCleared)
{
    EXPECT_EQ(QOR::ifile.CurrentPack, nullptr);
    EXPECT_EQ(strip->GetCount(), 3);
    EXPECT_EQ(strip->GetDistort(), 0);
    EXPECT_FALSE(strip->GetRotAccept());
    // The window picture is 640 high; the strip shows its top third.
    EXPECT_EQ(strip->GetWidth(), 213);
}

TEST_F(CountStripTest, ButtonsAndKeysGiveTheirCodes)
{
    EXPECT_EQ(Update(), RESULT_NONE);
    EXPECT_EQ(Click(X(strip->ButtonOk), Y(strip->ButtonOk), [&] { return Update(); }), RESULT_OK);
    EXPECT_EQ(Click(X(strip->ButtonCancel), Y(strip->ButtonCancel), [&] { return Update(); }), RESULT_CANCEL);
    struct Case {
        int key;
        int code;
    };
    for (Case c : {Case{QOR::JVK_RETURN, RESULT_OK}, {QOR::JVK_ESCAPE, RESULT_CANCEL}}) {
        Idle();
        Key(c.key);
        EXPECT_EQ(Update(), c.code);
    }
    // Both in one frame: OK wins.
    Idle();
    Key(QOR::JVK_RETURN);
    Key(QOR::JVK_ESCAPE);
    EXPECT_EQ(Update(), RESULT_OK);
}

TEST_F(CountStripTest, OneChangeAFrameAndTheBoxOnlyWhenNoSliderMoved)
{
    QOR::JSLIDER_E* count = strip->CountSlider;
    JBUTTONCHK* box = strip->RotationBox;
    // A press on the count slider's plus button and on the box in one frame: the slider
    // reports, the box is not asked.
    const int px = X(count->ButtonPlus), py = Y(count->ButtonPlus);
    Mouse(px, py, QOR::JENUM::BUTTON_PRESSED);
    Update();
    Mouse(px, py, QOR::JENUM::BUTTON_RELEASED);
    box->Pos = count->ButtonPlus->Pos;
    EXPECT_EQ(Update(), RESULT_CHANGED);
    EXPECT_EQ(strip->GetCount(), 4);
    EXPECT_FALSE(strip->GetRotAccept());

    Mouse(px, py, QOR::JENUM::BUTTON_PRESSED);
    EXPECT_EQ(Update(), RESULT_CHANGED);
    EXPECT_TRUE(strip->GetRotAccept());
}

TEST_F(CountStripTest, SlidersStayInTheirRanges)
{
    struct Case {
        QOR::JSLIDER_E* slider;
        bool plus;
        int steps;
        int count, distort;
    };
    const Case cases[] = {
        {strip->CountSlider, false, 3, 3, 0},
        {strip->CountSlider, true, 20, 15, 0},
        {strip->DistortSlider, false, 2, 15, 0},
        {strip->DistortSlider, true, 120, 15, 100},
    };
    for (const Case& c : cases) {
        JBUTTONMAP4* b = c.plus ? c.slider->ButtonPlus : c.slider->ButtonMinus;
        for (int i = 0; i < c.steps; ++i) Click(X(b), Y(b), [&] { return Update(); });
        EXPECT_EQ(strip->GetCount(), c.count);
        EXPECT_EQ(strip->GetDistort(), c.distort);
    }
    // Dragging the count knob far past both ends.
    QOR::JSLIDER_E* s = strip->CountSlider;
    Mouse(static_cast<int>(s->KnobX), static_cast<int>(s->KnobY), QOR::JENUM::BUTTON_PRESSED);
    Update();
    Mouse(-5000, static_cast<int>(s->KnobY), QOR::JENUM::BUTTON_HELD);
    Update();
    EXPECT_EQ(strip->GetCount(), 3);
    Mouse(5000, static_cast<int>(s->KnobY), QOR::JENUM::BUTTON_HELD);
    Update();
    EXPECT_EQ(strip->GetCount(), 15);
}

TEST_F(CountStripTest, LaidOutAlongTheBottomOnEachScreenShape)
{
    struct Mode {
        int w, h;
    };
    for (Mode m : {Mode{1024, 768}, {1440, 900}, {1920, 1080}}) {
        SCOPED_TRACE(m.w);
        screendemo::SetMode(m.w, m.h);
        strip->Reset();
        const int ph = strip->GetWidth();
        EXPECT_EQ(X(strip->Panel), m.w / 2);
        EXPECT_EQ(Y(strip->Panel), m.h - ph / 2);
        const int left = m.w / 2 - 380, right = m.w / 2 + 380;
        for (JSPRITE* part : {static_cast<JSPRITE*>(strip->ButtonOk), static_cast<JSPRITE*>(strip->ButtonCancel),
                              static_cast<JSPRITE*>(strip->RotationBox)}) {
            EXPECT_GT(X(part), left);
            EXPECT_LT(X(part), right);
            EXPECT_GT(Y(part), m.h - ph);
            EXPECT_LT(Y(part), m.h);
        }
        EXPECT_LT(strip->CountSlider->PosX, strip->ButtonOk->Pos.x);
        EXPECT_GT(strip->CountSlider->PosY, strip->DistortSlider->PosY);
    }
}

} // namespace
