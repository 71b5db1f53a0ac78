// The asset generator: makes every data file the game reads into a game folder: the
// encrypted packs under DATA/ with their key file, the bitmap fonts, the splash logos, the
// picture catalogue pzls.xml and the pictures' credits. File names and pack paths come from
// the game's own settings tables; a name without a drawing rule stops the run.
// Usage: assetgen [--if-needed] [--preview DIR] GAME_DIR
// Depends on the settings tables, packgen, soundgen, cairo, FreeType, libjpeg and libwebp.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "GAME/settings/pack_password_defaults.h"
#include "GAME/settings/settings_globals.h"
#include "GAME/settings/settings_tables.h"
#include "tools/assetgen/art.h"
#include "tools/assetgen/fonts.h"
#include "tools/assetgen/pictures.h"
#include "tools/assetgen/preview.h"
#include "tools/assetgen/rules.h"
#include "tools/packgen/pack_writer.h"
#include "tools/soundgen/soundgen.h"

namespace fs = std::filesystem;
using namespace assetgen;

namespace {

constexpr const char* kStamp = ".assets.stamp";
constexpr const char* kEditionPack = "C_NAME_PACK_EDITION";
constexpr int kPicturesPerCategory = 9;

// Every file the run makes, collected from the worker threads.
struct Sink {
    std::mutex lock;
    std::map<std::string, std::vector<packgen::PackEntry>> packs;  // by pack key
    std::map<std::string, std::vector<uint8_t>> disk;              // by path in the game folder
    std::vector<std::string> errors;

    void Pack(const std::string& pack, const std::string& name, std::vector<uint8_t> data)
    {
        std::lock_guard<std::mutex> g(lock);
        packs[pack].push_back({name, std::move(data)});
    }
    void Disk(const std::string& path, std::vector<uint8_t> data)
    {
        std::lock_guard<std::mutex> g(lock);
        disk[path] = std::move(data);
    }
    void Error(const std::string& e)
    {
        std::lock_guard<std::mutex> g(lock);
        errors.push_back(e);
    }
};

// The default settings as the generator needs them.
struct Settings {
    std::map<std::string, std::string> text;  // key -> default text of resource.xml
    std::map<std::string, int> space;          // font global -> letter spacing
    std::vector<std::pair<std::string, std::string>> pictureRows;  // key, file (pictures only)
    std::vector<std::string> soundGlobals;
    std::vector<std::string> fontGlobals;
    std::vector<std::string> packKeys;
};

std::string KeyOf(const GAME::SettingRow& row)
{
    if (row.global)
        return row.global;
    return std::string(row.group ? row.group : "") + "/" + row.element;
}

Settings ReadSettings()
{
    Settings s;
    for (const GAME::SettingRow& row : GAME::ResourceRows()) {
        const std::string key = KeyOf(row);
        if (row.kind == GAME::SettingKind::Int && std::strcmp(row.attribute, "space") == 0) {
            // The spacing belongs to the font of the same element.
            for (const GAME::SettingRow& r : GAME::ResourceRows())
                if (r.group && row.group && std::strcmp(r.group, row.group) == 0 &&
                    std::strcmp(r.element, row.element) == 0 && r.kind == GAME::SettingKind::Text && r.global)
                    s.space[r.global] = static_cast<int>(row.number);
            continue;
        }
        if (row.kind != GAME::SettingKind::Text || std::strcmp(row.attribute, "var") != 0 || !row.text)
            continue;
        s.text[key] = row.text;
        const std::string group = row.group ? row.group : "";
        if (group == "packs")
            s.packKeys.push_back(key);
        else if (group == "fonts")
            s.fontGlobals.push_back(key);
        else if (group == "sound")
            s.soundGlobals.push_back(key);
        else if (key.rfind("chTEXT_TROFEI_", 0) == 0 || key == "C_NAME_PROGRESS_FILE")
            continue;
        else
            s.pictureRows.emplace_back(key, row.text);
    }
    return s;
}

// Checks that every name of the settings has its rule and every rule its name.
bool CheckRules(const Settings& s, std::string* why)
{
    std::set<std::string> named;
    for (const auto& [key, file] : s.pictureRows) {
        named.insert(key);
        const ArtRule* rule = FindArtRule(key);
        if (!rule) {
            *why = "no drawing rule for " + key + " (\"" + file + "\")";
            return false;
        }
        if (!s.text.count(rule->pack)) {
            *why = "the pack " + std::string(rule->pack) + " of " + key + " is not a setting";
            return false;
        }
    }
    for (const ArtRule& r : ArtRules())
        if (!named.count(r.key)) {
            *why = std::string("the drawing rule ") + r.key + " names no picture of the settings";
            return false;
        }
    for (const TrophyRule& t : TrophyRules())
        if (!s.text.count(t.stem)) {
            *why = std::string("no trophy setting ") + t.stem;
            return false;
        }
    if (!s.text.count(kTrophyExtension)) {
        *why = "no trophy extension setting";
        return false;
    }
    for (const std::string& g : s.soundGlobals)
        if (!soundgen::Find(g)) {
            *why = "no sound for " + g;
            return false;
        }
    for (const std::string& k : s.packKeys)
        if (!PasswordOf(k)) {
            *why = "no password for the pack " + k;
            return false;
        }
    return true;
}

// Font styles by font global: line height, outline, fill.
struct FontStyle {
    const char* global;
    const char* ttf;
    int lineHeight;
    int outline;
    bool gold;
    int pageWidth;
};

const FontStyle kFontStyles[] = {
    {"chFONT_BIG", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", 34, 2, false, 1024},
    {"chFONT_COMIX", "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf", 19, 0, false, 1024},
    {"chFONT_LOADING", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", 34, 2, false, 1024},
    {"chFONT_EXPENSE", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", 32, 2, true, 1024},
};

std::string PageNameOf(const std::string& fnt)
{
    return fs::path(fnt).replace_extension(".png").string();
}

// Every character of the default texts of strings.xml, so the fonts cover them all.
std::u16string StringsCharacters()
{
    std::u16string all;
    for (const GAME::SettingRow& row : GAME::StringRows())
        if (row.kind == GAME::SettingKind::Text && row.text)
            all += Utf16(row.text);
    return all;
}

std::vector<uint8_t> Bytes(const std::string& s)
{
    return {s.begin(), s.end()};
}

std::string EditionXml(const std::string& logo1, const std::string& logo2)
{
    // No URL file and no program: nothing is opened when the game ends.
    return "<?xml version=\"1.0\"?>\n<edition>\n\t<url_file param=\"\"/>\n\t<exe_file param=\"\"/>\n"
           "\t<splash1 param=\"" + logo1 + "\"/>\n\t<splash2 param=\"" + logo2 + "\"/>\n</edition>\n";
}

std::vector<uint8_t> DrawPng(int w, int h, const std::function<void(Canvas&)>& draw)
{
    Canvas c(w, h);
    draw(c);
    return c.Png();
}

// A drawn picture in the format its file name asks for.
std::vector<uint8_t> DrawFile(const std::string& name, int w, int h, const std::function<void(Canvas&)>& draw)
{
    if (fs::path(name).extension() != ".jpg")
        return DrawPng(w, h, draw);
    Canvas c(w, h);
    draw(c);
    return JpegOf(c, 90);
}

void RunJobs(std::vector<std::function<void()>>& jobs)
{
    std::atomic<size_t> next{0};
    unsigned n = std::max(2u, std::thread::hardware_concurrency());
    std::vector<std::thread> workers;
    for (unsigned i = 0; i < n; ++i)
        workers.emplace_back([&] {
            for (size_t k; (k = next.fetch_add(1)) < jobs.size();)
                jobs[k]();
        });
    for (auto& t : workers)
        t.join();
}

// Identity of this generator build: the stamp is stale when it differs.
std::string GeneratorId()
{
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (ec)
        return "unknown";
    auto size = fs::file_size(self, ec);
    auto time = fs::last_write_time(self, ec).time_since_epoch().count();
    return std::to_string(size) + ":" + std::to_string(time);
}

bool UpToDate(const fs::path& game)
{
    std::ifstream in(game / kStamp);
    std::string line;
    if (!std::getline(in, line) || line != GeneratorId())
        return false;
    while (std::getline(in, line))
        if (!line.empty() && !fs::exists(game / line))
            return false;
    return true;
}

bool WriteFile(const fs::path& path, const std::vector<uint8_t>& data)
{
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    return static_cast<bool>(out);
}

} // namespace

int main(int argc, char** argv)
{
    bool ifNeeded = false, usage = false;
    std::string preview, gameArg;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--if-needed") == 0)
            ifNeeded = true;
        else if (std::strcmp(argv[i], "--preview") == 0 && i + 1 < argc)
            preview = argv[++i];
        // An unknown option (--help) or a second folder is not taken for the game folder.
        else if (argv[i][0] == '-' || !gameArg.empty())
            usage = true;
        else
            gameArg = argv[i];
    }
    if (usage || gameArg.empty()) {
        std::fprintf(stderr, "usage: assetgen [--if-needed] [--preview DIR] GAME_DIR\n");
        return 2;
    }
    const fs::path game = gameArg;
    if (ifNeeded && UpToDate(game)) {
        std::printf("assetgen: game data is up to date\n");
        return 0;
    }
    const auto start = std::chrono::steady_clock::now();

    const Settings settings = ReadSettings();
    std::string why;
    if (!CheckRules(settings, &why)) {
        std::fprintf(stderr, "assetgen: %s\n", why.c_str());
        return 1;
    }

    Sink sink;
    std::vector<std::function<void()>> jobs;

    // Sounds and pictures first: they take longest.
    for (const std::string& g : settings.soundGlobals)
        jobs.push_back([&, g] {
            std::vector<uint8_t> ogg = soundgen::Make(g);
            if (ogg.empty())
                sink.Error("sound " + g + " was not made");
            else
                sink.Pack("C_NAME_PACK_MUSIC", settings.text.at(g), std::move(ogg));
        });

    const std::vector<PictureCategory> catalogue = PictureCatalogue(kPicturesPerCategory);
    for (const PictureCategory& cat : catalogue)
        for (const PictureSource& p : cat.pictures)
            jobs.push_back([&, p] {
                std::vector<std::vector<uint8_t>> files;
                std::string err;
                if (!MakePicture(p, &files, &err)) {
                    sink.Error(err);
                    return;
                }
                for (size_t i = 0; i < files.size(); ++i)
                    sink.Pack(PictureSizes()[i].pack, p.entry, std::move(files[i]));
            });

    for (const auto& [key, file] : settings.pictureRows)
        jobs.push_back([&, key = key, file = file] {
            const ArtRule* r = FindArtRule(key);
            sink.Pack(r->pack, file, DrawFile(file, r->w, r->h, r->draw));
        });

    const std::string ext = settings.text.at(kTrophyExtension);
    for (const TrophyRule& t : TrophyRules()) {
        const std::string stem = settings.text.at(t.stem);
        for (int level = (t.levels ? 1 : 0); level <= t.levels; ++level)
            jobs.push_back([&, t, stem, level] {
                std::string name = t.levels ? stem + std::to_string(level) + ext : stem;
                sink.Pack(kTrophyPack, name, DrawPng(kTrophySize, kTrophySize, [&](Canvas& c) {
                              DrawTrophy(c, t.kind, std::max(1, level));
                          }));
            });
    }

    const std::vector<char16_t> charset = FontCharset(StringsCharacters());
    std::set<std::string> fontFiles;
    for (const std::string& g : settings.fontGlobals) {
        const std::string fnt = settings.text.at(g);
        if (!fontFiles.insert(fnt).second)
            continue;
        const FontStyle* style = nullptr;
        for (const FontStyle& f : kFontStyles)
            if (g == f.global)
                style = &f;
        if (!style) {
            std::fprintf(stderr, "assetgen: no font style for %s\n", g.c_str());
            return 1;
        }
        FontSpec spec{fnt, PageNameOf(fnt), style->ttf, style->lineHeight,
                      std::max(0, -settings.space.at(g)), style->outline, style->gold, style->pageWidth};
        jobs.push_back([&, spec] {
            FontFiles files;
            std::string err;
            if (!MakeFont(spec, charset, &files, &err)) {
                sink.Error("font " + spec.fntName + ": " + err);
                return;
            }
            // The loader reads the .fnt from disk and its page from the fonts pack.
            sink.Disk(spec.fntName, files.fnt);
            sink.Pack("C_NAME_PACK_FONTS", spec.fntName, files.fnt);
            sink.Pack("C_NAME_PACK_FONTS", spec.pageName, std::move(files.page));
        });
    }

    // The edition: editions.xml in its pack; the splash logos are read from disk.
    const std::string logo1 = "DATA/logo1.png", logo2 = "DATA/logo2.png";
    jobs.push_back([&] {
        std::vector<uint8_t> a = DrawPng(640, 400, DrawSplashStudio);
        std::vector<uint8_t> b = DrawPng(640, 400, DrawSplashBook);
        sink.Disk(logo1, a);
        sink.Disk(logo2, b);
        sink.Pack(kEditionPack, "editions.xml", Bytes(EditionXml(logo1, logo2)));
        sink.Pack(kEditionPack, fs::path(logo1).filename().string(), std::move(a));
        sink.Pack(kEditionPack, fs::path(logo2).filename().string(), std::move(b));
    });

    RunJobs(jobs);
    if (!sink.errors.empty()) {
        for (const std::string& e : sink.errors)
            std::fprintf(stderr, "assetgen: %s\n", e.c_str());
        return 1;
    }

    sink.Disk("pzls.xml", Bytes(CatalogueXml(catalogue)));
    sink.Disk("credits.txt", Bytes(CreditsText(catalogue)));

    // Packs, with the passwords of the key file.
    std::map<std::string, std::string> passwords;
    for (const GAME::PackPassword& p : GAME::DefaultPackPasswords())
        passwords[p.global] = p.value;
    std::vector<std::string> written;
    std::vector<std::function<void()>> packJobs;
    for (auto& [key, entries] : sink.packs) {
        std::string path = key == kEditionPack ? std::string(C_NAME_PACK_EDITION) : settings.text.at(key);
        std::sort(entries.begin(), entries.end(),
                  [](const packgen::PackEntry& a, const packgen::PackEntry& b) { return a.name < b.name; });
        written.push_back(path);
        packJobs.push_back([&, path, key = key] {
            std::string err;
            if (!packgen::WritePack((game / path).string(), sink.packs[key], passwords.at(PasswordOf(key)), &err))
                sink.Error("pack " + path + ": " + err);
        });
    }
    fs::create_directories(game / "DATA");
    RunJobs(packJobs);
    if (!sink.errors.empty()) {
        for (const std::string& e : sink.errors)
            std::fprintf(stderr, "assetgen: %s\n", e.c_str());
        return 1;
    }
    if (!GAME::WritePackPasswords((game / GAME::kPackPasswordFile).string().c_str(), GAME::DefaultPackPasswords())) {
        std::fprintf(stderr, "assetgen: cannot write the pack key file\n");
        return 1;
    }
    written.push_back(GAME::kPackPasswordFile);
    for (const auto& [path, data] : sink.disk) {
        if (!WriteFile(game / path, data)) {
            std::fprintf(stderr, "assetgen: cannot write %s\n", path.c_str());
            return 1;
        }
        written.push_back(path);
    }

    if (!preview.empty())
        WritePreview(preview, sink.packs, settings.text);

    std::ofstream stamp(game / kStamp, std::ios::trunc);
    stamp << GeneratorId() << "\n";
    for (const std::string& w : written)
        stamp << w << "\n";

    const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    size_t entries = 0;
    for (const auto& [k, v] : sink.packs)
        entries += v.size();
    std::printf("assetgen: %zu packs (%zu entries) and %zu files in %s, %.1f s\n", sink.packs.size(), entries,
                sink.disk.size(), game.string().c_str(), secs);
    return 0;
}
