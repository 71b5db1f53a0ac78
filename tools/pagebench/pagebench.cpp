// Page benchmark: how long the menu pages take to build from the generated game data.
//   pagebench [--data DIR] [--saves N] [--runs N]
// Times the first fill of the saved-game page with N saves (default 149) before any
// thumbnail is kept, the five category pages from pzls.xml, the first fill after them (as in
// the game), a refill with nothing changed and a refill after one save changed. No window: textures stay
// on the CPU side until they are first drawn.
// Depends on the menu pages, the saved puzzle writer, the settings and the shell's globals.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "GAME/board/save_file.h"
#include "GAME/players/category_page.h"
#include "GAME/players/saves_page.h"
#include "GAME/records/catalogue.h"
#include "GAME/settings/pack_passwords.h"
#include "GAME/settings/settings.h"
#include "GAME/settings/settings_globals.h"
#include "ST/shell/shell.h"

namespace {

double Ms(std::chrono::steady_clock::time_point a, std::chrono::steady_clock::time_point b)
{
    return std::chrono::duration<double, std::milli>(b - a).count();
}

template <class F>
double Time(F f)
{
    auto a = std::chrono::steady_clock::now();
    f();
    return Ms(a, std::chrono::steady_clock::now());
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// A save as the game writes it: every piece of an m-wide cut of a 4:3 picture.
GAME::PZL_DOC Save(GAME::CATALOGUE_PICTURE const& p, int i)
{
    GAME::PZL_DOC d;
    d.ImgAdr = p.Image;
    d.ImgSmAdr = p.Thumb;
    d.Min = 3 + i % 13;
    d.Rt = i % 2;
    const int cols = (d.Min * 4 + 1) / 3, count = d.Min * cols;
    d.RegCg = (count - 1) * (i % 10) / 10;
    d.RegF = count - d.RegCg;
    d.RegTa = 60.0 * i;
    for (int k = 0; k < count; ++k) d.Pieces.push_back({100.0 + k % 37 * 20, 80.0 + k % 23 * 25, k % 4, 0, 0});
    return d;
}

} // namespace

int main(int argc, char** argv)
{
    std::string data = PAGEBENCH_GAME_DATA_DIR;
    int saves = 149, runs = 9;
    for (int i = 1; i + 1 < argc; ++i) {
        if (!std::strcmp(argv[i], "--data")) data = argv[++i];
        else if (!std::strcmp(argv[i], "--saves")) saves = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--runs")) runs = std::max(1, std::atoi(argv[++i]));
    }
    if (chdir(data.c_str()) != 0 || !GAME::LoadPackPasswords(GAME::kPackPasswordFile)) {
        std::printf("no game data in %s\n", data.c_str());
        return 1;
    }
    // The console lines of the engine and the pages are dropped; the figures go to the terminal.
    FILE* out = fdopen(dup(fileno(stdout)), "w");
    if (!out || !std::freopen("/dev/null", "w", stdout)) return 1;
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    QOR::BindEngineGlobals();
    LoadConfig();

    std::vector<GAME::CATALOGUE_CATEGORY> cats = GAME::LoadCatalogue("pzls.xml");
    std::vector<GAME::CATALOGUE_PICTURE> all;
    for (auto const& c : cats) all.insert(all.end(), c.begin(), c.end());
    if (all.empty()) {
        std::fprintf(out, "the catalogue is empty\n");
        return 1;
    }
    std::string dir = (std::filesystem::temp_directory_path() / "pagebench-XXXXXX").string();
    if (!mkdtemp(dir.data())) return 1;
    dir += "/";
    for (int i = 0; i < saves; ++i)
        GAME::WriteSaveFile((dir + std::to_string(i + 1) + ".pzl").c_str(), Save(all[static_cast<size_t>(i) % all.size()], i));

    // Before any thumbnail is kept: every one is read from the pack.
    double coldMs = 0;
    {
        PUZZLE_SAVEPANEL cold;
        coldMs = Time([&] {
            cold.Fill(dir.c_str());
            cold.SetPos(1024, 768);
        });
        cold.Clear();
    }
    GAME::ForgetThumbnails();

    std::vector<GAME::FRAME_CHOISE_GROUP*> groups;
    const double catalogueMs = Time([&] {
        for (auto const& c : cats) groups.push_back(new GAME::FRAME_CHOISE_GROUP(c));
        for (auto* g : groups) g->Reset(1024, 768);
    });

    PUZZLE_SAVEPANEL panel;
    int shown = 0;
    const double firstMs = Time([&] {
        shown = panel.Fill(dir.c_str());
        panel.SetPos(1024, 768);
    });
    std::vector<double> same, changed;
    for (int r = 0; r < runs; ++r) {
        same.push_back(Time([&] {
            panel.Clear();
            panel.Fill(dir.c_str());
            panel.SetPos(1024, 768);
        }));
        GAME::WriteSaveFile((dir + "1.pzl").c_str(), Save(all[0], r + 1));
        changed.push_back(Time([&] {
            panel.Clear();
            panel.Fill(dir.c_str());
            panel.SetPos(1024, 768);
        }));
    }

    std::fprintf(out, "catalogue: %zu categories, %zu pictures, pages built in %.1f ms\n", cats.size(), all.size(),
                 catalogueMs);
    std::fprintf(out, "saved-game page, %d saves (%d shown):\n", saves, shown);
    std::fprintf(out, "  first fill, cold      %8.1f ms (no thumbnail kept yet)\n", coldMs);
    std::fprintf(out, "  first fill            %8.1f ms (after the category pages)\n", firstMs);
    std::fprintf(out, "  refill, none changed  %8.1f ms (median of %d)\n", Median(same), runs);
    std::fprintf(out, "  refill, one changed   %8.1f ms (median of %d)\n", Median(changed), runs);
    std::fprintf(out, "target: every fill under 100 ms: %s\n",
                 coldMs < 100 && firstMs < 100 && Median(same) < 100 && Median(changed) < 100 ? "met" : "NOT met");
    std::fflush(out);
    panel.Clear();
    for (auto* g : groups) delete g;
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    return 0;
}
