// What the player sees on the game's own screens, in-process on the generated game data at
// 1024 x 768, 1440 x 900 and the test display's 1920 x 1080: the window carries the game's
// name; the piece-count strip's parts lie inside the screen's wooden frame and its captions
// off the slider tracks, and its distortion caption shows the value set; the floating
// preview's buttons can be clicked where they are seen at each of its three sizes. The
// authors and video-mode screens are left as screenshots beside the test program.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "GAME/board/board.h"
#include "GAME/board/fluing_frame.h"
#include "GAME/board/puzzle_pocket.h"
#include "GAME/screens/authors.h"
#include "GAME/screens/count_strip.h"
#include "GAME/screens/play_panel.h"
#include "GAME/screens/settings_menu.h"
#include "GAME/screens/video_mode.h"
#include "GAME/settings/settings_globals.h"
#include "GAME/players/picture_frame.h"
#include "GAME/players/profile.h"
#include "GAME/players/profile_manager.h"
#include "ST/platform/events_sdl.h"
#include "ST/platform/window_sdl.h"
#include "ST/widget/listbox.h"
#include "ST/widget/button.h"
#include "ST/widget/slider.h"
#include "game_session.h"
#include "support/contrast.h"

namespace {

using namespace app_test;
using namespace game_session;

class GameScreensTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        EndGame();
        FreeLoaderObjects();
    }
};

struct BOX {
    int l, t, r, b;
    bool Overlaps(const BOX& o) const { return l < o.r && o.l < r && t < o.b && o.t < b; }
};

std::string Name(const char* what)
{
    return std::string(what) + "_" + std::to_string(puzzle->ScreenWidth) + "x" + std::to_string(puzzle->ScreenHeight) +
           ".png";
}

// The frame's quad as drawn: the sprite's corners, moved to its position.
BOX Drawn(const JSPRITE* s)
{
    const float x0 = std::min(s->Quad.V[0].x, s->Quad.V[2].x), x1 = std::max(s->Quad.V[0].x, s->Quad.V[2].x);
    const float y0 = std::min(s->Quad.V[0].y, s->Quad.V[2].y), y1 = std::max(s->Quad.V[0].y, s->Quad.V[2].y);
    return {static_cast<int>(s->Pos.x + x0), static_cast<int>(s->Pos.y + y0), static_cast<int>(s->Pos.x + x1),
            static_cast<int>(s->Pos.y + y1)};
}

// One frame of a four-frame strip button, centred on its position.
BOX Frame(const JSPRITE* s)
{
    const int w = static_cast<int>(s->ImageSize.x) / 4, h = static_cast<int>(s->ImageSize.y);
    const int x = static_cast<int>(s->Pos.x), y = static_cast<int>(s->Pos.y);
    return {x - w / 2, y - h / 2, x + w / 2, y + h / 2};
}

// The part of the screen that the wooden frame leaves free.
BOX InsideTheFrame()
{
    const int band = puzzle->Border->GetMyTexWidth(QOR::JENUM::POWER_OF_TWO_IMAGE) / 2;
    return {band, band, puzzle->ScreenWidth - band, puzzle->ScreenHeight - band};
}

bool Inside(const BOX& in, const BOX& b)
{
    return b.l >= in.l && b.t >= in.t && b.r <= in.r && b.b <= in.b;
}

// A slider's track with its step buttons: the row the knob runs along.
BOX Track(const QOR::JSLIDER_E* s)
{
    const BOX minus = Frame(s->ButtonMinus), plus = Frame(s->ButtonPlus);
    return {minus.l, std::min(minus.t, plus.t), plus.r, std::max(minus.b, plus.b)};
}

// A caption drawn with its left edge at x, centred on y, in comix.
BOX Caption(int x, int y, const std::string& text)
{
    const int w = comix->GetStringLenght(text.c_str()), h = comix->GetStringHeight(text.c_str());
    return {x, y - h / 2, x + w, y + h / 2};
}

void ExpectStripClearOfFrameAndTracks()
{
    SCOPED_TRACE(Name("strip"));
    PUZZLE_IMG_HCANGE_SCREEN* strip = puzzle->PieceCountScreen;
    const BOX in = InsideTheFrame();
    for (JSPRITE* part : {static_cast<JSPRITE*>(strip->ButtonOk), static_cast<JSPRITE*>(strip->ButtonCancel)})
        EXPECT_TRUE(Inside(in, Frame(part))) << "a button lies under the frame";
    for (QOR::JSLIDER_E* s : {strip->CountSlider, strip->DistortSlider})
        EXPECT_TRUE(Inside(in, Track(s))) << "a slider lies under the frame";
    const BOX count = Caption(static_cast<int>(strip->CountSlider->PosX + 20),
                              static_cast<int>(strip->CountSlider->PosY - strip->CaptionLift()), "Количество кусочков 999");
    const BOX distort = Caption(static_cast<int>(strip->DistortSlider->PosX + 20),
                                static_cast<int>(strip->DistortSlider->PosY - strip->CaptionLift()), "Искажение 100");
    for (const BOX& c : {count, distort})
        for (QOR::JSLIDER_E* s : {strip->CountSlider, strip->DistortSlider})
            EXPECT_FALSE(c.Overlaps(Track(s))) << "a caption lies on a slider track";
}

// The distortion caption at the value set by the plus button, against the same frame with
// the board's distortion a hair above that value: both must read the same number.
void ExpectDistortionCaptionShowsTheValueSet(int target)
{
    PUZZLE_IMG_HCANGE_SCREEN* strip = puzzle->PieceCountScreen;
    for (int i = 0; i < 120 && strip->GetDistort() < target; ++i) Click(strip->DistortSlider->ButtonPlus);
    ASSERT_EQ(strip->GetDistort(), target);
    Steps(4);
    MoveTo(0, 0);
    const BOX c = Caption(static_cast<int>(strip->DistortSlider->PosX + 20),
                          static_cast<int>(strip->DistortSlider->PosY - strip->CaptionLift()), "Искажение 100");
    auto caption = [&] {
        std::vector<uint32_t> all = FramePixels();
        std::vector<uint32_t> part;
        for (int y = c.t; y < c.b; ++y)
            for (int x = c.l; x < c.r; ++x) part.push_back(all[static_cast<size_t>(y) * Game->Gfx.ModeW + x]);
        return part;
    };
    const std::vector<uint32_t> shown = caption();
    GAME::PUZZLE_PIECES_SYSTEM* board = puzzle->Pieces;
    const float set = board->Distortion;
    board->Distortion = std::nextafter(target / 100.0f, 1.0f);
    const std::vector<uint32_t> exact = caption();
    board->Distortion = set;
    EXPECT_TRUE(shown == exact) << "the caption does not show " << target;
}

// The preview's buttons: each clickable where it is drawn (not under the pocket's button)
// and the preview off the score counter's plate.
void ExpectPreviewButtonsFree(int size)
{
    SCOPED_TRACE(Name(("preview" + std::to_string(size)).c_str()));
    GAME::PUZZLE_PIECES_SYSTEM* board = puzzle->Pieces;
    GAME::FLUING_FRAME* f = board->LittleFrame;
    const BOX pocket = Frame(board->Pocket->Button);
    const BOX score = Drawn(board->ScorePanel);
    for (JBUTTONMAP4* b : {f->ButtonX1, f->ButtonX2, f->ButtonX3, f->ButtonClose}) {
        EXPECT_FALSE(Frame(b).Overlaps(pocket)) << "a preview button lies under the pocket's button";
        EXPECT_FALSE(Frame(b).Overlaps(score)) << "a preview button lies on the score plate";
    }
    // With the white margin the board draws around the picture.
    const int m = static_cast<int>(C_WHITE_SPLAIN_EXTRA / 2 * f->SizeScale);
    const BOX shown{static_cast<int>(f->Pos.x) - m, static_cast<int>(f->Pos.y) - m,
                    static_cast<int>(f->Pos.x) + f->ShownW + m, static_cast<int>(f->Pos.y) + f->ShownH + m};
    EXPECT_FALSE(shown.Overlaps(score)) << "the preview covers the score counter";
}

void LookAtStrip(bool caption)
{
    Click(puzzle->ButtonChange);
    ASSERT_NE(puzzle->PieceCountScreen, nullptr);
    ASSERT_TRUE(StepUntil([] { return puzzle->Pieces != nullptr; }));
    Steps(10);
    ExpectStripClearOfFrameAndTracks();
    if (caption) {
        ExpectDistortionCaptionShowsTheValueSet(53);
        ExpectDistortionCaptionShowsTheValueSet(59);
    }
    Screenshot(Name("strip").c_str());
}

void LookAtPreview()
{
    Click(puzzle->PieceCountScreen->ButtonOk);
    ASSERT_EQ(puzzle->Screen, static_cast<int>(PuzzleScreen::Play));
    CloseHelp();
    ASSERT_TRUE(StepUntil([] { return puzzle->Pieces && puzzle->Pieces->State == GAME::BOARD_STATE_PLAY; }));
    Steps(120);
    CloseHelp();
    GAME::PUZZLE_PIECES_SYSTEM* board = puzzle->Pieces;
    if (!board->LittleFrameShown) Click(puzzle->PlayPanel->ToolFly);
    ASSERT_TRUE(board->LittleFrameShown);
    GAME::FLUING_FRAME* f = board->LittleFrame;
    JBUTTONMAP4* sizes[] = {f->ButtonX1, f->ButtonX2, f->ButtonX3};
    // From the largest down, each size chosen by a click on its button where it is drawn.
    for (int size : {3, 2, 1}) {
        Click(sizes[size - 1]);
        Steps(2);
        EXPECT_FLOAT_EQ(f->SizeScale, size * 0.3f) << "the size " << size << " button did not take the click";
        ExpectPreviewButtonsFree(size);
        MoveTo(puzzle->ScreenWidth / 2, puzzle->ScreenHeight / 2);
        Screenshot(Name(("preview" + std::to_string(size)).c_str()).c_str());
    }
    EXPECT_FALSE(board->Pocket->Open) << "a click on a preview button opened the pocket";
    Press(kEscape);
    ASSERT_NE(puzzle->QuitQuest, nullptr);
    Press(kEnter);
    if (puzzle->SaveQuest) Press(kEscape);
    ASSERT_TRUE(StepUntil([] { return puzzle->Screen == static_cast<int>(PuzzleScreen::Menu); }));
}

void LookAtSettingsScreens()
{
    Click(puzzle->ButtonOptions);
    auto* settings = dynamic_cast<GAME::PUZZLE_SETTINGS*>(puzzle->SettingsMenu);
    ASSERT_NE(settings, nullptr);
    Click(settings->ButtonAuthors);
    ASSERT_NE(settings->Authors, nullptr);
    Steps(4);
    Screenshot(Name("authors").c_str());
    Click(settings->Authors->ButtonOk);
    ASSERT_EQ(settings->Authors, nullptr);
    Click(settings->ButtonResolution);
    ASSERT_NE(settings->Resolution, nullptr);
    Steps(4);
    Screenshot(Name("video_mode").c_str());
    Click(settings->Resolution->ButtonCancel);
    Click(settings->ButtonCancel);
    ASSERT_EQ(puzzle->SettingsMenu, nullptr);
}

// Clicks on the top, the middle and the bottom of every row the player dialog's list draws
// (its highlight bar's extent) select the name drawn in that row.
void ExpectEachDrawnRowSelectsItsName()
{
    JLISTBOX* list = puzzle->Profile->Manager->List;
    const int barH = list->Bar->ImageSize.y;
    const int rows = std::min(list->Count, list->Rows);
    ASSERT_GT(rows, 1);
    for (int r = 0; r < rows; ++r) {
        const int centre = static_cast<int>(list->Pos.y) + r * list->RowH + list->BarY;
        // The name's line lies inside the row's bar.
        const int text = static_cast<int>(list->Pos.y) + list->TextY + r * list->RowH;
        EXPECT_GT(text, centre - barH / 2);
        EXPECT_LT(text, centre + barH / 2);
        const int x = static_cast<int>(list->Pos.x + list->BarX);
        for (int y : {centre - barH / 2 + 2, centre, centre + barH / 2 - 2}) {
            PlayerClick(x, y);
            // Row r shows the newest name first, counted past the rows scrolled.
            const char* drawn = list->Elements[list->Count - 1 - r - list->ScrollRows]->Name;
            EXPECT_STREQ(list->GetSelectedString(), drawn) << "row " << r << " clicked at " << y - centre;
        }
    }
}

// A saved game's percent over the darkest thumbnail, and the piece count below it, read on
// their boxes.
void ExpectBadgeTextsRead()
{
    JBUTTON frame(static_cast<uint32_t>(0));
    frame.SetPos(puzzle->ScreenWidth / 2, puzzle->ScreenHeight / 2);
    GAME::FRAME_INFO info(48, -1, false);
    info.SetPercent(50);
    const float fw = (frame.Quad.V[3].x - frame.Quad.V[0].x) * frame.Scale.x;
    const float fh = (frame.Quad.V[1].y - frame.Quad.V[0].y) * frame.Scale.y;
    const int ax = static_cast<int>(frame.Pos.x + fw / 2 + 10), top = static_cast<int>(frame.Pos.y - fh / 2);
    const int bottom = static_cast<int>(frame.Pos.y + fh / 2 + 48);
    const std::vector<uint32_t> px = FramePixels([&] {
        qor->RenderBox(0, 0, static_cast<float>(puzzle->ScreenWidth), static_cast<float>(puzzle->ScreenHeight),
                       0xFF000000u, 0xFF000000u);
        info.Render(&frame);
    });
    // Each text's right margin, where no letter is drawn, halfway down its box: the percent's
    // box at the thumbnail's top right, the count's box below it, left of the rotation icon.
    struct SPOT {
        int x, y;
    };
    for (SPOT p : {SPOT{ax - 2, top + info.BoxHeight / 2}, SPOT{ax - info.BoxHeight - 2, bottom - info.BoxHeight / 2}}) {
        const uint32_t box = px[static_cast<size_t>(p.y) * Game->Gfx.ModeW + p.x];
        EXPECT_GE(testsupport::ContrastRatio(box, static_cast<uint32_t>(C_FONT_MAIN_COLOR)), 4.5)
            << std::hex << "box 0x" << box << " under text 0x" << static_cast<uint32_t>(C_FONT_MAIN_COLOR);
    }
}

void LookAtPlayerList()
{
    const fs::path players = Game->GetGameProfileDirg();
    for (int i = 1; i <= 9; ++i) fs::create_directories(players / ("Игрок " + std::to_string(i)));
    puzzle->Profile->AddProfile();
    ASSERT_NE(puzzle->Profile->Manager, nullptr);
    Steps(4);
    JLISTBOX* list = puzzle->Profile->Manager->List;
    ASSERT_GT(list->Count, list->Rows) << "the list does not scroll";
    ExpectEachDrawnRowSelectsItsName();
    Screenshot(Name("players").c_str());
    // Scrolled down by the scroll bar's step button.
    PlayerClick(static_cast<int>(list->Scroll->ButtonPlus->Pos.x), static_cast<int>(list->Scroll->ButtonPlus->Pos.y));
    PlayerClick(static_cast<int>(list->Scroll->ButtonPlus->Pos.x), static_cast<int>(list->Scroll->ButtonPlus->Pos.y));
    ASSERT_GT(list->ScrollRows, 0);
    ExpectEachDrawnRowSelectsItsName();
    Screenshot(Name("players_scrolled").c_str());
    JBUTTONMAP4* cancel = puzzle->Profile->Manager->CancelButton;
    PlayerClick(static_cast<int>(cancel->Pos.x), static_cast<int>(cancel->Pos.y));
    ASSERT_EQ(puzzle->Profile->Manager, nullptr);
}

TEST_F(GameScreensTest, NameStripPreviewAndSettingsScreensAtEachMode)
{
    if (!HaveGameData()) GTEST_SKIP() << "no generated game data";
    ASSERT_TRUE(StartGame("screens"));
    Steps(10);
    // The default config.xml names no product: the window still carries the game's name.
    EXPECT_STREQ(platform::WindowTitle(Game->GetWindow()), "Пазлы");
    ASSERT_NO_FATAL_FAILURE(LookAtPlayerList());
    ExpectBadgeTextsRead();

    using PICK = GAME::CHEBOX_TEXT* (*)(GAME::PUZZLE_RESOLUTION*);
    const PICK modes[] = {nullptr, [](GAME::PUZZLE_RESOLUTION* s) { return s->Box1440x900; },
                          [](GAME::PUZZLE_RESOLUTION* s) { return s->BoxDesktop; }};
    for (PICK mode : modes) {
        if (mode) {
            ASSERT_NO_FATAL_FAILURE(ChooseMode(mode));
        }
        ASSERT_NO_FATAL_FAILURE(LookAtStrip(mode == nullptr));
        ASSERT_NO_FATAL_FAILURE(LookAtPreview());
        ASSERT_NO_FATAL_FAILURE(LookAtSettingsScreens());
    }
}

} // namespace
