// Default writers of resource.xml, config.xml and strings.xml, built from the settings rows.
// resource.xml carries a byte-order mark and no indentation; the other two are tab-indented
// without a byte-order mark. Numbers are formatted here ("%g" floats), not by pugixml.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>

#include <pugixml.hpp>

#include "GAME/settings/settings.h"
#include "GAME/settings/settings_local.h"
#include "ST/file/file.h"

namespace GAME {
namespace {

bool SameName(const char* a, const char* b)
{
    if (!a || !b) return a == b;
    return std::strcmp(a, b) == 0;
}

void BuildDefaults(pugi::xml_document& doc, const char* rootName, const std::vector<SettingRow>& rows)
{
    pugi::xml_node root = doc.append_child(rootName);
    pugi::xml_node group, element;
    const SettingRow* last = nullptr;
    for (const SettingRow& row : rows) {
        if (!row.Written()) continue;
        const bool sameGroup = last && SameName(last->group, row.group);
        if (!sameGroup || !SameName(last->element, row.element)) {
            if (row.group && !sameGroup) group = root.append_child(row.group);
            element = (row.group ? group : root).append_child(row.element);
        }
        if (row.kind == SettingKind::Text)
            element.append_attribute(row.attribute) = row.text;
        else
            element.append_attribute(row.attribute) = FormatSettingNumber(row).c_str();
        last = &row;
    }
}

void SaveDefaults(const char* path, const char* rootName, const std::vector<SettingRow>& rows, unsigned flags,
                  pugi::xml_encoding encoding)
{
    pugi::xml_document doc;
    BuildDefaults(doc, rootName, rows);
    // Written whole or not at all: a half-written file would be read as the settings.
    std::ostringstream out;
    doc.save(out, "\t", flags, encoding);
    const std::string bytes = out.str();
    QOR::ReplaceFileAtomic(path, bytes.data(), bytes.size());
}

} // namespace
} // namespace GAME

void SaveDefaultResource()
{
    std::printf("SAVE_DEFAULT_RESOURCE ...\n");
    std::printf("%s\n", QOR::ifile.GetCurrentDir());
    GAME::SaveDefaults(GAME::kResourceFile, "resource", GAME::ResourceRows(), pugi::format_write_bom,
                       pugi::encoding_auto);
    std::printf("SAVE_DEFAULT_RESOURCE   OK\n");
}

void SaveDefaultConfig()
{
    GAME::SaveDefaults(GAME::kConfigFile, "config", GAME::ConfigRows(), pugi::format_indent, pugi::encoding_auto);
}

void SaveDefaultStrings()
{
    GAME::SaveDefaults(GAME::kStringsFile, "strings", GAME::StringRows(), pugi::format_indent, pugi::encoding_utf8);
}
