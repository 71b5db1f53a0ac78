// The loading screen's phases against a fake clock: which logo or the progress view a frame
// draws with both logos, one, none, and with clicks that skip a logo. The screen's sprites
// are swapped for probes that count their draws.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ST/render/render.h"
#include "app_test_env.h"

namespace {

using namespace app_test;

// A sprite that only counts how often it is drawn.
class PROBE : public JSPRITE {
public:
    int Draws = 0;
    PROBE() : JSPRITE(qor->TextureCreate(2, 2)) {}
    int Render(int) override
    {
        ++Draws;
        return 0;
    }
};

// Replaces a sprite of the screen with a probe; a null sprite stays null.
PROBE* Swap(JSPRITE*& slot)
{
    if (!slot) return nullptr;
    delete slot;
    PROBE* p = new PROBE;
    slot = p;
    return p;
}

// What one frame drew: '1' first logo, '2' second logo, 'P' the progress view.
char Frame(GAME::LOADING_SCREEN& s, PROBE* l1, PROBE* l2, PROBE* back)
{
    int before1 = l1 ? l1->Draws : 0, before2 = l2 ? l2->Draws : 0, beforeB = back->Draws;
    s.Update(0, 0);
    s.Render(0);
    if (l1 && l1->Draws > before1) return '1';
    if (l2 && l2->Draws > before2) return '2';
    if (back->Draws > beforeB) return 'P';
    return '?';
}

// One step of a case: move the clock, optionally press or release the left button, draw.
struct Step {
    uint32_t advanceMs;
    int button;   // 1 press, -1 release, 0 nothing
    char drawn;
};

struct Case {
    const char* name;
    bool logo1, logo2;
    float time;   // logo seconds after construction
    std::vector<Step> steps;
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

class LoadingScreenTest : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override { QOR::SetClockSource(FakeClock); }
    void TearDown() override
    {
        FreeLoaderObjects();
        QOR::SetClockSource(nullptr);
        INPUTNAME->DropMouse();
    }
};

TEST_P(LoadingScreenTest, Phases)
{
    const Case& c = GetParam();
    Options o;
    o.logo1 = c.logo1;
    o.logo2 = c.logo2;
    ASSERT_TRUE(EnterWorkFolder("screen", o));

    GAME::LOADING_SCREEN s;
    EXPECT_FLOAT_EQ(s.Time, c.time);
    EXPECT_EQ(s.Percent, 0);
    EXPECT_EQ(s.Splash1 != nullptr, c.logo1);
    EXPECT_EQ(s.Splash2 != nullptr, c.logo2);
    if (s.Splash1) {
        EXPECT_FLOAT_EQ(s.Splash1->Pos.x, 512);
    }
    PROBE* l1 = Swap(s.Splash1);
    PROBE* l2 = Swap(s.Splash2);
    PROBE* back = Swap(s.Background);

    std::string drawn, expected;
    for (const Step& st : c.steps) {
        g_fakeMs += st.advanceMs;
        if (st.button) INPUTNAME->EventMouseLkm(st.button > 0);
        drawn += Frame(s, l1, l2, back);
        expected += st.drawn;
    }
    EXPECT_EQ(drawn, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Logos, LoadingScreenTest,
    ::testing::Values(
        Case{"Both", true, true, 4.0f, {{0, 0, '1'}, {1900, 0, '1'}, {200, 0, '2'}, {1800, 0, '2'}, {200, 0, 'P'}}},
        Case{"FirstOnly", true, false, 2.0f, {{0, 0, '1'}, {1900, 0, '1'}, {200, 0, 'P'}}},
        Case{"SecondOnly", false, true, 2.0f, {{0, 0, '2'}, {1900, 0, '2'}, {200, 0, 'P'}}},
        Case{"None", false, false, 0.0f, {{0, 0, 'P'}, {100, 0, 'P'}}},
        // One click on the first logo shows the second at once, a second click the progress.
        Case{"ClicksSkip", true, true, 4.0f, {{100, 1, '2'}, {10, -1, '2'}, {10, 1, 'P'}}},
        // A held button is one click, not one a frame.
        Case{"HeldIsOneClick", true, true, 4.0f, {{100, 1, '2'}, {10, 0, '2'}, {10, 0, '2'}, {10, 0, '2'}}}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

} // namespace
