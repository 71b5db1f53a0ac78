// The win dialog drawn with the generated art at both screen sizes: one picture per raised
// trophy in the rows the layout gives, the win picture moved up when trophies are shown, the
// hint on a trophy's bottom edge, Enter closing only when pressed this frame.
#include <gtest/gtest.h>

#include <string>

#include "GAME/board/win_dialog.h"
#include "GAME/records/records.h"
#include "GAME/records/trophy_item.h"
#include "GAME/screens/trophies_fixture.h"

namespace {

std::string Shot(const std::string& name)
{
    return std::string(JIGSAW_SHOT_DIR) + "/" + name + ".png";
}

GAME::JDIALOGWIN* MakeDialog(GAME::REG* r)
{
    arttest::SetPack(C_NAME_PACK_GUI, C_PAS_GUI);
    auto* d = new GAME::JDIALOGWIN(chSTBACK, "", comix, r, 25, 10, 10, 50);
    arttest::SetPack(nullptr, nullptr);
    return d;
}

TEST(WinDialog, TrophyRowsFollowTheCount)
{
    const int expect[8][7][2] = {
        {},
        {{0, 105}},
        {{95, 105}, {-95, 105}},
        {{0, 105}, {190, 105}, {-190, 105}},
        {{95, 105}, {-95, 105}, {285, 105}, {-285, 105}},
        {{95, 105}, {-95, 105}, {285, 105}, {-285, 105}, {0, 170}},
        {{95, 105}, {-95, 105}, {285, 105}, {-285, 105}, {190, 170}, {-190, 170}},
        {{95, 105}, {-95, 105}, {285, 105}, {-285, 105}, {190, 170}, {-190, 170}, {0, 170}},
    };
    for (int n = 1; n <= 7; ++n)
        for (int i = 0; i < n; ++i) {
            const ZRM::iPOINT p = GAME::WinTrophyOffset(i, n);
            EXPECT_EQ(p.x, expect[n][i][0]) << n << " " << i;
            EXPECT_EQ(p.y, expect[n][i][1]) << n << " " << i;
        }
}

TEST(WinDialog, DrawnWithEveryRaisedTrophy)
{
    struct Size {
        int w, h;
    } sizes[] = {{1024, 768}, {1920, 1080}};
    for (const Size& size : sizes) {
        arttest::ArtScreen screen;
        ASSERT_TRUE(screen.Open(size.w, size.h)) << "no display or no generated game data";
        const int cx = size.w / 2, cy = size.h / 2;
        // Each kind at its top level, then a win without trophies.
        for (int trophies : {7, 3, 0}) {
            GAME::REG* r = new GAME::REG;
            r->Pieces = 192;
            r->Score = 12345;
            r->Hours = trophies == 7 ? 1 : 0;
            r->Minutes = 2;
            r->Seconds = 3;
            r->Rotation = trophies == 3;
            static const int top[TROFEI_KIND_COUNT] = {5, 3, 4, 4, 4, 6, 1};
            for (int k = 0; k < trophies; ++k) r->Trofei[k] = top[k];
            GAME::JDIALOGWIN* d = MakeDialog(r);
            ASSERT_EQ(static_cast<int>(d->Trophies.size()), trophies);
            const int h = static_cast<int>(d->Quad.V[2].y - d->Quad.V[0].y);
            EXPECT_EQ(static_cast<int>(d->WinPicture->Pos.y), static_cast<int>(cy - (trophies ? h / 3.0f : h / 4.0f)));
            for (int i = 0; i < trophies; ++i) {
                TROFEI* t = d->Trophies[i];
                EXPECT_GT(t->ImageSize.x, 8) << "kind " << i << " has no picture";
                EXPECT_FALSE(t->Hint.empty());
                EXPECT_EQ(t->Pos.x, cx + GAME::WinTrophyOffset(i, trophies).x);
                EXPECT_EQ(t->Pos.y, cy + GAME::WinTrophyOffset(i, trophies).y);
            }
            if (trophies) {
                TROFEI* t = d->Trophies[trophies - 1];
                arttest::Input(static_cast<int>(t->Pos.x), static_cast<int>(t->Pos.y));
                Game->Timer.Delta = 0.3f;
            } else {
                arttest::Input(0, 0);
            }
            EXPECT_EQ(d->Update(0, 0), 0);
            ASSERT_TRUE(screen.Draw([&] { d->Render(0); }));
            screen.SavePng(Shot("win_" + std::to_string(size.w) + "_" + std::to_string(trophies)));
            if (trophies) {
                TROFEI* t = d->Trophies[trophies - 1];
                ASSERT_TRUE(t->MouseOver);
                const int bottom = static_cast<int>(t->Pos.y + t->ImageSize.y / 2.0f);
                EXPECT_LT(t->HintTop, bottom);
                EXPECT_GT(t->HintBottom, bottom);
                // The trophy's picture is drawn at its centre: not the window's paper.
                EXPECT_NE(screen.Pixel(static_cast<int>(d->Trophies[0]->Pos.x), static_cast<int>(d->Trophies[0]->Pos.y) - 10),
                          screen.Pixel(cx - 400 * size.w / 1920, cy + 200));
            }
            delete d;
        }
    }
}

TEST(WinDialog, EnterPressedThisFrameCloses)
{
    arttest::ArtScreen screen;
    ASSERT_TRUE(screen.Open(1024, 768)) << "no display or no generated game data";
    GAME::JDIALOGWIN* d = MakeDialog(new GAME::REG);
    arttest::Input(5, 5, 30);   // held from before the dialog opened
    EXPECT_EQ(d->Update(0, 0), 0);
    arttest::Input(5, 5, 1);
    EXPECT_EQ(d->Update(0, 0), -1);
    arttest::Input(5, 5, 0);
    delete d;
}

} // namespace
