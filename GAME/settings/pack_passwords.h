// The pack passwords: read before the first pack opens from a small key file delivered with
// the packs (DATA/packs.key, one "C_PAS_NAME=value" line per password global), never built
// into the program. Neither reader nor writer prints or writes a password anywhere else.
#pragma once

#include <vector>

namespace GAME {

inline constexpr const char* kPackPasswordFile = "DATA/packs.key";

// One password global: its name as written in the key file, and the global itself.
struct PackPasswordSlot {
    const char* global;
    char** target;
};

// A name and a value for the writer (the asset generator holds the values).
struct PackPassword {
    const char* global;
    const char* value;
};

// Every password global, in the order the writer puts them in the file.
const std::vector<PackPasswordSlot>& PackPasswordSlots();

// Fills every password global from the key file; a global without a line gets the empty
// text. True when the file (a regular file) was read and held a non-empty value for every
// global. Lines that are empty or start with '#' are skipped, as is a UTF-8 byte-order mark
// at the start; the value is everything after the first '='.
bool LoadPackPasswords(const char* path);

// Writes the key file: one line per entry, "NAME=value" and a line feed. False, and no file
// left behind, when a name is not a password global, a value holds a line break, or the
// file cannot be written.
bool WritePackPasswords(const char* path, const std::vector<PackPassword>& values);

} // namespace GAME
