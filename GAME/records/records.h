// A finished puzzle's traces: the result record (GAME::REG) that the win dialog and the score
// board show, the player's progress file (one element per finished game, only ever appended
// to) and the ordering of the leader board's entries.
// Depends on pugixml and the file service's atomic replace; no window.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "GAME/settings/game_codes.h"

namespace GAME {

// 18 int32 fields, all 0 when created. Whoever receives a record owns it and deletes it.
struct REG {
    int32_t Day = 0;
    int32_t Month = 0;
    int32_t Year = 0;
    int32_t Hours = 0;
    int32_t Minutes = 0;
    int32_t Seconds = 0;
    int32_t Pieces = 0;
    int32_t Score = 0;
    int32_t SpeedPoints = 0;
    int32_t Hints = 0;
    int32_t Rotation = 0;
    // The level a kind reached at this win; 0 = unchanged.
    int32_t Trofei[TROFEI_KIND_COUNT] = {};
};
static_assert(sizeof(REG) == 18 * sizeof(int32_t), "REG is 18 int32 fields");

// One element of the progress file.
struct PROGRESS_ENTRY {
    std::string Face;     // thumbnail name: the picture's identity
    int32_t Score = 0;
    int32_t Count = 0;    // columns x rows
    bool Rotation = false;
    double Time = 0;      // seconds of play
};

// Appends one finished game to the progress file at path (created when missing), written
// whole through a temporary file. A file that cannot be parsed is renamed aside (a console
// line names the new name) and a new file is started, so no earlier record is lost. A
// well-formed file whose document element is not "root" is left as it is and gains nothing.
// 0 on success, 1 when nothing was recorded.
int AppendProgress(char const* path, PROGRESS_ENTRY const& entry);

// The entries of the progress file in file order; false when it is missing or unparsable
// (out is then empty). Missing attributes read as an empty text or 0.
bool ReadProgress(char const* path, std::vector<PROGRESS_ENTRY>* out);
// The same on bytes in memory.
bool ParseProgress(void const* data, size_t size, std::vector<PROGRESS_ENTRY>* out);

// 1 when the progress file holds an element whose face equals face (exact), else -1.
int IsThisPuzzleWasCollected(char const* path, char const* face);

// A score board row of an entry: Score, Pieces and the play time as minutes (not wrapped
// into hours) and seconds of the whole seconds. The caller owns the record.
REG* RegFromProgress(PROGRESS_ENTRY const& entry);

// One leader board entry: a player folder name and its total score.
struct LIDER_OPT {
    std::string Name;
    int32_t Score = 0;
};

// The board's one exchange pass, run after each append to a list ordered highest score
// first: it restores the order. Equal scores come out as the board has always shown them:
// adding 9 to [A 5, B 5] gives [9, B 5, A 5], adding 7 to that gives [9, 7, A 5, B 5].
void SortVect(std::vector<LIDER_OPT>& entries);

} // namespace GAME
