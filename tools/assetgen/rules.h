// The drawing rules: for every picture the settings name (by its settings global, or by
// "group/element" for a leaf that feeds no global), the pack it is loaded from (by the pack
// global that is current when the game loads it), its pixel size and its drawing function.
// The file names and pack paths themselves come from the settings tables, never from here.
#pragma once

#include <string>
#include <vector>

#include "tools/assetgen/paint.h"

namespace assetgen {

struct ArtRule {
    const char* key;
    const char* pack;  // pack global, e.g. "C_NAME_PACK_GUI"
    int w, h;
    void (*draw)(Canvas&);
};

const std::vector<ArtRule>& ArtRules();
const ArtRule* FindArtRule(const std::string& key);

// Trophy pictures: a stem global, the kind, and the number of levels (0 = the stem is a
// whole file name, one picture).
struct TrophyRule {
    const char* stem;
    int kind;
    int levels;
};

const std::vector<TrophyRule>& TrophyRules();
inline constexpr const char* kTrophyExtension = "chTEXT_TROFEI_EXTENSION";
inline constexpr const char* kTrophyPack = "C_NAME_PACK_TROFEI";
inline constexpr int kTrophySize = 100;

// The password global of a pack global ("C_NAME_PACK_GUI" -> "C_PAS_GUI"); null if unknown.
const char* PasswordOf(const std::string& packGlobal);

} // namespace assetgen
