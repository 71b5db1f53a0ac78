// Reader and writer of the pack-password key file. Console lines name globals and line
// numbers only, never a value.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "GAME/settings/pack_passwords.h"
#include "GAME/settings/settings_globals.h"
#include "GAME/settings/settings_local.h"
#include "ST/file/file.h"

namespace GAME {

const std::vector<PackPasswordSlot>& PackPasswordSlots()
{
    static const std::vector<PackPasswordSlot> slots = {
        {"C_PAS_LOADING", &C_PAS_LOADING}, {"C_PAS_MENY", &C_PAS_MENY},       {"C_PAS_BOOK", &C_PAS_BOOK},
        {"C_PAS_LEVEL", &C_PAS_LEVEL},     {"C_PAS_POCKET", &C_PAS_POCKET},   {"C_PAS_GUI", &C_PAS_GUI},
        {"C_PAS_TROFEI", &C_PAS_TROFEI},   {"C_PAS_EFFECTS", &C_PAS_EFFECTS}, {"C_PAS_FONTS", &C_PAS_FONTS},
        {"C_PAS_IMAGE", &C_PAS_IMAGE},     {"C_PAS_MUSIC", &C_PAS_MUSIC},     {"C_PAS_EDITION", &C_PAS_EDITION},
    };
    return slots;
}

namespace {

const PackPasswordSlot* FindSlot(const std::string& name)
{
    for (const PackPasswordSlot& slot : PackPasswordSlots())
        if (name == slot.global) return &slot;
    return nullptr;
}

} // namespace

bool LoadPackPasswords(const char* path)
{
    const std::vector<PackPasswordSlot>& slots = PackPasswordSlots();
    std::vector<bool> found(slots.size(), false);
    for (const PackPasswordSlot& slot : slots) *slot.target = CopySettingText("");

    std::error_code ec;
    std::ifstream in;
    if (path && std::filesystem::is_regular_file(path, ec)) in.open(path, std::ios::binary);
    if (!in.is_open()) {
        std::printf("%s not found: the packs cannot be opened\n", path ? path : "(null)");
        std::fflush(stdout);
        return false;
    }
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // Editors on some systems start a UTF-8 file with a byte-order mark.
        if (number == 1 && line.compare(0, 3, "\xEF\xBB\xBF") == 0) line.erase(0, 3);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        const size_t eq = line.find('=');
        const PackPasswordSlot* slot = eq == std::string::npos ? nullptr : FindSlot(line.substr(0, eq));
        if (!slot) {
            // WARNING: the line may hold a password; only its number is shown.
            std::printf("%s: line %d is not a known NAME=value pair\n", path, number);
            continue;
        }
        *slot->target = CopySettingText(line.c_str() + eq + 1);
        // An empty value opens no pack: it counts as no value at all.
        found[slot - slots.data()] = eq + 1 < line.size();
    }
    bool all = true;
    for (size_t i = 0; i < slots.size(); ++i) {
        if (found[i]) continue;
        std::printf("%s: no value for %s\n", path, slots[i].global);
        all = false;
    }
    std::fflush(stdout);
    return all;
}

bool WritePackPasswords(const char* path, const std::vector<PackPassword>& values)
{
    if (!path) return false;
    std::string text;
    for (const PackPassword& p : values) {
        if (!p.global || !p.value || !FindSlot(p.global)) return false;
        if (std::strpbrk(p.value, "\r\n")) return false;
        text += p.global;
        text += '=';
        text += p.value;
        text += '\n';
    }
    return QOR::ReplaceFileAtomic(path, text.data(), text.size()) == 0;
}

} // namespace GAME
