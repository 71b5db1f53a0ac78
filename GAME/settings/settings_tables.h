// The settings files as data: one row per value of resource.xml, config.xml and strings.xml
// with its place in the file, the global it feeds (by name and by address), its kind and its
// default. The default writers, the readers and the asset generator all work from these rows.
#pragma once

#include <vector>

namespace GAME {

enum class SettingKind { Text, Int, Float };

enum SettingFlag : unsigned {
    // The default file holds this value.
    kSettingWritten = 1u,
    // A text that stays null when its element is absent (otherwise absent means "").
    kSettingOptional = 2u,
    // A text used as a printf format: a loaded text that would read arguments the default
    // does not take (more of them, or of other kinds) is replaced by the default.
    kSettingFormat = 4u,
    // A font spacing in pixels: a loaded value is kept within +-kMaxFontSpacing.
    kSettingSpacing = 8u,
};

inline constexpr int kMaxFontSpacing = 100;

struct SettingRow {
    // Element under the root that holds the value's element; null for a child of the root.
    const char* group;
    const char* element;
    // Attribute that holds the value: "var", or "space", "x", "y".
    const char* attribute;
    // Name of the global fed by this value; null when the game takes no value from it.
    const char* global;
    SettingKind kind;
    // char**, int* or float* by kind; null together with global.
    void* target;
    // Default of a Text row (UTF-8); null for numbers.
    const char* text;
    // Default of an Int or Float row.
    double number;
    unsigned flags;

    bool Written() const { return (flags & kSettingWritten) != 0; }
};

// Rows in the order of the default file (rows of the same element follow each other;
// rows that the default file does not hold come where the reader takes them).
const std::vector<SettingRow>& ResourceRows();
const std::vector<SettingRow>& ConfigRows();
const std::vector<SettingRow>& StringRows();

// The file names the rows belong to, in the working folder.
inline constexpr const char* kResourceFile = "resource.xml";
inline constexpr const char* kConfigFile = "config.xml";
inline constexpr const char* kStringsFile = "strings.xml";

} // namespace GAME
