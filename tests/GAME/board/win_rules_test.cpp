// The win's trophy rules as a table of games against player records: first win, endurance
// and sage only rising, 200 against 199 pieces for the overlord, lifetime counters at their
// limits staying at the top level, and the result record's date and time fields.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <memory>

#include "GAME/board/win_rules.h"
#include "GAME/records/profile_record.h"
#include "GAME/records/records.h"
#include "GAME/settings/settings_globals.h"

namespace {

void DefaultThresholds()
{
    COLLECTOR_1 = 10, COLLECTOR_2 = 100, COLLECTOR_3 = 1000, COLLECTOR_4 = 10000, COLLECTOR_5 = 1000000;
    JIGSAW_MASTER_1 = 10000, JIGSAW_MASTER_2 = 100000, JIGSAW_MASTER_3 = 1000000;
    ENDURANCE_1 = 10, ENDURANCE_2 = 100, ENDURANCE_3 = 500, ENDURANCE_4 = 1000;
    MEDITATION_1 = 3600, MEDITATION_2 = 18000, MEDITATION_3 = 36000, MEDITATION_4 = 180000;
    BICH_1 = 1, BICH_2 = 5, BICH_3 = 10, BICH_4 = 20;
    SAGE_1 = 5, SAGE_2 = 10, SAGE_3 = 15, SAGE_4 = 30, SAGE_5 = 50, SAGE_6 = 100;
}

GAME::WIN_GAME Game(int cols, int rows)
{
    GAME::WIN_GAME g;
    g.Cols = cols;
    g.Rows = rows;
    g.FramePieces = cols * rows;
    g.Score = 100;
    g.PlayTime = 61.5f;
    return g;
}

std::tm Now()
{
    std::tm t{};
    t.tm_mday = 17;
    t.tm_mon = 11;
    t.tm_year = 126;
    return t;
}

struct Levels {
    int v[TROFEI_KIND_COUNT];
};

TEST(WinRules, TableOfGames)
{
    DefaultThresholds();
    struct Case {
        const char* name;
        void (*record)(GAME::PUZZLE_PLAYER_PROFILE&);
        GAME::WIN_GAME game;
        Levels stored;   // levels in the record after the win
        Levels shown;    // the result record's entries
    } cases[] = {
        {"first win, 9 pieces", [](GAME::PUZZLE_PLAYER_PROFILE&) {}, Game(3, 3),
         {{0, 0, 0, 0, 1, 0, 0}}, {{0, 0, 0, 0, 1, 0, 0}}},
        {"first win, 12 pieces", [](GAME::PUZZLE_PLAYER_PROFILE&) {}, Game(4, 3),
         {{1, 0, 1, 0, 1, 0, 0}}, {{1, 0, 1, 0, 1, 0, 0}}},
        {"200 pieces clean", [](GAME::PUZZLE_PLAYER_PROFILE&) {}, Game(20, 10),
         {{2, 0, 2, 0, 1, 0, 1}}, {{2, 0, 2, 0, 1, 0, 1}}},
        {"199 pieces clean", [](GAME::PUZZLE_PLAYER_PROFILE&) {}, Game(199, 1),
         {{2, 0, 2, 0, 1, 0, 0}}, {{2, 0, 2, 0, 1, 0, 0}}},
        {"200 pieces, overlord held",
         [](GAME::PUZZLE_PLAYER_PROFILE& p) { p.Trofei[TROFEI_OVERLORD] = 1; }, Game(20, 10),
         {{2, 0, 2, 0, 1, 0, 1}}, {{2, 0, 2, 0, 1, 0, 0}}},
        {"endurance never falls",
         [](GAME::PUZZLE_PLAYER_PROFILE& p) { p.Trofei[TROFEI_ENDURANCE] = 3; }, Game(4, 3),
         {{1, 0, 3, 0, 1, 0, 0}}, {{1, 0, 0, 0, 1, 0, 0}}},
        {"a set kind follows its counter down",
         [](GAME::PUZZLE_PLAYER_PROFILE& p) { p.Trofei[TROFEI_MEDITATION] = 2; }, Game(3, 3),
         {{0, 0, 0, 0, 1, 0, 0}}, {{0, 0, 0, 0, 1, 0, 0}}},
        {"lifetime totals at their limits",
         [](GAME::PUZZLE_PLAYER_PROFILE& p) {
             p.FramePieces = 0xFFFFFFF0u;
             p.TotalScore = 0xFFFFFFFFu;
             p.TotalTime = std::numeric_limits<int32_t>::max() - 10;
             p.FinishedCount = std::numeric_limits<int32_t>::max();
             for (int k = 0; k < 4; ++k) p.Trofei[k] = static_cast<uint8_t>(GAME::kTrofeiMaxLevel[k]);
             p.Trofei[TROFEI_BICH] = 4;
         },
         Game(20, 10), {{5, 3, 4, 4, 4, 0, 1}}, {{0, 0, 0, 0, 0, 0, 1}}},
    };
    for (const Case& c : cases) {
        GAME::PUZZLE_PLAYER_PROFILE p;
        c.record(p);
        std::unique_ptr<GAME::REG> r(GAME::ApplyWin(&p, c.game, Now()));
        for (int k = 0; k < TROFEI_KIND_COUNT; ++k) {
            EXPECT_EQ(p.Trofei[k], c.stored.v[k]) << c.name << ", kind " << k;
            EXPECT_EQ(r->Trofei[k], c.shown.v[k]) << c.name << ", kind " << k;
        }
    }
}

TEST(WinRules, SageOnlyRises)
{
    DefaultThresholds();
    struct Case {
        int stored, quick, after, shown;
    } cases[] = {{3, 5, 3, 0}, {3, 30, 4, 4}, {0, 4, 0, 0}, {0, 100, 6, 6}, {6, 1000, 6, 0}};
    for (const Case& c : cases) {
        GAME::PUZZLE_PLAYER_PROFILE p;
        p.Trofei[TROFEI_SAGE] = static_cast<uint8_t>(c.stored);
        GAME::WIN_GAME g = Game(3, 3);
        g.QuickJoins = c.quick;
        std::unique_ptr<GAME::REG> r(GAME::ApplyWin(&p, g, Now()));
        EXPECT_EQ(p.Trofei[TROFEI_SAGE], c.after) << c.quick;
        EXPECT_EQ(r->Trofei[TROFEI_SAGE], c.shown) << c.quick;
    }
}

TEST(WinRules, CountersGrowByTheGameAndSaturate)
{
    DefaultThresholds();
    GAME::PUZZLE_PLAYER_PROFILE p;
    GAME::WIN_GAME g = Game(4, 3);
    g.PlayTime = 0.9f;
    delete GAME::ApplyWin(&p, g, Now());
    delete GAME::ApplyWin(&p, g, Now());
    EXPECT_EQ(p.TotalTime, 0) << "whole seconds per game";
    EXPECT_EQ(p.FinishedCount, 2);
    EXPECT_EQ(p.FramePieces, 24u);
    EXPECT_EQ(p.TotalScore, 200u);

    p.TotalScore = 0xFFFFFFF0u;
    p.FramePieces = 0xFFFFFFFFu;
    g.PlayTime = 3e38f;
    delete GAME::ApplyWin(&p, g, Now());
    EXPECT_EQ(p.TotalScore, 0xFFFFFFFFu);
    EXPECT_EQ(p.FramePieces, 0xFFFFFFFFu);
    EXPECT_EQ(p.TotalTime, std::numeric_limits<int32_t>::max());
    EXPECT_EQ(p.Trofei[TROFEI_JIGSAW_MASTER], 3);
    EXPECT_EQ(p.Trofei[TROFEI_COLLECTOR], 5);
    EXPECT_EQ(p.Trofei[TROFEI_MEDITATION], 4);
}

TEST(WinRules, ResultRecordHoldsTheGame)
{
    DefaultThresholds();
    GAME::PUZZLE_PLAYER_PROFILE p;
    GAME::WIN_GAME g = Game(8, 6);
    g.PlayTime = 3723.7f;
    g.Score = 4321;
    g.SpeedPoints = 12;
    g.Hints = 2;
    g.Rotation = true;
    std::unique_ptr<GAME::REG> r(GAME::ApplyWin(&p, g, Now()));
    EXPECT_EQ(r->Day, 17);
    EXPECT_EQ(r->Month, 12);
    EXPECT_EQ(r->Year, 2026);
    EXPECT_EQ(r->Hours, 1);
    EXPECT_EQ(r->Minutes, 2);
    EXPECT_EQ(r->Seconds, 3);
    EXPECT_EQ(r->Pieces, 48);
    EXPECT_EQ(r->Score, 4321);
    EXPECT_EQ(r->SpeedPoints, 12);
    EXPECT_EQ(r->Hints, 2);
    EXPECT_EQ(r->Rotation, 1);
    // Without a player record only the record of the game is made.
    std::unique_ptr<GAME::REG> none(GAME::ApplyWin(nullptr, g, Now()));
    EXPECT_EQ(none->Pieces, 48);
    EXPECT_EQ(none->Trofei[TROFEI_BICH], 0);
}

} // namespace
