// Checks the generated game data in the game folder: every file the default settings name is
// in its pack and decodes (pictures through the engine's image decoder, sounds through the
// engine's sound loader), the fonts cover every default text, the catalogue and the edition
// file are complete, no pack opens with a wrong password, and the pictures' visible parts fit
// the places where the screens put them on a 1024x768 screen.
// Depends on the asset generator's rules, the settings tables, the file service, the sound
// objects and the platform image decoder.
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "GAME/settings/pack_password_defaults.h"
#include "GAME/settings/settings_globals.h"
#include "GAME/settings/settings_tables.h"
#include "ST/file/file.h"
#include "ST/platform/image_sdl.h"
#include "ST/sound/sound.h"
#include "tools/assetgen/fonts.h"
#include "tools/assetgen/rules.h"

namespace fs = std::filesystem;

namespace {

const fs::path kGame = JIGSAW_GAME_DIR;

std::map<std::string, std::string> Defaults()
{
    std::map<std::string, std::string> m;
    for (const GAME::SettingRow& r : GAME::ResourceRows())
        if (r.kind == GAME::SettingKind::Text && r.text && std::string(r.attribute) == "var")
            m[r.global ? r.global : std::string(r.group) + "/" + r.element] = r.text;
    return m;
}

std::string PasswordFor(const std::string& packKey)
{
    const char* global = assetgen::PasswordOf(packKey);
    for (const GAME::PackPassword& p : GAME::DefaultPackPasswords())
        if (global && std::string(p.global) == global)
            return p.value;
    return {};
}

// The entry's bytes read with the game's file service; empty when it cannot be read.
std::vector<uint8_t> ReadEntry(const std::string& packPath, const std::string& name, const std::string& password)
{
    QOR::iFile& f = QOR::ifile;
    std::vector<uint8_t> out;
    if (f.ZipOpen((kGame / packPath).string().c_str()) != 1)
        return out;
    if (f.ZipFindFile(name.c_str()) == 1 && f.ZipReadFile(password.c_str()) == 1)
        out.assign(f.ZipData, f.ZipData + f.ZipFileInfo.uncompressed_size);
    f.ZipClearData();
    f.ZipCloze();
    return out;
}

std::vector<uint8_t> Read(const std::string& packKey, const std::string& name)
{
    const auto d = Defaults();
    std::string path = packKey == "C_NAME_PACK_EDITION" ? std::string(C_NAME_PACK_EDITION) : d.at(packKey);
    return ReadEntry(path, name, PasswordFor(packKey));
}

bool Decodes(const std::vector<uint8_t>& bytes, const std::string& name, int* w, int* h)
{
    std::vector<uint32_t> px;
    return !bytes.empty() && platform::DecodeImage(bytes.data(), bytes.size(), w, h, &px, name.c_str());
}

struct Picture {
    int w = 0, h = 0;
    std::vector<uint32_t> px;
    uint32_t At(int x, int y) const { return px[static_cast<size_t>(y) * w + x]; }
};

// A picture of the settings by its global, decoded from its pack.
Picture Load(const std::string& key)
{
    const assetgen::ArtRule* r = assetgen::FindArtRule(key);
    Picture p;
    if (!r)
        return p;
    const std::string file = Defaults().at(key);
    std::vector<uint8_t> bytes = Read(r->pack, file);
    if (bytes.empty() || !platform::DecodeImage(bytes.data(), bytes.size(), &p.w, &p.h, &p.px, file.c_str()))
        p = {};
    return p;
}

// The lowest row of columns [x0, x1) that shows something (alpha of a quarter or more, which
// leaves out the faint edge of a drop shadow); -1 when the columns are empty.
int VisibleBottom(const Picture& p, int x0, int x1)
{
    for (int y = p.h - 1; y >= 0; --y)
        for (int x = x0; x < x1; ++x)
            if ((p.At(x, y) >> 24) >= 64)
                return y;
    return -1;
}

// Distance from the picture's centre to where its light paper ends, walking right (dx 1) or
// down (dy 1) along the middle.
int PaperReach(const Picture& p, int dx, int dy)
{
    int x = p.w / 2, y = p.h / 2, n = 0;
    for (; x >= 0 && y >= 0 && x < p.w && y < p.h; x += dx, y += dy, ++n) {
        uint32_t c = p.At(x, y);
        double l = (0.3 * ((c >> 16) & 0xFF) + 0.59 * ((c >> 8) & 0xFF) + 0.11 * (c & 0xFF)) / 255.0;
        if (l < 0.6)
            break;
    }
    return n;
}

// The widest line of a text in a font as the game measures it: glyph widths plus the spacing.
int WidestLine(const std::string& fnt, int spacing, const std::string& text)
{
    pugi::xml_document doc;
    doc.load_file((kGame / fnt).c_str());
    std::map<int, int> width;
    for (pugi::xml_node c = doc.first_child().child("chars").first_child(); c; c = c.next_sibling("char"))
        width[c.attribute("id").as_int()] = c.attribute("width").as_int();
    int widest = 0, line = 0;
    for (char16_t ch : assetgen::Utf16(text)) {
        if (ch == u'\n') {
            line = 0;
            continue;
        }
        line += width[ch] + spacing;
        widest = std::max(widest, line);
    }
    return widest;
}

const GAME::SettingRow* Row(const std::vector<GAME::SettingRow>& rows, const char* global)
{
    for (const GAME::SettingRow& r : rows)
        if (r.global && std::string(r.global) == global)
            return &r;
    return nullptr;
}

} // namespace

TEST(AssetData, EveryPictureOfTheSettingsIsInItsPackAtItsSize)
{
    // Every file name of resource.xml except packs, fonts, sounds, the trophy name parts and
    // the progress file is a picture with a drawing rule that tells its pack and size.
    int checked = 0;
    for (const GAME::SettingRow& row : GAME::ResourceRows()) {
        const std::string group = row.group ? row.group : "";
        const std::string key = row.global ? row.global : group + "/" + row.element;
        if (row.kind != GAME::SettingKind::Text || !row.text || group == "packs" || group == "fonts" ||
            group == "sound" || key == "C_NAME_PROGRESS_FILE" || key.rfind("chTEXT_TROFEI_", 0) == 0)
            continue;
        const assetgen::ArtRule* r = assetgen::FindArtRule(key);
        ASSERT_NE(r, nullptr) << key;
        int w = 0, h = 0;
        EXPECT_TRUE(Decodes(Read(r->pack, row.text), row.text, &w, &h)) << key << " " << row.text;
        EXPECT_EQ(w, r->w) << row.text;
        EXPECT_EQ(h, r->h) << row.text;
        ++checked;
    }
    EXPECT_EQ(checked, static_cast<int>(assetgen::ArtRules().size()));
}

TEST(AssetData, EveryTrophyLevelHasItsPicture)
{
    const auto d = Defaults();
    const std::string ext = d.at(assetgen::kTrophyExtension);
    int count = 0;
    for (const assetgen::TrophyRule& t : assetgen::TrophyRules())
        for (int level = t.levels ? 1 : 0; level <= t.levels; ++level) {
            std::string name = t.levels ? d.at(t.stem) + std::to_string(level) + ext : d.at(t.stem);
            int w = 0, h = 0;
            EXPECT_TRUE(Decodes(Read(assetgen::kTrophyPack, name), name, &w, &h)) << name;
            ++count;
        }
    EXPECT_EQ(count, 27);
}

TEST(AssetData, EverySoundLoadsThroughTheSoundObjects)
{
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    QOR::ST_SS ss;
    ASSERT_TRUE(ss.Ready);
    int count = 0;
    for (const GAME::SettingRow& r : GAME::ResourceRows()) {
        if (!r.group || std::string(r.group) != "sound")
            continue;
        std::vector<uint8_t> ogg = Read("C_NAME_PACK_MUSIC", r.text);
        ASSERT_FALSE(ogg.empty()) << r.text;
        QOR::ST_A* s = ss.GetSound(reinterpret_cast<char*>(ogg.data()), static_cast<unsigned>(ogg.size()));
        ASSERT_NE(s, nullptr);
        EXPECT_NE(s->Chunk, nullptr) << r.text;
        delete s;
        ++count;
    }
    EXPECT_EQ(count, 27);
}

TEST(AssetData, FontsCoverEveryDefaultText)
{
    // The glyph ids the font loader reads: the first child of chars and its char siblings.
    std::set<std::string> fonts;
    for (const GAME::SettingRow& r : GAME::ResourceRows())
        if (r.group && std::string(r.group) == "fonts" && r.kind == GAME::SettingKind::Text)
            fonts.insert(r.text);
    ASSERT_EQ(fonts.size(), 3u);
    std::u16string texts;
    for (const GAME::SettingRow& r : GAME::StringRows())
        if (r.kind == GAME::SettingKind::Text && r.text)
            texts += assetgen::Utf16(r.text);
    for (const std::string& fnt : fonts) {
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_file((kGame / fnt).c_str())) << fnt;
        pugi::xml_node root = doc.first_child();
        EXPECT_GT(root.first_child().attribute("size").as_int(), 0);
        std::set<int> ids;
        for (pugi::xml_node c = root.child("chars").first_child(); c; c = c.next_sibling("char"))
            ids.insert(c.attribute("id").as_int());
        EXPECT_EQ(ids.size(), root.child("chars").attribute("count").as_uint());
        for (char16_t ch : texts) {
            if (ch == u'\n')
                continue;
            EXPECT_TRUE(ids.count(ch)) << fnt << " lacks U+" << std::hex << static_cast<int>(ch);
        }
        // The page picture is in the fonts pack.
        std::string page = root.child("pages").first_child().attribute("file").as_string();
        int w = 0, h = 0;
        EXPECT_TRUE(Decodes(Read("C_NAME_PACK_FONTS", page), page, &w, &h)) << page;
    }
}

TEST(AssetData, CatalogueShowsFourPagedCategoriesOfExistingPictures)
{
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file((kGame / "pzls.xml").c_str()));
    int cat = 0, wide = 0;
    for (pugi::xml_node c = doc.first_child().first_child(); c; c = c.next_sibling(), ++cat) {
        int n = 0;
        for (pugi::xml_node p = c.first_child(); p; p = p.next_sibling(), ++n) {
            std::string small = p.attribute("adrSm").as_string(), full = p.attribute("adrFm").as_string();
            int w = 0, h = 0;
            EXPECT_TRUE(Decodes(Read("C_NAME_PACK_IMAGE_PREV", small), small, &w, &h)) << small;
            // 4:3, or 16:9 for the pictures that reach 405 pieces.
            const bool isWide = w * 9 == h * 16;
            wide += isWide;
            EXPECT_TRUE(w * 3 == h * 4 || isWide) << small;
            EXPECT_TRUE(Decodes(Read("C_NAME_PACK_IMAGE_SMAL", full), full, &w, &h)) << full;
            // Cut at full size, it lies inside the smallest mode's play rectangle.
            EXPECT_EQ(w, 768) << full;
            EXPECT_EQ(h, isWide ? 432 : 576) << full;
        }
        // More than eight pictures make a category show its second page.
        EXPECT_GE(n, 9) << "category " << cat;
    }
    EXPECT_EQ(cat, 5);
    EXPECT_GE(wide, 1);
    EXPECT_TRUE(fs::exists(kGame / "credits.txt"));
}

TEST(AssetData, EditionNamesLogosThatExistOnDisk)
{
    std::vector<uint8_t> xml = Read("C_NAME_PACK_EDITION", "editions.xml");
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_buffer(xml.data(), xml.size()));
    pugi::xml_node root = doc.first_child();
    for (const char* child : {"url_file", "exe_file", "splash1", "splash2"})
        EXPECT_TRUE(root.child(child)) << child;
    for (const char* logo : {"splash1", "splash2"}) {
        std::vector<uint32_t> px;
        int w = 0, h = 0;
        std::string path = (kGame / root.child(logo).attribute("param").as_string()).string();
        EXPECT_TRUE(platform::DecodeImageFile(path.c_str(), &w, &h, &px)) << path;
    }
}

TEST(AssetData, PacksDoNotOpenWithAWrongPassword)
{
    for (const GAME::SettingRow& r : GAME::ResourceRows()) {
        if (!r.group || std::string(r.group) != "packs")
            continue;
        const std::string key = r.global ? r.global : std::string("packs/") + r.element;
        QOR::iFile& f = QOR::ifile;
        ASSERT_EQ(f.ZipOpen((kGame / r.text).string().c_str()), 1) << r.text;
        // A name the pack does not hold: the search walks every entry and leaves the last
        // one's name behind.
        f.ZipFindFile("\x01");
        const std::string first = f.EntryName;
        f.ZipCloze();
        ASSERT_FALSE(first.empty()) << r.text;
        // The right password reads it, a wrong one does not.
        EXPECT_FALSE(ReadEntry(r.text, first, PasswordFor(key)).empty()) << r.text;
        EXPECT_TRUE(ReadEntry(r.text, first, PasswordFor(key) + "x").empty()) << r.text;
        EXPECT_TRUE(ReadEntry(r.text, first, "").empty()) << r.text;
    }
}

TEST(AssetData, VisiblePartsFitTheirPlacesOnA1024x768Screen)
{
    constexpr int kScreenH = 768;
    const Picture window = Load("chSTBACK"), small = Load("chWINDOWMINI"), ok = Load("chBUTTON_OK");
    ASSERT_GT(window.w * small.w * ok.w, 0);

    // The piece-count strip shows the window's top third at the screen's bottom edge with OK
    // 75 pixels below the strip's middle.
    const int strip = static_cast<int>(window.h * 0.333);
    const double okCentre = kScreenH - strip / 2.0 + 75;
    EXPECT_LE(okCentre - ok.h / 2.0 + VisibleBottom(ok, 0, ok.w / 4), kScreenH) << "strip OK button";

    // The tool bar's centre is at 97 % of the screen height and its tools are drawn at 0.7.
    for (const char* tool : {"chBUTTONDOOR", "chBUTTONFRAME", "chBUTTONHELP", "chBUTTONFLY", "chBUTTONSORT",
                             "chBUTTONMAG", "chBUTTONBORDER", "chBUTTONSETTINGS"}) {
        const Picture t = Load(tool);
        ASSERT_GT(t.w, 0) << tool;
        const int centre = static_cast<int>(kScreenH * 0.97);
        EXPECT_LE(centre + 0.7 * (VisibleBottom(t, 0, t.w / 4) - t.h / 2.0), kScreenH) << tool;
    }

    // The score board's scroll bar runs 420 pixels from 40 below a point 0.3 of the window's
    // height above its centre; its plus button must stay on the window's paper.
    const Picture plus = Load("chBUTTONPLUS");
    const int plusFrame = plus.w / 4;
    const double plusEnd = -0.3 * window.h + 40 + 420 + plusFrame / 4 - plus.h / 2.0 + VisibleBottom(plus, 0, plusFrame);
    EXPECT_LE(plusEnd, PaperReach(window, 0, 1)) << "score board scroll bar";

    // Help texts start an eighth of the window's width left of its centre.
    const auto& strings = GAME::StringRows();
    const auto& resources = GAME::ResourceRows();
    const std::string comix = Row(resources, "chFONT_COMIX")->text;
    const int spacing = static_cast<int>(Row(resources, "FONT_SPACE_SMALL")->number);
    for (const char* text : {"chTEXT_FAQ_MOUSE", "chTEXT_FAQ_POCKET"})
        EXPECT_LE(-small.w / 8.0 + WidestLine(comix, spacing, Row(strings, text)->text), PaperReach(small, 1, 0))
            << text;
    EXPECT_LE(-window.w / 8.0 + WidestLine(comix, spacing, Row(strings, "chTEXT_FAQ_MOUSE_ROTATION")->text),
              PaperReach(window, 1, 0));

    // The win dialog's trophies: the second row is 65 pixels lower and 95 to the side of the
    // first, which is 105 below the centre, under the win plaque that hangs from a third of the
    // window's height above it.
    const auto d = Defaults();
    const Picture plaque = Load("chWINPIC");
    for (const assetgen::TrophyRule& t : assetgen::TrophyRules()) {
        std::string name = t.levels ? d.at(t.stem) + "1" + d.at(assetgen::kTrophyExtension) : d.at(t.stem);
        std::vector<uint8_t> bytes = Read(assetgen::kTrophyPack, name);
        Picture p;
        ASSERT_TRUE(platform::DecodeImage(bytes.data(), bytes.size(), &p.w, &p.h, &p.px, name.c_str())) << name;
        int left = p.w, right = -1, top = p.h, bottom = -1;
        for (int y = 0; y < p.h; ++y)
            for (int x = 0; x < p.w; ++x)
                if ((p.At(x, y) >> 24) >= 64) {
                    left = std::min(left, x), right = std::max(right, x);
                    top = std::min(top, y), bottom = std::max(bottom, y);
                }
        EXPECT_TRUE(right - left < 95 || bottom - top < 65) << name << " touches its neighbour";
        EXPECT_LE(-window.h / 3.0 + VisibleBottom(plaque, 0, plaque.w), 105 - p.h / 2.0 + top) << name;
    }
}
