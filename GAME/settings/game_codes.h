// Codes that the game's screens, boxes and the hub share: what a screen's update returns,
// the hub's screens, the book's pages and the trophy kinds. Header only; no dependencies.
#pragma once

// What screens and boxes return from their update; each screen uses the subset it needs.
enum SCREEN_RESULT {
    RESULT_NONE = 0,
    RESULT_OK = 1,
    RESULT_CANCEL = -1,
    RESULT_CHANGED = -2,
    RESULT_FULL_SCREEN = 3,
    RESULT_MUSIC = 5,
    RESULT_SOUND = 6,
    RESULT_CURSOR = 7,
    RESULT_FAST_COLLECTOR = 8,
    RESULT_COLOR = 8,
    RESULT_DELETE_PLAYER = -4,
    RESULT_APPLY_VIDEO_MODE = -15,
};

// Passed by an owner to a screen's update to make it lay itself out again.
constexpr int UPDATE_MSG_RESET = 15;

enum class PuzzleScreen { Menu = 0, PieceCount = 1, Play = 6 };

enum class BookPage { Category1 = 1, Category2 = 2, Category3 = 3, Category4 = 4, Category5 = 5, Saves = 10 };

// Index of the seven trophies in the player's record and in a result record.
enum TROFEI_KIND {
    TROFEI_COLLECTOR = 0,
    TROFEI_JIGSAW_MASTER = 1,
    TROFEI_ENDURANCE = 2,
    TROFEI_MEDITATION = 3,
    TROFEI_BICH = 4,
    TROFEI_SAGE = 5,
    TROFEI_OVERLORD = 6,
};
constexpr int TROFEI_KIND_COUNT = 7;
