// The leader board window with the generated art: six players in any order come out highest
// first, the slider shows from six on, a scrolled board shows places 2 to 6 with the underlay
// on places 2 and 3 only, Enter closes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GAME/players/records_board.h"
#include "GAME/screens/trophies_fixture.h"
#include "ST/widget/button.h"
#include "ST/widget/slider.h"
#include "tools/screendemo/stage.h"

namespace {

std::string Shot(const std::string& name)
{
    return std::string(JIGSAW_SHOT_DIR) + "/" + name + ".png";
}

// The middle of the k-th row shown.
int RowY(const GAME::LIDER_BOARD& b, int k)
{
    const float step = (b.Table->Quad.V[2].y - b.Table->Quad.V[0].y) * b.Table->Scale.y + 5;
    return static_cast<int>(b.Table->Pos.y + k * step);
}

GAME::LIDER_BOARD* MakeBoard()
{
    arttest::SetPack(C_NAME_PACK_GUI, C_PAS_GUI);
    auto* b = new GAME::LIDER_BOARD(comix);
    arttest::SetPack(nullptr, nullptr);
    return b;
}

TEST(LiderBoardWindow, SixPlayersScrollToPlacesTwoToSix)
{
    struct Size {
        int w, h;
    } sizes[] = {{1024, 768}, {1920, 1080}};
    for (const Size& size : sizes) {
        arttest::ArtScreen screen;
        ASSERT_TRUE(screen.Open(size.w, size.h)) << "no display or no generated game data";
        GAME::LIDER_BOARD* b = MakeBoard();
        EXPECT_GT(b->Table->ImageSize.x, 8);
        EXPECT_GT(b->Under->ImageSize.x, 8);
        const GAME::LIDER_OPT players[] = {{"Оля", 40}, {"Bob", 900}, {"Eve", 40}, {"Max", 0}, {"100% Ann", 1200}, {"Kim", 75}};
        for (const auto& p : players) b->AddLider(p);
        ASSERT_EQ(b->Entries.size(), 6u);
        EXPECT_EQ(b->Entries[0].Name, "100% Ann");
        EXPECT_EQ(b->Entries[5].Name, "Max");
        EXPECT_EQ(b->Slider->Max, 1.0f);
        EXPECT_EQ(GAME::LiderRowsShown(0, 6), 5);
        EXPECT_EQ(GAME::LiderRowsShown(1, 6), 5);
        EXPECT_EQ(GAME::LiderRowsShown(0, 2), 2);
        ASSERT_TRUE(screen.Draw([&] { b->Render(0); }));
        const std::vector<uint32_t> top = screen.Pixels;
        screen.SavePng(Shot("liders_" + std::to_string(size.w) + "_from0"));
        JBUTTONMAP4* plus = b->Slider->ButtonPlus;
        screendemo::PlayerClick(static_cast<int>(plus->Pos.x), static_cast<int>(plus->Pos.y),
                                [&] { return b->Update(0, 0); });
        EXPECT_EQ(b->FirstRow, 1);
        arttest::Input(-1000, -1000);
        ASSERT_TRUE(screen.Draw([&] { b->Render(0); }));
        screen.SavePng(Shot("liders_" + std::to_string(size.w) + "_from1"));
        const std::vector<uint32_t> scrolled = screen.Pixels;
        // Just left of each row's table the underlay's glow shows, or the bare window.
        const int x = static_cast<int>(b->Table->Pos.x - b->Table->HotSpot.x * b->Table->Scale.x) - 3;
        auto shown = [&](const std::vector<uint32_t>& px, int k) { return px[static_cast<size_t>(RowY(*b, k)) * size.w + x]; };
        // Inside row k's table: place, name and score.
        auto row = [&](const std::vector<uint32_t>& px, int k) {
            std::vector<uint32_t> inside;
            for (int y = RowY(*b, k) - 10; y < RowY(*b, k) + 10; ++y)
                for (int i = x + 20; i < static_cast<int>(2 * b->Table->Pos.x) - x - 20; ++i)
                    inside.push_back(px[static_cast<size_t>(y) * size.w + i]);
            return inside;
        };
        for (int k = 0; k < 4; ++k) {
            SCOPED_TRACE(k);
            EXPECT_TRUE(row(scrolled, k) == row(top, k + 1));
            EXPECT_FALSE(row(scrolled, k) == row(top, k));
        }
        // From place 1 the underlay lies under the first three rows, from place 2 under two.
        for (int k = 0; k < 5; ++k) {
            SCOPED_TRACE(k);
            if (k == 2)
                EXPECT_NE(shown(scrolled, k), shown(top, k));
            else
                EXPECT_EQ(shown(scrolled, k), shown(top, k));
        }
        arttest::Input(5, 5, 1);
        EXPECT_EQ(b->Update(0, 0), RESULT_CANCEL);
        arttest::Input(5, 5, 0);
        EXPECT_EQ(b->Update(0, 0), RESULT_NONE);
        delete b;
    }
}

} // namespace
