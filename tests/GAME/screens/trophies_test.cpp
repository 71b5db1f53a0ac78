// The trophies window and the trophy item drawn with the generated art at the two screen
// sizes: every kind at every level finds its picture and has a hint, faint pictures for kinds
// not earned, the hint fading in on hover and going at once, Enter closing the window.
// Screenshots go to the test's build folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "GAME/records/profile_record.h"
#include "GAME/screens/trophies.h"
#include "GAME/screens/trophies_fixture.h"

namespace {

using arttest::ArtScreen;

struct Size {
    int w, h;
};
const Size kSizes[] = {{1024, 768}, {1920, 1080}};

std::string Shot(const std::string& name)
{
    return std::string(JIGSAW_SHOT_DIR) + "/" + name + ".png";
}

// The renderer's stand-in for a missing picture is 8 x 8.
bool HasPicture(const JSPRITE& s)
{
    return s.ImageSize.x > 8 && s.ImageSize.y > 8;
}

QOR::TROFEI_PANEL* MakePanel(GAME::PUZZLE_PLAYER_PROFILE* record)
{
    arttest::SetPack(C_NAME_PACK_GUI, C_PAS_GUI);
    auto* p = new QOR::TROFEI_PANEL(comix, record);
    arttest::SetPack(nullptr, nullptr);
    return p;
}

TEST(TrophiesPanel, EveryKindAtEveryLevelHasItsPictureAndHint)
{
    for (const Size& size : kSizes) {
        ArtScreen screen;
        ASSERT_TRUE(screen.Open(size.w, size.h)) << "no display or no generated game data";
        for (int level = 0; level <= 6; ++level) {
            GAME::PUZZLE_PLAYER_PROFILE record;
            for (int k = 0; k < TROFEI_KIND_COUNT; ++k)
                record.Trofei[k] = static_cast<uint8_t>(std::min<int>(level, GAME::kTrofeiMaxLevel[k]));
            QOR::TROFEI_PANEL* panel = MakePanel(&record);
            ASSERT_EQ(panel->Trofeis.size(), 7u);
            EXPECT_TRUE(HasPicture(*panel) && HasPicture(*panel->Back) && HasPicture(*panel->Magnifier));
            for (int k = 0; k < TROFEI_KIND_COUNT; ++k) {
                TROFEI* t = panel->Trofeis[k];
                EXPECT_TRUE(HasPicture(*t)) << TrofeiPicture(k, record.Trofei[k]);
                EXPECT_FALSE(t->Hint.empty()) << k;
                EXPECT_EQ(t->Font, comix);
                EXPECT_EQ(t->GetColor(), level == 0 ? 0x33FFFFFFu : 0xFFFFFFFFu) << k;
            }
            // The top row left to right: meditation, collector, jigsaw master, endurance.
            const auto& t = panel->Trofeis;
            EXPECT_LT(t[TROFEI_MEDITATION]->Pos.x, t[TROFEI_COLLECTOR]->Pos.x);
            EXPECT_LT(t[TROFEI_COLLECTOR]->Pos.x, t[TROFEI_JIGSAW_MASTER]->Pos.x);
            EXPECT_LT(t[TROFEI_JIGSAW_MASTER]->Pos.x, t[TROFEI_ENDURANCE]->Pos.x);
            EXPECT_LT(t[TROFEI_OVERLORD]->Pos.x, t[TROFEI_BICH]->Pos.x);
            EXPECT_LT(t[TROFEI_BICH]->Pos.x, t[TROFEI_SAGE]->Pos.x);

            // Hover one kind per level, at full fade.
            TROFEI* hovered = t[level % TROFEI_KIND_COUNT];
            arttest::Input(static_cast<int>(hovered->Pos.x), static_cast<int>(hovered->Pos.y));
            Game->Timer.Delta = 0.3f;
            EXPECT_EQ(panel->Update(0, 0), RESULT_NONE);
            ASSERT_TRUE(hovered->MouseOver);
            ASSERT_TRUE(screen.Draw([&] { panel->Render(0); }));
            screen.SavePng(Shot("trophies_" + std::to_string(size.w) + "_level" + std::to_string(level)));
            // The hint box's outline: the construction yellow at half alpha, below the trophies.
            const uint32_t edge = screen.Pixel(hovered->HintLeft - 5, hovered->HintTop);
            EXPECT_GE(testsupport::ChannelR(edge), 0x70) << std::hex << edge;
            EXPECT_GE(testsupport::ChannelG(edge), 0x58) << std::hex << edge;
            EXPECT_EQ(hovered->HintTop, size.h / 2 + 180);
            for (TROFEI* other : t)
                if (other != hovered) {
                    EXPECT_FALSE(other->MouseOver);
                }
            delete panel;
        }
    }
}

TEST(TrophiesPanel, HintFadesInAndGoesAtOnce)
{
    ArtScreen screen;
    ASSERT_TRUE(screen.Open(1024, 768)) << "no display or no generated game data";
    GAME::PUZZLE_PLAYER_PROFILE record;
    QOR::TROFEI_PANEL* panel = MakePanel(&record);
    TROFEI* a = panel->Trofeis[TROFEI_COLLECTOR];
    TROFEI* b = panel->Trofeis[TROFEI_JIGSAW_MASTER];
    Game->Timer.Delta = 0.1f;
    arttest::Input(static_cast<int>(a->Pos.x), static_cast<int>(a->Pos.y));
    panel->Update(0, 0);
    EXPECT_TRUE(a->MouseOver);
    EXPECT_FLOAT_EQ(a->FadeTime, 0.1f);
    EXPECT_NEAR(a->HintBackColor.a, 0.5f / 3, 1e-5);
    EXPECT_NEAR(a->HintTextColor.a, 1.0f / 3, 1e-5);
    for (int i = 0; i < 5; ++i) panel->Update(0, 0);
    EXPECT_FLOAT_EQ(a->FadeTime, 0.3f);
    EXPECT_NEAR(a->HintBorderColor.a, 0.5f, 1e-6);
    // To the neighbour: the first hint goes at once, the second starts from nothing.
    arttest::Input(static_cast<int>(b->Pos.x), static_cast<int>(b->Pos.y));
    panel->Update(0, 0);
    EXPECT_FALSE(a->MouseOver);
    EXPECT_EQ(a->FadeTime, 0.0f);
    EXPECT_TRUE(b->MouseOver);
    EXPECT_FLOAT_EQ(b->FadeTime, 0.1f);
    // Without a hint text the trophy never shows one and its fade stays full.
    b->Hint.clear();
    for (int i = 0; i < 5; ++i) panel->Update(0, 0);
    EXPECT_FLOAT_EQ(b->FadeTime, 0.3f);
    delete panel;
}

TEST(TrophiesPanel, EnterPressedThisFrameCloses)
{
    ArtScreen screen;
    ASSERT_TRUE(screen.Open(1024, 768)) << "no display or no generated game data";
    GAME::PUZZLE_PLAYER_PROFILE record;
    QOR::TROFEI_PANEL* panel = MakePanel(&record);
    arttest::Input(5, 5, 40);   // held since earlier frames
    EXPECT_EQ(panel->Update(0, 0), RESULT_NONE);
    arttest::Input(5, 5, 1);
    EXPECT_EQ(panel->Update(0, 0), RESULT_CANCEL);
    arttest::Input(5, 5, 0);
    delete panel;
}

TEST(TrophiesPanel, PictureNamesFollowTheSettings)
{
    ArtScreen screen;
    ASSERT_TRUE(screen.Open(1024, 768)) << "no display or no generated game data";
    EXPECT_EQ(TrofeiPicture(TROFEI_COLLECTOR, 5), "trofi_sobiratel5.png");
    EXPECT_EQ(TrofeiPicture(TROFEI_SAGE, 6), "trofi_mudrec6.png");
    EXPECT_EQ(TrofeiPicture(TROFEI_OVERLORD, 1), "trofi_povelitel.png");
    EXPECT_EQ(TrofeiPicture(7, 1), "");
}

} // namespace
