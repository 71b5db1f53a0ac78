// The board's widgets drawn with the generated game data in the shell's window: the pocket
// open over the screen's corner, the floating preview with its buttons, the score counter and
// a growing points text, as a player sees them. The frame goes to JIGSAW_SHOTS when set.
#include <gtest/gtest.h>

#include <cstdlib>

#include "GAME/board/board_effects.h"
#include "GAME/board/fluing_frame.h"
#include "GAME/board/puzzle_pocket.h"
#include "GAME/board/puzzle_score.h"
#include "GAME/settings/settings_globals.h"
#include "GAME/settings/shared_objects.h"
#include "ST/base/globals.h"
#include "ST/file/file.h"
#include "ST/font/font.h"
#include "ST/shell/shell.h"
#include "ST/sprite/sprite.h"
#include "tools/screendemo/stage.h"

namespace {

TEST(BoardWidgetsOnGameData, PlayScreenCorner)
{
    if (!screendemo::OpenStage(JIGSAW_GAME_DATA_DIR, 1024, 768)) GTEST_SKIP() << "no display or no game data";
    Game->Timer.Delta = 1.0f / 60;
    // The stage makes the menu fonts only; the points font as the loader makes it.
    if (!expenseFont) {
        QOR::ifile.ZipSetCurrentPack(C_NAME_PACK_FONTS);
        QOR::ifile.ZipSetCurrentPass(C_PAS_FONTS);
        expenseFont = new QOR::JFONT(chFONT_EXPENSE, 0);
        expenseFont->Spacing = FONT_SPACE_EXPENSE;
        expenseFont->SetColor(0xFFFFFFFFu);
    }
    PUZZLE_POCKET pocket;
    QOR::ifile.ZipSetCurrentPack(C_NAME_PACK_LEVEL);
    QOR::ifile.ZipSetCurrentPass(C_PAS_LEVEL);
    GAME::FLUING_FRAME preview(640, 480);
    QOR::ifile.ZipSetCurrentPack(nullptr);
    QOR::ifile.ZipSetCurrentPass(nullptr);
    preview.SetPos(600, 300);
    preview.SetSize(1);
    GAME::PUZZLE_SCORE score(big);
    score.SetScore(1234);
    GAME::PUZZLE_EXPENSE points(expenseFont, 1.0f, "+35", 800, 650);

    screendemo::SetInput(30, 30, 1);
    pocket.Update();
    screendemo::SetInput(30, 30, -1);
    ASSERT_EQ(pocket.Update(), POCKET_CLICKED);
    screendemo::SetInput(700, 320, 0);
    for (int i = 0; i < 150; ++i) {
        pocket.Update();
        preview.Update(0, 0);
        score.Update();
        if (i < 30) points.Update();
    }
    ASSERT_EQ(pocket.SlideDir, 0);
    ASSERT_EQ(static_cast<int>(score.Shown), 1234);

    auto px = screendemo::Frame(
        [&] {
            pocket.Render();
            pocket.RenderButton();
            preview.Repos();
            whiteSplain->SetSizePix(preview.ShownW, preview.ShownH);
            whiteSplain->SetHotSpot(0, 0);
            whiteSplain->Render(preview.Pos.x, preview.Pos.y);
            preview.Render(0);
        },
        [&] {
            score.Render(512, 40);
            points.Render();
        });
    ASSERT_FALSE(px.empty());
    if (char const* dir = std::getenv("JIGSAW_SHOTS")) screendemo::SavePng(std::string(dir) + "/board_widgets_game.png", px);
    // The open pocket covers the top-left 614 x 460 pixels; right of and below it the
    // background shows (the shadow aside).
    uint32_t clear = px[767 * 1024 + 5];
    EXPECT_NE(px[300 * 1024 + 300], clear);
    EXPECT_NE(px[455 * 1024 + 5], clear);
    EXPECT_NE(px[5 * 1024 + 610], clear);
    EXPECT_EQ(px[5 * 1024 + 640], clear);
}

} // namespace
