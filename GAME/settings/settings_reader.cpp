// LoadConfig: writes each missing settings file with its defaults and reads resource.xml,
// config.xml and strings.xml into the settings globals, one pugixml document reused.
// resource.xml is read partly by position (its first root child, and group leaves by their
// place); config.xml and strings.xml by element name only. A file that cannot be written or
// read back gives the built-in defaults, never empty settings.
#include <cstdio>
#include <cstring>
#include <string>

#include <pugixml.hpp>

#include "GAME/settings/settings.h"
#include "GAME/settings/settings_globals.h"
#include "GAME/settings/settings_local.h"
#include "ST/file/file.h"

namespace GAME {

void (*WindowNameHook)(const char* name) = nullptr;

namespace {

void Store(const SettingRow& row, const pugi::xml_node& element)
{
    if (!row.target) return;
    const char* value = element.attribute(row.attribute).value();
    switch (row.kind) {
    case SettingKind::Text:
        *static_cast<char**>(row.target) = CopySettingText(value);
        break;
    case SettingKind::Int: {
        int v = ParseSettingInt(value);
        // A huge spacing would overflow the pen of every text drawn with the font.
        if (row.flags & kSettingSpacing) v = v < -kMaxFontSpacing ? -kMaxFontSpacing : v > kMaxFontSpacing ? kMaxFontSpacing : v;
        *static_cast<int*>(row.target) = v;
        break;
    }
    case SettingKind::Float:
        *static_cast<float*>(row.target) = ParseSettingFloat(value);
        break;
    }
}

void ReadResource(const pugi::xml_document& doc)
{
    const pugi::xml_node root = doc.first_child();
    const std::vector<SettingRow>& rows = ResourceRows();
    const SettingRow* last = nullptr;
    pugi::xml_node leaf;
    int leafIndex = 0;
    for (const SettingRow& row : rows) {
        if (!row.group) {
            // The progress file name is whatever the first root child holds; the other
            // single elements are found by name.
            Store(row, &row == &rows.front() ? root.first_child() : root.child(row.element));
            last = &row;
            continue;
        }
        // Leaves of a group are taken by position: the n-th child node, whatever its name.
        const bool sameGroup = last && last->group && std::strcmp(last->group, row.group) == 0;
        if (!sameGroup) {
            leaf = root.child(row.group).first_child();
            leafIndex = 0;
        } else if (std::strcmp(last->element, row.element) != 0) {
            leaf = leaf.next_sibling();
            ++leafIndex;
        }
        Store(row, leaf);
        if (std::strcmp(row.group, "main_screen") == 0 && leafIndex == 10) {
            const char* value = leaf.attribute("var").value();
            std::printf("%s  %zu\n", value, std::strlen(value));
        }
        last = &row;
    }
}

void ReportFormat(const char* file, const SettingRow& row)
{
    std::printf("%s: the text of %s takes other values than the default text; the default text is used\n", file,
                row.element);
}

void ReadByName(const pugi::xml_document& doc, const char* file, const std::vector<SettingRow>& rows)
{
    const pugi::xml_node root = doc.first_child();
    for (const SettingRow& row : rows) {
        if (!row.target) continue;
        const pugi::xml_node parent = row.group ? root.child(row.group) : root;
        const pugi::xml_node element = parent.child(row.element);
        if ((row.flags & kSettingOptional) && !element) continue;
        Store(row, element);
        // NOTE: a format text is only used with the arguments of its default; a text that
        // reads more of them, or other kinds, would make printf read values it was never
        // given. A text that reads fewer (even none, or an absent key) is shown as written.
        if ((row.flags & kSettingFormat) && element) {
            char** text = static_cast<char**>(row.target);
            if (!FormatReadsOnlyGivenArguments(*text, row.text)) {
                ReportFormat(file, row);
                *text = CopySettingText(row.text);
            }
        }
    }
}

// The file as written, or the built-in defaults when it cannot be written or read back. A
// damaged file is kept beside under another name and the default file is written in its
// place where the folder lets it.
void LoadInto(pugi::xml_document& doc, const char* path, void (*saveDefault)())
{
    if (!QOR::ifile.CheckFileExist(path)) saveDefault();
    if (doc.load_file(path, pugi::parse_default, pugi::encoding_auto)) return;
    BuildDefaultDocument(doc, path);
    if (!QOR::ifile.CheckFileExist(path)) {
        std::printf("%s cannot be written; the game runs on its built-in defaults\n", path);
        return;
    }
    std::string moved;
    if (QOR::MoveFileAside(path, &moved) && WriteDefaultFile(path))
        std::printf("%s cannot be read; it is kept as %s and the default file is written in its place\n", path,
                    moved.c_str());
    else
        std::printf("%s cannot be read and cannot be replaced here; the game runs on its built-in defaults\n", path);
}

// The video mode's countdown: 0 or less would undo every change at once, and a huge value
// would never end.
void BoundResetTime()
{
    constexpr float kLowest = 1, kHighest = 600;
    const float t = C_TIME_FOR_RESET_VIDEO_MODE;
    if (t >= kLowest && t <= kHighest) return;
    float fallback = 15;
    for (const SettingRow& row : ConfigRows())
        if (row.target == &C_TIME_FOR_RESET_VIDEO_MODE) fallback = static_cast<float>(row.number);
    std::printf("%s: time_for_reset_video_mode %g is outside %g..%g s; %g is used\n", kConfigFile, t, kLowest,
                kHighest, fallback);
    C_TIME_FOR_RESET_VIDEO_MODE = fallback;
}

} // namespace
} // namespace GAME

void LoadConfig()
{
    chTEXT_COPYRIGHT1 = nullptr;
    chTEXT_COPYRIGHT2 = nullptr;
    std::printf("RESOURCE LOADING...\n");
    pugi::xml_document doc;
    GAME::LoadInto(doc, GAME::kResourceFile, SaveDefaultResource);
    GAME::ReadResource(doc);

    std::printf("load config...\n");
    GAME::LoadInto(doc, GAME::kConfigFile, SaveDefaultConfig);
    GAME::ReadByName(doc, GAME::kConfigFile, GAME::ConfigRows());
    GAME::BoundResetTime();

    std::printf("load strings...\n");
    GAME::LoadInto(doc, GAME::kStringsFile, SaveDefaultStrings);
    const pugi::xml_node wndName = doc.first_child().child("wnd_name");
    if (wndName && GAME::WindowNameHook) GAME::WindowNameHook(wndName.attribute("value").value());
    chTEXT_COPYRIGHT2 = nullptr;
    GAME::ReadByName(doc, GAME::kStringsFile, GAME::StringRows());

    std::printf("RESOURCE LOADING   OK\n");
    std::fflush(stdout);
}
