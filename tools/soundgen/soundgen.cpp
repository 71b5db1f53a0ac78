// The sound catalogue and the parallel writer. File names are the defaults of the game's
// settings (resource.xml rows), so the two cannot drift apart.
#include "tools/soundgen/soundgen.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

#include "GAME/settings/settings_tables.h"
#include "tools/soundgen/effects.h"
#include "tools/soundgen/vorbis_encode.h"

namespace soundgen {

namespace {

using Maker = Pcm (*)();

// What the generator knows of each sound; the file name comes from the settings defaults.
struct Entry {
    const char* global;
    const char* object;
    double minSeconds;
    double maxSeconds;
    bool music;
    Maker make;
};

const std::vector<Entry>& Entries()
{
    static const std::vector<Entry> entries = {
        {"chSND_BUTTON_DISABLED", "eButtonDisabled", 0.1, 0.3, false, ButtonDisabled},
        {"chSND_BUTTON_OVER", "eButtonOver", 0.03, 0.1, false, ButtonOver},
        {"chSND_BUTTON_PLAY", "eButtonPlay", 0.3, 0.8, false, ButtonPlay},
        {"chSND_BUTTON", "eButton", 0.05, 0.2, false, ButtonPress},
        {"chSND_CLOSE_POCKET", "eClosePocket", 0.2, 0.6, false, ClosePocket},
        {"chSND_EL_ARRIVE", "eElArrive", 0.1, 0.4, false, ElementArrive},
        {"chSND_CON_HI", "eConHi", 0.8, 2.0, false, ConnectionHigh},
        {"chSND_CON_MID", "eConMi", 0.5, 1.2, false, ConnectionMed},
        {"chSND_CON_LOW", "eConLo", 0.3, 0.8, false, ConnectionLow},
        {"chSND_EL_PICK_UP", "eElPickUp", 0.05, 0.25, false, ElementPickUp},
        {"chSND_EL_PUT", "eElPut", 0.05, 0.25, false, ElementPut},
        {"chSND_EL_ROTATION", "eElRotation", 0.1, 0.35, false, ElementRotation},
        {"chSND_EL_ROTAION_WRONG", "eElRotationWrong", 0.15, 0.5, false, ElementRotationWrong},
        {"chSND_BACK_1", "eBack1", 60.0, 90.0, true, MenuMusic},
        {"chSND_BACK_2", "eBack2", 60.0, 90.0, true, PlayMusic},
        {"chSND_GROUP_ARRIVE", "eGroupsArrive", 0.2, 0.5, false, GroupsArrive},
        {"chSND_GUI_CLICK", "eGuiClick", 0.03, 0.1, false, GuiClick},
        {"chSND_LEVEL_WIN", "eLevelWin", 2.0, 4.0, false, LevelWin},
        {"chSND_PUZZLE_OVER", "ePuzzleOver", 0.6, 1.5, false, PuzzleOver},
        {"chSND_PUZZLE_SELECTION", "ePuzzleSelection", 0.25, 0.7, false, PuzzleSelection},
        {"chSND_TOOL_HINT", "eToolHint", 0.5, 1.2, false, ToolHint},
        {"chSND_TOOL_SORT", "eToolSort", 0.4, 1.0, false, ToolSort},
        {"chSND_USE_POCKET", "eUsePocket", 0.2, 0.6, false, UsePocket},
        {"chSND_WINDOW_CLOSE", "eWindowClose", 0.2, 0.6, false, WindowClose},
        {"chSND_WINDOW_OPEN", "eWindowOpen", 0.2, 0.6, false, WindowOpen},
        {"chSND_TOOL_ON", "eToolOn", 0.1, 0.4, false, ToolOn},
        {"chSND_TOOL_OFF", "eToolOff", 0.1, 0.4, false, ToolOff},
    };
    return entries;
}

// The default file name that the settings give the global; null when they have none.
const char* DefaultFile(const char* global)
{
    for (const GAME::SettingRow& row : GAME::ResourceRows())
        if (row.group && row.global && std::strcmp(row.group, "sound") == 0 && std::strcmp(row.global, global) == 0)
            return row.text;
    return nullptr;
}

// Index into Entries() and Sounds(); -1 when unknown.
int IndexOf(const std::string& name)
{
    const std::vector<Entry>& entries = Entries();
    for (size_t i = 0; i < entries.size(); ++i)
        if (name == entries[i].global || name == entries[i].object) return static_cast<int>(i);
    return -1;
}

// A fixed stream serial per file name (FNV-1a), so output bytes never vary between runs.
int Serial(const char* file)
{
    if (!file) return 0;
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
        for (const Entry& e : Entries())
            v.push_back({e.global, e.object, DefaultFile(e.global), e.minSeconds, e.maxSeconds, e.music});
        return v;
    }();
    return sounds;
}

const SoundInfo* Find(const std::string& name)
{
    int i = IndexOf(name);
    return i < 0 ? nullptr : &Sounds()[static_cast<size_t>(i)];
}

Pcm Synthesize(const std::string& name)
{
    int i = IndexOf(name);
    return i < 0 ? Pcm{} : Entries()[static_cast<size_t>(i)].make();
}

std::vector<uint8_t> Make(const std::string& name)
{
    int i = IndexOf(name);
    if (i < 0) return {};
    return Encode(Sounds()[static_cast<size_t>(i)], Entries()[static_cast<size_t>(i)].make());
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
    const std::vector<SoundInfo>& infos = Sounds();
    std::vector<char> ok(entries.size(), 0);
    std::vector<std::string> lines(entries.size());
    std::vector<std::thread> workers;
    for (size_t i = 0; i < entries.size(); ++i) {
        workers.emplace_back([&, i] {
            const SoundInfo& info = infos[i];
            if (!info.file) return;
            Pcm pcm = entries[i].make();
            std::vector<uint8_t> bytes = Encode(info, pcm);
            std::ofstream out(std::filesystem::path(outDir) / info.file, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
            ok[i] = !bytes.empty() && out.good();
            lines[i] = ReportLine(info, pcm, bytes.size());
        });
    }
    for (std::thread& t : workers) t.join();
    if (report) *report = lines;
    for (char k : ok)
        if (!k) return false;
    return true;
}

} // namespace soundgen
