// A small working folder for the game program, made by the tests themselves: the pack key
// file, encrypted packs (fonts, menu, book, gui, loading, music, editions) holding solid-colour
// pictures, tiny WAV sounds under the .ogg names the settings use, the three .fnt files on
// disk and, when asked, the two splash logos. Colours are chosen so read-back pixels tell
// the pictures apart. Header-only; link the test with packgen and game_settings.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "GAME/settings/pack_passwords.h"
#include "ST/font/toolkit_fixture.h"
#include "tools/packgen/pack_writer.h"

namespace app_test {

namespace fs = std::filesystem;

// Picture colours (0xAARRGGBB).
inline constexpr uint32_t kLinoleumA = 0xFF2050A0u;   // the menu background, checkered
inline constexpr uint32_t kLinoleumB = 0xFF3070C0u;
inline constexpr uint32_t kCursor = 0xFFE01010u;
inline constexpr uint32_t kLoadPicture = 0xFF10C060u;
inline constexpr uint32_t kLogo1 = 0xFF00FF00u;
inline constexpr uint32_t kLogo2 = 0xFFFF00FFu;
inline constexpr int kLinoleumSize = 32;   // two 16-pixel squares per side
inline constexpr int kCursorSize = 16;

// Every sound file of the default resource.xml, in the loader's order.
inline const std::vector<std::string>& SoundFiles()
{
    static const std::vector<std::string> names = {
        "game_01.ogg", "button_disabled.ogg", "button_over.ogg", "button_play_press.ogg", "button_press.ogg",
        "close_pocket.ogg", "element_arrive.ogg", "element_connection_high.ogg", "element_connection_med.ogg",
        "element_connection_low.ogg", "element_pickup.ogg", "element_put.ogg", "element_rotation.ogg",
        "element_rotation_wrong.ogg", "game_02.ogg", "groups_arrive.ogg", "gui_click.ogg", "level_win.ogg",
        "puzzle_over.ogg", "puzzle_selection.ogg", "tools_hint.ogg", "tools_sort.ogg", "use_pocket.ogg",
        "window_close.ogg", "window_open.ogg", "tools_on.ogg", "tools_off.ogg",
    };
    return names;
}

inline std::vector<uint8_t> ReadBytes(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// A PNG of w x h pixels made by colourAt(x, y), as bytes.
template <class F>
std::vector<uint8_t> PngBytes(const fs::path& scratch, int w, int h, F colourAt)
{
    std::vector<uint32_t> px(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) px[static_cast<size_t>(y) * w + x] = colourAt(x, y);
    toolkit_test::WritePng(scratch.string(), w, h, px);
    std::vector<uint8_t> bytes = ReadBytes(scratch);
    fs::remove(scratch);
    return bytes;
}

inline std::vector<uint8_t> SolidPng(const fs::path& scratch, int w, int h, uint32_t colour)
{
    return PngBytes(scratch, w, h, [colour](int, int) { return colour; });
}

// A 16-bit mono PCM WAV of a short quiet tone; SDL_mixer tells it by content, not by name.
inline std::vector<uint8_t> WavBytes(int samples = 2205)
{
    std::vector<uint8_t> out;
    auto put32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    auto put16 = [&](uint16_t v) {
        out.push_back(static_cast<uint8_t>(v));
        out.push_back(static_cast<uint8_t>(v >> 8));
    };
    const uint32_t dataSize = static_cast<uint32_t>(samples) * 2;
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    put32(36 + dataSize);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put32(16);
    put16(1);       // PCM
    put16(1);       // mono
    put32(22050);   // rate
    put32(44100);   // bytes a second
    put16(2);
    put16(16);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    put32(dataSize);
    for (int i = 0; i < samples; ++i) put16(static_cast<uint16_t>((i / 25) % 2 ? 300 : -300));
    return out;
}

struct Options {
    bool logo1 = false;
    bool logo2 = false;
    // Sound files left out of the music pack: their loads fail.
    std::set<std::string> missingSounds;
    // Written into editions.xml inside DATA/editions (empty: no edition pack).
    std::string urlFile;
    bool keyFile = true;
};

inline constexpr const char* kPassword = "fixture-key";

inline bool Pack(const fs::path& dir, const char* name, const std::vector<packgen::PackEntry>& entries)
{
    return packgen::WritePack((dir / "DATA" / name).string(), entries, kPassword, nullptr);
}

// Fills dir (which must exist) with the fixture. False when a file cannot be written.
inline bool MakeWorkFolder(const fs::path& dir, const Options& o = {})
{
    fs::create_directories(dir / "DATA");
    const fs::path scratch = dir / "scratch.png";
    bool ok = true;

    // Fonts: the layouts on disk, their page in the fonts pack.
    const fs::path page = dir / "page.png";
    for (const char* fnt : {"Font_big.fnt", "PuzzleComix.fnt", "numbers.fnt"})
        toolkit_test::WriteFixtureFont((dir / fnt).string(), page.string());
    std::vector<uint8_t> pageBytes = ReadBytes(page);
    fs::remove(page);
    // The pack holds the page under a plain name, so the layouts name it so.
    for (const char* fnt : {"Font_big.fnt", "PuzzleComix.fnt", "numbers.fnt"}) {
        std::string text;
        {
            std::ifstream in(dir / fnt);
            text.assign(std::istreambuf_iterator<char>(in), {});
        }
        const std::string from = "file=\"" + page.string() + "\"";
        text.replace(text.find(from), from.size(), "file=\"page.png\"");
        std::ofstream(dir / fnt) << text;
    }
    ok = ok && Pack(dir, "fonts", {{"page.png", pageBytes}});

    auto checker = [](int x, int y) { return ((x / 16) + (y / 16)) % 2 ? kLinoleumB : kLinoleumA; };
    std::vector<packgen::PackEntry> menu = {
        {"lenolium.jpg", PngBytes(scratch, kLinoleumSize, kLinoleumSize, checker)},
        {"QSadow.png", SolidPng(scratch, 8, 8, 0x80000000u)},
        {"white_plain.png", SolidPng(scratch, 8, 8, 0xFFFFFFFFu)},
        {"Cursor.png", SolidPng(scratch, kCursorSize, kCursorSize, kCursor)},
        {"complit_rotation.png", SolidPng(scratch, 12, 12, 0xFF808080u)},
        {"complit_no_rotation.png", SolidPng(scratch, 12, 12, 0xFF404040u)},
    };
    ok = ok && Pack(dir, "menu", menu);
    ok = ok && Pack(dir, "loading", {{"loadwin.png", SolidPng(scratch, 200, 100, kLoadPicture)}});
    // The menu's other packs, there but holding nothing the game asks for.
    for (const char* name : {"book", "gui"}) ok = ok && Pack(dir, name, {{"none.png", SolidPng(scratch, 4, 4, 0u)}});

    std::vector<packgen::PackEntry> music;
    for (const std::string& name : SoundFiles())
        if (!o.missingSounds.count(name)) music.push_back({name, WavBytes()});
    ok = ok && Pack(dir, "music", music);

    if (!o.urlFile.empty()) {
        std::string xml = "<?xml version=\"1.0\"?>\n<edition>\n<url_file param=\"" + o.urlFile +
                          "\"/>\n<exe_file param=\"\"/>\n<splash1 param=\"\"/>\n<splash2 param=\"\"/>\n</edition>\n";
        ok = ok && Pack(dir, "editions", {{"editions.xml", std::vector<uint8_t>(xml.begin(), xml.end())}});
    }
    if (o.logo1) toolkit_test::WritePng((dir / "logo1.png").string(), 64, 64, std::vector<uint32_t>(64 * 64, kLogo1));
    if (o.logo2) toolkit_test::WritePng((dir / "logo2.png").string(), 64, 64, std::vector<uint32_t>(64 * 64, kLogo2));

    if (o.keyFile) {
        std::vector<GAME::PackPassword> keys;
        for (const GAME::PackPasswordSlot& slot : GAME::PackPasswordSlots()) keys.push_back({slot.global, kPassword});
        ok = ok && GAME::WritePackPasswords((dir / GAME::kPackPasswordFile).string().c_str(), keys);
    }
    return ok;
}

// A fresh folder under the system's temporary folder.
inline fs::path TempFolder(const char* tag)
{
    std::string pattern = (fs::temp_directory_path() / (std::string("jigsaw-") + tag + "-XXXXXX")).string();
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back(0);
    const char* made = mkdtemp(buf.data());
    return made ? fs::path(made) : fs::path();
}

} // namespace app_test
