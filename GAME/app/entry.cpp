// The game program's start: engine globals, pack passwords, the edition and settings files,
// the shell's name, callbacks, clear colour and random seed, then Init. main() runs the loop.
// Depends on the shell, the settings and the program's callbacks (app.h).
#include <cstdio>
#include <string>

#include "GAME/app/app.h"
#include "GAME/app/app_local.h"
#include "GAME/settings/edition.h"
#include "GAME/settings/pack_passwords.h"
#include "GAME/settings/settings.h"
#include "GAME/settings/settings_globals.h"
#include "ST/base/globals.h"
#include "ST/file/file.h"
#include "ST/shell/shell.h"

namespace GAME {

namespace {

// What Run returns after the loop ended normally.
constexpr int kRunEnded = -100500;

// The window's name when config.xml names no product (its default has none) and strings.xml
// no window: a window without a title is a blank in the task bar.
constexpr const char* kDefaultWindowName = "Пазлы";

std::string g_stringsWindowName;

void NameWindow(const char* name)
{
    g_stringsWindowName = name ? name : "";
    Game->SetGameName(name);
}

// The product text names the window; without one, strings.xml's window name, then ours.
// The profile path keeps the product text as it is.
const char* WindowName()
{
    if (chTEXT_PRODUCT_NAME && *chTEXT_PRODUCT_NAME) return chTEXT_PRODUCT_NAME;
    if (!g_stringsWindowName.empty()) return g_stringsWindowName.c_str();
    return kDefaultWindowName;
}

bool PackOpens(const char* path)
{
    if (!path || !*path || QOR::ifile.ZipOpen(path) != 1) return false;
    QOR::ifile.ZipCloze();
    return true;
}

// The menu cannot be drawn without its art, buttons, book and fonts: a start without one of
// them stops with a plain message. Without any other pack the game plays on, less what that
// pack holds.
bool CheckPacks()
{
    const struct {
        char* const* path;
        bool needed;
    } packs[] = {
        {&C_NAME_PACK_FONTS, true},    {&C_NAME_PACK_MENU, true},   {&C_NAME_PACK_BOOK, true},
        {&C_NAME_PACK_GUI, true},      {&C_NAME_PACK_LOADING, false}, {&C_NAME_PACK_LEVEL, false},
        {&C_NAME_PACK_POCKET, false},  {&C_NAME_PACK_TROFEI, false}, {&C_NAME_PACK_EFFECTS, false},
        {&C_NAME_PACK_MUSIC, false},   {&C_NAME_PACK_IMAGE_PREV, false}, {&C_NAME_PACK_IMAGE_SMAL, false},
    };
    std::string missing;
    for (const auto& p : packs) {
        const char* path = *p.path ? *p.path : "";
        if (PackOpens(path)) continue;
        if (!p.needed) {
            std::printf("Pack %s is missing or damaged; the game goes on without what it holds\n", path);
            continue;
        }
        std::fprintf(stderr, "Cannot start: the pack %s is missing from the working folder or damaged.\n", path);
        missing += std::string(missing.empty() ? "" : ", ") + path;
    }
    if (missing.empty()) return true;
    const std::string text = "Игра не может начаться: не открываются файлы данных " + missing +
                             ".\nПереустановите игру.";
    QOR::ifile.ShowMessage(text.c_str(), WindowName());
    return false;
}

// The pictures the loader and the main menu take from these packs are decoded on helper
// threads while the window opens, in the order the loader needs them; the loader ends it.
void ReadAheadLoaderPictures()
{
    const QOR::PACK_KEY packs[] = {
        {C_NAME_PACK_FONTS, C_PAS_FONTS}, {C_NAME_PACK_LOADING, C_PAS_LOADING}, {C_NAME_PACK_MENU, C_PAS_MENY},
        {C_NAME_PACK_BOOK, C_PAS_BOOK},   {C_NAME_PACK_IMAGE_PREV, C_PAS_IMAGE}, {C_NAME_PACK_EFFECTS, C_PAS_EFFECTS},
    };
    QOR::ReadAheadPictures(packs, static_cast<int>(sizeof packs / sizeof packs[0]));
}

} // namespace

bool StartProgram()
{
    StartMs = SteadyMs();
    // Game, qor and INPUTNAME; cs needs no set-up and lives as long as the program.
    QOR::BindEngineGlobals();

    // Every pack opens with a password from the key file, so it is read before the first.
    const bool haveKeys = QOR::ifile.CheckFileExist(kPackPasswordFile);
    if (!LoadPackPasswords(kPackPasswordFile)) {
        // Empty passwords would open no pack and leave a blank window: stop with a plain word.
        if (!haveKeys)
            std::fprintf(stderr, "Cannot start: the pack key file %s is missing from the working folder.\n",
                         kPackPasswordFile);
        else
            std::fprintf(stderr, "Cannot start: the pack key file %s cannot be read or lacks a password.\n",
                         kPackPasswordFile);
        return false;
    }

    LoadEdition();
    WindowNameHook = NameWindow;
    LoadConfig();
    if (!CheckPacks()) return false;
    ReadAheadLoaderPictures();
    app::Say("Programm starting ");
    Game->SetGameName(WindowName());

    Game->SetIni(Initgoizflhgz);
    Game->SetRnd(Renderjbxoig);
    Game->SetUpd(Updatenjlkxfdg);
    Game->SetKillFocusFunc(KillFocus);
    Game->SetPostRnd(PostRndr);
    Game->SetSetFocusFunc(FocusG);
    Game->SetClearColor(static_cast<int>(0xFF000000u));
    Game->Random.Seed(static_cast<float>(Game->Timer.GetCurTime()));
    // The edition's URL file and program open, in this order, when the loop ends.
    Game->ExitOpenFiles = {gEdition.url_file, gEdition.exe_file};

    app::Say("Programm starting init...");
    const int64_t init = SteadyMs();
    StartParts.Settings = init - StartMs;
    Game->Init(chTEXT_COMPANY_NAME, chTEXT_PRODUCT_NAME);
    StartParts.Window = SteadyMs() - init;
    // Without a loader nothing takes what was read ahead.
    if (Game->LoadingState == 0) QOR::EndReadAhead();
    return true;
}

int RunProgram()
{
    return Game->Run() == kRunEnded ? 0 : 1;
}

} // namespace GAME
