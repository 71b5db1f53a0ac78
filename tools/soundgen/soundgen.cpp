// The sound catalogue and the parallel writer.
#include "tools/soundgen/soundgen.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>

#include "tools/soundgen/effects.h"
#include "tools/soundgen/vorbis_encode.h"

namespace soundgen {

namespace {

using Maker = Pcm (*)();

struct Entry {
    SoundInfo info;
    Maker make;
};

const std::vector<Entry>& Entries()
{
    static const std::vector<Entry> entries = {
        {{"chSND_BUTTON_DISABLED", "eButtonDisabled", "button_disabled.ogg", 0.1, 0.3, false}, ButtonDisabled},
        {{"chSND_BUTTON_OVER", "eButtonOver", "button_over.ogg", 0.03, 0.1, false}, ButtonOver},
        {{"chSND_BUTTON_PLAY", "eButtonPlay", "button_play_press.ogg", 0.3, 0.8, false}, ButtonPlay},
        {{"chSND_BUTTON", "eButton", "button_press.ogg", 0.05, 0.2, false}, ButtonPress},
        {{"chSND_CLOSE_POCKET", "eClosePocket", "close_pocket.ogg", 0.2, 0.6, false}, ClosePocket},
        {{"chSND_EL_ARRIVE", "eElArrive", "element_arrive.ogg", 0.1, 0.4, false}, ElementArrive},
        {{"chSND_CON_HI", "eConHi", "element_connection_high.ogg", 0.8, 2.0, false}, ConnectionHigh},
        {{"chSND_CON_MID", "eConMi", "element_connection_med.ogg", 0.5, 1.2, false}, ConnectionMed},
        {{"chSND_CON_LOW", "eConLo", "element_connection_low.ogg", 0.3, 0.8, false}, ConnectionLow},
        {{"chSND_EL_PICK_UP", "eElPickUp", "element_pickup.ogg", 0.05, 0.25, false}, ElementPickUp},
        {{"chSND_EL_PUT", "eElPut", "element_put.ogg", 0.05, 0.25, false}, ElementPut},
        {{"chSND_EL_ROTATION", "eElRotation", "element_rotation.ogg", 0.1, 0.35, false}, ElementRotation},
        {{"chSND_EL_ROTAION_WRONG", "eElRotationWrong", "element_rotation_wrong.ogg", 0.15, 0.5, false}, ElementRotationWrong},
        {{"chSND_BACK_1", "eBack1", "game_01.ogg", 60.0, 90.0, true}, MenuMusic},
        {{"chSND_BACK_2", "eBack2", "game_02.ogg", 60.0, 90.0, true}, PlayMusic},
        {{"chSND_GROUP_ARRIVE", "eGroupsArrive", "groups_arrive.ogg", 0.2, 0.5, false}, GroupsArrive},
        {{"chSND_GUI_CLICK", "eGuiClick", "gui_click.ogg", 0.03, 0.1, false}, GuiClick},
        {{"chSND_LEVEL_WIN", "eLevelWin", "level_win.ogg", 2.0, 4.0, false}, LevelWin},
        {{"chSND_PUZZLE_OVER", "ePuzzleOver", "puzzle_over.ogg", 0.6, 1.5, false}, PuzzleOver},
        {{"chSND_PUZZLE_SELECTION", "ePuzzleSelection", "puzzle_selection.ogg", 0.25, 0.7, false}, PuzzleSelection},
        {{"chSND_TOOL_HINT", "eToolHint", "tools_hint.ogg", 0.5, 1.2, false}, ToolHint},
        {{"chSND_TOOL_SORT", "eToolSort", "tools_sort.ogg", 0.4, 1.0, false}, ToolSort},
        {{"chSND_USE_POCKET", "eUsePocket", "use_pocket.ogg", 0.2, 0.6, false}, UsePocket},
        {{"chSND_WINDOW_CLOSE", "eWindowClose", "window_close.ogg", 0.2, 0.6, false}, WindowClose},
        {{"chSND_WINDOW_OPEN", "eWindowOpen", "window_open.ogg", 0.2, 0.6, false}, WindowOpen},
        {{"chSND_TOOL_ON", "eToolOn", "tools_on.ogg", 0.1, 0.4, false}, ToolOn},
        {{"chSND_TOOL_OFF", "eToolOff", "tools_off.ogg", 0.1, 0.4, false}, ToolOff},
    };
    return entries;
}

const Entry* FindEntry(const std::string& name)
{
    for (const Entry& e : Entries())
        if (name == e.info.global || name == e.info.object) return &e;
    return nullptr;
}

// A fixed stream serial per file name (FNV-1a), so output bytes never vary between runs.
int Serial(const char* file)
{
    uint32_t h = 2166136261u;
    for (const char* c = file; *c; ++c) h = (h ^ static_cast<uint8_t>(*c)) * 16777619u;
    return static_cast<int>(h & 0x7FFFFFFF);
}

std::vector<uint8_t> Encode(const SoundInfo& info, const Pcm& pcm)
{
    return EncodeVorbis(pcm, info.music ? 0.35f : 0.5f, Serial(info.file));
}

double Db(double v)
{
    return v > 0.0 ? 20.0 * std::log10(v) : -999.0;
}

} // namespace

const std::vector<SoundInfo>& Sounds()
{
    static const std::vector<SoundInfo> sounds = [] {
        std::vector<SoundInfo> v;
        for (const Entry& e : Entries()) v.push_back(e.info);
        return v;
    }();
    return sounds;
}

const SoundInfo* Find(const std::string& name)
{
    const Entry* e = FindEntry(name);
    return e ? &e->info : nullptr;
}

Pcm Synthesize(const std::string& name)
{
    const Entry* e = FindEntry(name);
    return e ? e->make() : Pcm{};
}

std::vector<uint8_t> Make(const std::string& name)
{
    const Entry* e = FindEntry(name);
    return e ? Encode(e->info, e->make()) : std::vector<uint8_t>{};
}

std::string ReportLine(const SoundInfo& info, const Pcm& pcm, size_t bytes)
{
    char line[200];
    std::snprintf(line, sizeof line, "%-28s %6.2f s  %s  peak %6.1f dBFS  rms %6.1f dBFS  %7zu bytes",
                  info.file, pcm.Seconds(), pcm.Channels() == 2 ? "stereo" : "mono  ", Db(Peak(pcm)),
                  Db(Rms(pcm)), bytes);
    return line;
}

bool WriteAll(const std::string& outDir, std::vector<std::string>* report)
{
    std::error_code ec;
    std::filesystem::create_directories(outDir, ec);
    if (!std::filesystem::is_directory(outDir)) return false;
    const std::vector<Entry>& entries = Entries();
    std::vector<char> ok(entries.size(), 0);
    std::vector<std::string> lines(entries.size());
    std::vector<std::thread> workers;
    for (size_t i = 0; i < entries.size(); ++i) {
        workers.emplace_back([&, i] {
            const Entry& e = entries[i];
            Pcm pcm = e.make();
            std::vector<uint8_t> bytes = Encode(e.info, pcm);
            std::ofstream out(std::filesystem::path(outDir) / e.info.file, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
            ok[i] = !bytes.empty() && out.good();
            lines[i] = ReportLine(e.info, pcm, bytes.size());
        });
    }
    for (std::thread& t : workers) t.join();
    if (report) *report = lines;
    for (char k : ok)
        if (!k) return false;
    return true;
}

} // namespace soundgen
