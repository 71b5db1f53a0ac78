// The play panel: the dock's growth, rise and push at cursor distances, the tool codes of
// clicks and of Escape, the held code, the switched-on look, and an inactive panel.
#include <memory>
#include <vector>

#include "GAME/screens/play_panel.h"
#include "GAME/settings/settings_globals.h"
#include "GAME/settings/shared_objects.h"
#include "ST/file/file.h"
#include "ST/font/font.h"
#include "ST/widget/button.h"
#include "screens_fixture.h"
#include "support/contrast.h"

namespace {

using screens_test::ScreensTest;

class PlayPanelTest : public ScreensTest {
protected:
    std::unique_ptr<PLAY_PANEL> panel;

    void SetUp() override
    {
        ScreensTest::SetUp();
        if (IsSkipped()) return;
        QOR::ifile.ZipSetCurrentPack(C_NAME_PACK_LEVEL);
        QOR::ifile.ZipSetCurrentPass(C_PAS_LEVEL);
        panel = std::make_unique<PLAY_PANEL>(chGAME_PLAY_PANEL);
        panel->SetPos(512, static_cast<int>(768 * 0.97f));
    }

    int Update() { return panel->Update(0, 0); }
};

TEST_F(PlayPanelTest, ConstructorClearsThePackAndPlacesTheToolsAroundThePanel)
{
    EXPECT_EQ(QOR::ifile.CurrentPack, nullptr);
    const int y = static_cast<int>(768 * 0.97f);
    struct Spot {
        BUTTONACT* tool;
        int x;
    };
    for (Spot s : {Spot{panel->ToolFly, 172}, {panel->ToolIso, 257}, {panel->ToolMag, 342}, {panel->ToolBorder, 427},
                   {panel->ToolHelp, 512}, {panel->ToolSort, 597}, {panel->ToolSettings, 724}, {panel->ToolExit, 818}}) {
        EXPECT_EQ(s.tool->Pos.x, s.x);
        EXPECT_EQ(s.tool->Pos.y, y);
    }
}

TEST_F(PlayPanelTest, DockGrowsRaisesAndPushesByTheCursorDistance)
{
    // The pointer straight above the hint tool, d = dy / the tool picture's height (100).
    struct Case {
        int dy;
        float scale;
        int rise;
        int push;
    };
    const Case cases[] = {{0, 1.4f, 31, 14}, {20, 1.2f, 22, 10}, {69, 0.71f, 0, 0}, {70, 0.7f, 0, 0}, {300, 0.7f, 0, 0}};
    const int hx = static_cast<int>(panel->ToolHelp->Pos.x), hy = static_cast<int>(panel->ToolHelp->Pos.y);
    const float borderX = panel->ToolBorder->Pos.x, sortX = panel->ToolSort->Pos.x;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dy);
        Mouse(hx, hy - c.dy);
        EXPECT_EQ(Update(), PLAY_PANEL_NONE);
        EXPECT_NEAR(panel->ToolHelp->Scale.y, c.scale, 1e-5);
        EXPECT_EQ(panel->ToolHelp->Pos.y, hy - c.rise);
        EXPECT_EQ(panel->ToolBorder->Pos.x, borderX - c.push);
        EXPECT_EQ(panel->ToolSort->Pos.x, sortX + c.push);
        // Far tools rest at the small size; the pushes of a frame do not add up over frames.
        EXPECT_NEAR(panel->ToolExit->Scale.y, 0.7f, 1e-6);
    }
    Mouse(hx, hy);
    Update();
    Update();
    EXPECT_EQ(panel->ToolSort->Pos.x, sortX + 14);
}

TEST_F(PlayPanelTest, EachToolClickReportsItsCode)
{
    struct Case {
        BUTTONACT* tool;
        int code;
    };
    const Case cases[] = {{panel->ToolIso, PLAY_PANEL_ISO},       {panel->ToolExit, PLAY_PANEL_EXIT},
                          {panel->ToolBorder, PLAY_PANEL_BORDER}, {panel->ToolHelp, PLAY_PANEL_HELP},
                          {panel->ToolFly, PLAY_PANEL_FLY},       {panel->ToolSort, PLAY_PANEL_SORT},
                          {panel->ToolMag, PLAY_PANEL_MAG},       {panel->ToolSettings, PLAY_PANEL_SETTINGS}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        Idle();
        Update();
        const int x = static_cast<int>(c.tool->Pos.x), y = static_cast<int>(c.tool->Pos.y);
        Mouse(x, y, QOR::JENUM::BUTTON_PRESSED);
        EXPECT_EQ(Update(), PLAY_PANEL_HELD);
        Mouse(x, y, QOR::JENUM::BUTTON_RELEASED);
        EXPECT_EQ(Update(), c.code);
    }
}

TEST_F(PlayPanelTest, EscapeComesFirstEvenOverAToolAndNothingWhileInactive)
{
    const int x = static_cast<int>(panel->ToolSettings->Pos.x), y = static_cast<int>(panel->ToolSettings->Pos.y);
    Mouse(x, y, QOR::JENUM::BUTTON_PRESSED);
    Key(QOR::JVK_ESCAPE);
    EXPECT_EQ(Update(), PLAY_PANEL_EXIT);

    Mouse(x, y);
    Update();
    const ZRM::fPOINT pos = panel->ToolSettings->Pos, scale = panel->ToolSettings->Scale;
    panel->Deactivate();
    Key(QOR::JVK_ESCAPE);
    EXPECT_EQ(Update(), PLAY_PANEL_NONE);
    EXPECT_EQ(Click(x, y, [&] { return Update(); }), PLAY_PANEL_NONE);
    Mouse(0, 0);
    Update();
    EXPECT_EQ(panel->ToolSettings->Pos.y, pos.y);
    EXPECT_EQ(panel->ToolSettings->Scale.y, scale.y);

    panel->Activate();
    Key(QOR::JVK_ESCAPE);
    EXPECT_EQ(Update(), PLAY_PANEL_EXIT);
}

TEST_F(PlayPanelTest, HoldingTheSettingsToolStopsTheFrameBeforeTheOtherTools)
{
    Mouse(0, 0);
    Update();
    // The magnifier tool comes right after settings in the order: a pointer near both would
    // grow it, but the held settings tool ends the frame first.
    panel->ToolMag->SetSize(0.5f);
    const int x = static_cast<int>(panel->ToolSettings->Pos.x), y = static_cast<int>(panel->ToolSettings->Pos.y);
    Mouse(x, y, QOR::JENUM::BUTTON_HELD);
    panel->ToolSettings->Armed = true;
    EXPECT_EQ(Update(), PLAY_PANEL_HELD);
    EXPECT_NEAR(panel->ToolMag->Scale.y, 0.5f, 1e-6);
}

TEST_F(PlayPanelTest, ASwitchedOnToolStillClicksButNeverReportsHeld)
{
    panel->PushButton(PLAY_PANEL_MAG);
    EXPECT_EQ(panel->ToolMag->State, 3);
    const int x = static_cast<int>(panel->ToolMag->Pos.x), y = static_cast<int>(panel->ToolMag->Pos.y);
    Mouse(x, y, QOR::JENUM::BUTTON_PRESSED);
    EXPECT_EQ(Update(), PLAY_PANEL_NONE);
    Mouse(x, y, QOR::JENUM::BUTTON_RELEASED);
    EXPECT_EQ(Update(), PLAY_PANEL_MAG);

    panel->DropButton(PLAY_PANEL_MAG);
    EXPECT_TRUE(panel->ToolMag->Active);
    panel->PushButton(PLAY_PANEL_BORDER);
    panel->DropButton(PLAY_PANEL_BORDER);
    EXPECT_EQ(panel->ToolBorder->State, 0);
    // The settings tool has no switched-on look.
    panel->PushButton(PLAY_PANEL_SETTINGS);
    EXPECT_TRUE(panel->ToolSettings->Active);
}

TEST_F(PlayPanelTest, ToolTipTextReadsOnItsBox)
{
    BUTTONACT* tool = panel->ToolHelp;
    for (int i = 0; i < 3; ++i) {
        Mouse(static_cast<int>(tool->Pos.x), static_cast<int>(tool->Pos.y));
        Update();
    }
    ASSERT_TRUE(tool->TipShown);
    const std::vector<uint32_t> px = screendemo::Frame([] {}, [&] { panel->PostRender(); });
    ASSERT_FALSE(px.empty());
    // Inside the box's left margin, where no letter is drawn, on the line of the text.
    const int half = comix->GetStringLenght(tool->TipText.c_str()) / 2;
    const int x = static_cast<int>(tool->Pos.x - half) - 5 + 2;
    const int y = static_cast<int>(tool->Pos.y - tool->FrameSize.y * tool->Scale.y / 2);
    const uint32_t box = px[static_cast<size_t>(y) * Game->Gfx.ModeW + x];
    EXPECT_GE(testsupport::ContrastRatio(box, static_cast<uint32_t>(C_FONT_MAIN_COLOR)), 4.5)
        << std::hex << "box 0x" << box << " under text 0x" << static_cast<uint32_t>(C_FONT_MAIN_COLOR);
}

} // namespace
