// The player's settings and statistics record (GAME::PUZZLE_PLAYER_PROFILE) and its file
// set.bin: exactly 76 little-endian bytes, field by field, so files written by earlier
// versions keep loading. The settings screens edit the record, the board raises its counters
// and trophy levels, GAME::PROFILE loads and stores it.
// Depends on the file service (atomic replace) and the shared trophy codes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "GAME/settings/game_codes.h"

namespace QOR::JENUM {

// A video mode as the pixel count of its size; the desktop's own mode is 0 (always full).
enum SCREEN_RES {
    SCREEN_RES_DESKTOP = 0,
    SCREEN_RES_800X600 = 480000,
    SCREEN_RES_1024X768 = 786432,
    SCREEN_RES_1440X900 = 1296000,
    SCREEN_RES_1920X1080 = 2073600,
};

} // namespace QOR::JENUM

namespace GAME {

// Highest level of each trophy kind, in TROFEI_KIND order.
constexpr uint8_t kTrofeiMaxLevel[TROFEI_KIND_COUNT] = {5, 3, 4, 4, 4, 6, 1};

struct PUZZLE_PLAYER_PROFILE {
    static constexpr size_t kImageSize = 76;

    int32_t Screen;            // QOR::JENUM::SCREEN_RES
    bool Full;
    bool FastCollector;
    uint8_t Padding1[2];
    int32_t Color;             // board background, ARGB
    uint8_t Trofei[TROFEI_KIND_COUNT];
    uint8_t Padding2;
    float MusicVolume;         // 0..1
    float SoundVolume;         // 0..1
    char Name[20];             // always written as zeros
    bool Cursor;               // the game draws its own pointer
    bool ShowHelp;
    uint8_t Padding3[2];
    int32_t TotalTime;         // whole seconds of all finished puzzles
    int32_t FinishedCount;
    uint32_t TotalScore;
    uint32_t FramePieces;
    int32_t Reserved1;
    uint8_t Reserved2;
    uint8_t Padding4[3];

    // Every field zero.
    PUZZLE_PLAYER_PROFILE();

    // The defaults of a new player: screen and full-screen flag as the engine runs now
    // (see DefaultScreen), own pointer and help on, volumes 0.3, white background; the
    // counters, trophies and reserved fields are left as they are.
    void SetDefaults(int32_t screen, bool full);

    // Writes the record to the console, one labelled value per line.
    void Debug() const;

    // The 76-byte file image.
    void ToImage(uint8_t out[kImageSize]) const;

    // Reads size bytes of a file image. Fields that the bytes hold and whose values are
    // sound are taken; every other field (missing from a short image, or out of range) gets
    // its default from SetDefaults with the given screen and flag. Returns the names of the
    // fields that took the default, space separated; empty when the image was whole and sound.
    std::string FromImage(uint8_t const* data, size_t size, int32_t screen, bool full);
};

static_assert(sizeof(bool) == 1, "the record stores bools as single bytes");

// Most characters of a player name, as the name dialog's field holds them.
constexpr int kPlayerNameMaxChars = 40;

// True for a name that can only be one folder directly inside the profile folder: valid
// UTF-8 of 1 to kPlayerNameMaxChars characters, no control character, no '/' or '\', not
// "." or "..".
bool IsPlainPlayerName(char const* name, size_t size);
inline bool IsPlainPlayerName(std::string const& name) { return IsPlainPlayerName(name.data(), name.size()); }

// The Screen code for the mode the engine runs in: the desktop code when the mode is the
// desktop's size, else the mode's pixel count.
int32_t DefaultScreen(int resPixels, int desktopW, int desktopH);

// True for a code that names one of the game's video modes.
bool IsKnownScreen(int32_t code);

// Stores the record as set.bin at path, replacing the old file atomically. 0 on success,
// 1 on failure (the old file is then untouched).
int SaveProfileRecord(char const* path, PUZZLE_PLAYER_PROFILE const& record);

enum PROFILE_RECORD_LOAD {
    PROFILE_RECORD_MISSING = 0,   // no such file (or not a regular file); record untouched
    PROFILE_RECORD_OK = 1,        // exactly 76 sound bytes
    PROFILE_RECORD_MENDED = 2,    // loaded, with defaults for the fields named in *mended
};

// Loads set.bin from path into record, defaults (screen, full) for unsound or missing
// fields; prints one line naming the mended fields and the file's size when it is not 76.
// A symbolic link is not followed and a file that is not a regular file counts as missing.
PROFILE_RECORD_LOAD LoadProfileRecord(char const* path, PUZZLE_PLAYER_PROFILE& record, int32_t screen,
                                      bool full, std::string* mended = nullptr);

} // namespace GAME
