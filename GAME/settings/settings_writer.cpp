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

struct DEFAULT_FILE {
    const char* path;
    const char* root;
    const std::vector<SettingRow>& (*rows)();
    unsigned flags;
    pugi::xml_encoding encoding;
};

const DEFAULT_FILE kDefaultFiles[] = {
    {kResourceFile, "resource", ResourceRows, pugi::format_write_bom, pugi::encoding_auto},
    {kConfigFile, "config", ConfigRows, pugi::format_indent, pugi::encoding_auto},
    {kStringsFile, "strings", StringRows, pugi::format_indent, pugi::encoding_utf8},
};

const DEFAULT_FILE* FindDefaultFile(const char* path)
{
    for (const DEFAULT_FILE& f : kDefaultFiles)
        if (SameName(f.path, path)) return &f;
    return nullptr;
}

} // namespace

void BuildDefaultDocument(pugi::xml_document& doc, const char* file)
{
    doc.reset();
    if (const DEFAULT_FILE* f = FindDefaultFile(file)) BuildDefaults(doc, f->root, f->rows());
}

bool WriteDefaultFile(const char* file)
{
    const DEFAULT_FILE* f = FindDefaultFile(file);
    if (!f) return false;
    pugi::xml_document doc;
    BuildDefaults(doc, f->root, f->rows());
    // Written whole or not at all: a half-written file would be read as the settings.
    std::ostringstream out;
    doc.save(out, "\t", f->flags, f->encoding);
    const std::string bytes = out.str();
    return QOR::ReplaceFileAtomic(f->path, bytes.data(), bytes.size()) == 0;
}

} // namespace GAME

void SaveDefaultResource()
{
    std::printf("SAVE_DEFAULT_RESOURCE ...\n");
    std::printf("%s\n", QOR::ifile.GetCurrentDir());
    if (GAME::WriteDefaultFile(GAME::kResourceFile))
        std::printf("SAVE_DEFAULT_RESOURCE   OK\n");
    else
        std::printf("SAVE_DEFAULT_RESOURCE   FAILED: %s cannot be written here\n", GAME::kResourceFile);
}

void SaveDefaultConfig()
{
    GAME::WriteDefaultFile(GAME::kConfigFile);
}

void SaveDefaultStrings()
{
    GAME::WriteDefaultFile(GAME::kStringsFile);
}
