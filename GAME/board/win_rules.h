// The win's trophy rules, free of the board: the player's lifetime counters grow by the game
// just finished, the seven trophy levels are set or raised against the settings thresholds,
// and the result record is filled. The counters saturate instead of wrapping, so a lifetime
// total near its limit stays at the top level.
// Depends on the player's settings record, the result record and the threshold globals.
#pragma once

#include <cstdint>
#include <ctime>

namespace GAME {

struct PUZZLE_PLAYER_PROFILE;
struct REG;

// What the win reads of the board.
struct WIN_GAME {
    int32_t FramePieces = 0;
    int32_t Score = 0;
    int32_t Cols = 0, Rows = 0;
    float PlayTime = 0;
    int32_t QuickJoins = 0;
    bool PocketUsed = false;
    int32_t Hints = 0;
    bool SortUsed = false;
    int32_t SpeedPoints = 0;
    bool Rotation = false;
};

// The number of thresholds value reaches, counted from the first and stopping at the first
// it falls short of.
int TrofeiLevel(int64_t value, const int64_t* thresholds, int count);

// Raises the record's counters, sets its trophy levels and returns the filled result record
// (the caller owns it); now gives the date of the win. profile may be null (no trophies).
REG* ApplyWin(PUZZLE_PLAYER_PROFILE* profile, const WIN_GAME& game, const std::tm& now);

} // namespace GAME
