// Slider value mapping, knob drag with clamping, unclamped steps on the caps and the step
// buttons, and the differences between the horizontal and the vertical family.
#include <string>

#include "ST/widget/button.h"
#include "ST/widget/slider.h"
#include "tests/ST/widget/widget_fixture.h"

namespace {

using Sliders = widget_test::WidgetTest;

TEST(SliderMapping, ValuePercentAndKnob)
{
    EXPECT_FLOAT_EQ(QOR::SliderValueFromPercent(0, 200, 50), 100);
    EXPECT_FLOAT_EQ(QOR::SliderValueFromPercent(-10, 10, 25), -5);
    EXPECT_FLOAT_EQ(QOR::SliderPercentFromValue(0, 6, 3), 50);
    EXPECT_FLOAT_EQ(QOR::SliderPercentFromValue(10, 20, 5), -50);
    EXPECT_FLOAT_EQ(QOR::SliderPercentFromValue(4, 4, 4), 0);   // an empty range rests at the start
    // Strip 64 wide (t = 8), length 116: the knob runs from start + 8 to start + 108.
    EXPECT_FLOAT_EQ(QOR::SliderKnobFromPercent(100, 64, 116, 0), 108);
    EXPECT_FLOAT_EQ(QOR::SliderKnobFromPercent(100, 64, 116, 100), 208);
    EXPECT_FLOAT_EQ(QOR::SliderPercentFromKnob(100, 64, 116, 158), 50);
    EXPECT_FLOAT_EQ(QOR::SliderPercentFromKnob(100, 64, 16, 158), 0);   // no travel at all
}

// The strip is 64 x 8: t = 8, default length 116, span 100, knob radius 4, caps at x 100 and 216.
TEST_F(Sliders, DragFollowsThePointerWithinTheTravel)
{
    QOR::JSLIDER s("slider.png");
    s.SetMax(200);
    EXPECT_FLOAT_EQ(s.Length, 116);
    EXPECT_FLOAT_EQ(s.KnobX, 108);
    struct Step { int x, lkm, result; float percent, value; };
    const Step steps[] = {
        {108, 1, 0, 0, 0},        // grabbed, not moved
        {158, 2, 1, 50, 100},
        {158, 3, 0, 50, 100},     // unchanged frame
        {500, 4, 1, 100, 200},    // held at the inner edge of the second cap
        {0, 5, 1, 0, 0},
        {133, -1, 1, 25, 50},     // the release frame is still a drag step
        {180, 0, 0, 25, 50},      // released
    };
    for (const Step& st : steps) {
        Mouse(st.x, 100, st.lkm);
        EXPECT_EQ(s.Update(0, 0), st.result) << st.x;
        EXPECT_FLOAT_EQ(s.Percent, st.percent) << st.x;
        EXPECT_FLOAT_EQ(s.Value, st.value) << st.x;
    }
    EXPECT_FALSE(s.Dragging);
    s.SetValue(50);
    EXPECT_FLOAT_EQ(s.Value, 100);
    EXPECT_FLOAT_EQ(s.KnobX, 158);
    EXPECT_FLOAT_EQ(s.GetValue(), 100);
}

TEST_F(Sliders, CapStepsMoveByOneWithoutClampingTheValue)
{
    QOR::JSLIDER s("slider.png");
    s.SetMin(0);
    s.Value = 0.5f;
    testing::internal::CaptureStdout();
    Mouse(100, 100, 1);
    EXPECT_EQ(s.Update(0, 0), 1);
    EXPECT_FLOAT_EQ(s.Value, -0.5f);
    EXPECT_FLOAT_EQ(s.KnobX, 108);   // the knob stays at the start
    EXPECT_EQ(s.Update(0, 0), 0);    // now below Min: nothing more
    std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("--b v=0 rv=0.5\n--a v=0 rv=-0.5\n"), std::string::npos) << log;
    EXPECT_NE(log.find("--b v=-0.5 rv=-0.5\n"), std::string::npos) << log;

    s.SetValue(100);
    Mouse(216, 100, 1);
    EXPECT_EQ(s.Update(0, 0), 0);    // at Max
    s.Value = 99.5f;
    EXPECT_EQ(s.Update(0, 0), 1);
    EXPECT_FLOAT_EQ(s.Value, 100.5f);
    EXPECT_FLOAT_EQ(s.KnobX, 208);
    Mouse(216, 100, 2);              // held, not pressed again
    EXPECT_EQ(s.Update(0, 0), 0);
}

TEST_F(Sliders, VerticalTakesValuesAndTruncates)
{
    QOR::JVSLIDER v("slider.png");
    EXPECT_FLOAT_EQ(v.KnobY, 108);
    EXPECT_EQ(v.SetMaxMin(0, 6), 0);
    EXPECT_EQ(v.SetValue(3), 0);
    EXPECT_FLOAT_EQ(v.Percent, 50);
    EXPECT_FLOAT_EQ(v.KnobY, 158);
    Mouse(100, 183, 1);              // drag along y: grab needs the knob
    EXPECT_EQ(v.Update(0, 0), 0);
    Mouse(100, 158, 1);
    EXPECT_EQ(v.Update(0, 0), 0);
    Mouse(100, 174, 2);
    EXPECT_EQ(v.Update(0, 0), 1);
    EXPECT_NEAR(v.Value, 3.96f, 1e-5);
    EXPECT_EQ(v.GetValue(), 3);
}

TEST_F(Sliders, StepButtonsOfTheSliderWithButtons)
{
    QOR::JSLIDER_E s("slider.png", "btn4.png", "btn4.png");
    s.SetMin(0);
    s.SetMax(10);
    s.SetPos(200, 50);
    EXPECT_FLOAT_EQ(s.KnobX, 208);
    EXPECT_FLOAT_EQ(s.ButtonMinus->Pos.x, 198);   // frame width 20: x - 20 / 8
    EXPECT_FLOAT_EQ(s.ButtonPlus->Pos.x, 321);    // x + length + 20 / 4
    s.SetTotalSize(216);
    EXPECT_FLOAT_EQ(s.ButtonPlus->Pos.x, 421);
    EXPECT_FLOAT_EQ(s.KnobX, 208);                // not moved by the size

    testing::internal::CaptureStdout();
    auto click = [&](int x) {
        Mouse(x, 50, 1);
        int a = s.Update(0, 0);
        Mouse(x, 50, -1);
        return a + s.Update(0, 0);
    };
    EXPECT_EQ(click(421), 1);
    EXPECT_FLOAT_EQ(s.Value, 1);
    EXPECT_FLOAT_EQ(s.Percent, 10);
    EXPECT_EQ(click(198), 1);
    EXPECT_EQ(click(198), 0);                     // at Min
    EXPECT_FLOAT_EQ(s.Value, 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout().find("--b"), std::string::npos);
}

TEST_F(Sliders, ScrollBarWithoutRangeStillReactsAndLogsItsSteps)
{
    JVSLIDER_E v("slider.png", "btn4.png", "btn4.png");
    v.SetMaxMin(-5, 0);
    v.SetPos(100, 100);
    EXPECT_FLOAT_EQ(v.ButtonPlus->Pos.y, 221);
    testing::internal::CaptureStdout();
    Mouse(100, 221, 1);
    EXPECT_EQ(v.Update(0, 0), 0);
    Mouse(100, 221, -1);
    EXPECT_EQ(v.Update(0, 0), 1);
    EXPECT_FLOAT_EQ(v.Value, -4);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("++a v=0 rv=-4\n"), std::string::npos);

    // While the knob is dragged both step buttons show their normal frame.
    v.ButtonMinus->SetState(2);
    Mouse(static_cast<int>(v.KnobX), static_cast<int>(v.KnobY), 1);
    v.Update(0, 0);
    EXPECT_TRUE(v.Dragging);
    EXPECT_EQ(v.ButtonMinus->GetState(), 0);
}

} // namespace
