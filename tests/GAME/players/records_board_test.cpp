// The leader board window with the generated art: six players in any order come out highest
// first, the slider shows from six on, a scrolled board shows places 2 to 6 with the underlay
// on places 2 and 3 only, Enter closes.
#include <gtest/gtest.h>

#include <string>

#include "GAME/players/records_board.h"
#include "GAME/screens/trophies_fixture.h"
#include "ST/widget/slider.h"

namespace {

std::string Shot(const std::string& name)
{
    return std::string(JIGSAW_SHOT_DIR) + "/" + name + ".png";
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
        for (int first : {0, 1}) {
            b->FirstRow = first;
            ASSERT_TRUE(screen.Draw([&] { b->Render(0); }));
            screen.SavePng(Shot("liders_" + std::to_string(size.w) + "_from" + std::to_string(first)));
        }
        arttest::Input(5, 5, 1);
        EXPECT_EQ(b->Update(0, 0), RESULT_CANCEL);
        arttest::Input(5, 5, 0);
        EXPECT_EQ(b->Update(0, 0), RESULT_NONE);
        delete b;
    }
}

} // namespace
