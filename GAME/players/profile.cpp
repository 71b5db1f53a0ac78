// Players and their folders: the game profile folder, LC.pzl, loading and saving the current
// player's record, switching and deleting players, scores of other players, the greeting.
// Every path is the profile folder, one plain name and a file name; player folders that are
// symbolic links are neither listed, nor read, nor written through.
#include "GAME/players/profile.h"

#include <climits>
#include <cstdio>
#include <cstring>

#include "GAME/settings/settings_globals.h"
#include "ST/base/globals.h"
#include "ST/file/file.h"
#include "ST/font/font.h"
#include "ST/shell/shell.h"

namespace GAME {

namespace {

// The built-in default player, for a configured default name that cannot be a folder.
constexpr char kBuiltinDefaultName[] = "Игрок";

// Longest LC.pzl worth reading: a longer one cannot hold a plain name.
constexpr size_t kLastCharacterMaxBytes = kPlayerNameMaxChars * 4;

bool IsRealFolder(std::string const& path)
{
    return QOR::GetPathKind(path.c_str()) == QOR::PATH_FOLDER;
}

// A name whose folder is a link (or anything but a folder) is no player of ours.
bool FolderIsUnusable(std::string const& path)
{
    const QOR::PATH_KIND kind = QOR::GetPathKind(path.c_str());
    return kind != QOR::PATH_NONE && kind != QOR::PATH_FOLDER;
}

// A killed save leaves its temporary file behind; nothing else ever reads it.
void RemoveTemporaries(std::string const& folder)
{
    if (const int n = QOR::RemoveStaleTemporaries(folder.c_str()))
        std::printf("%d unfinished temporary file(s) removed from %s\n", n, folder.c_str());
}

} // namespace

PROFILE::PROFILE(QOR::JFONT* font)
    : Name(DefaultName()), Settings(new PUZZLE_PLAYER_PROFILE), Font(font), Folders(nullptr), Manager(nullptr)
{
    Settings->SetDefaults(DefaultScreen(Game->ResPixels, Game->SystemRes.x, Game->SystemRes.y), Game->FullScreen);
    std::printf("Profile start\n");
    GetGameProfileDir();
    if (!QOR::ifile.CheckFileExist(Dir.c_str())) {
        std::printf("FirstTimeStart %s\n", Dir.c_str());
        CreateDefault();
        AddProfile();
        return;
    }
    RemoveTemporaries(Dir);
    if (!GetLastCharacter()) {
        SetLastCharacter();
        CreateProfileDir();
        return;
    }
    LoadSettings();
    if (!QOR::ifile.CheckFileExist(GetPlayerDir())) CreateProfileDir();
    std::printf("PROFILE::PROFILE end %u\n", Settings->FramePieces);
}

std::string PROFILE::DefaultName()
{
    if (chTEXT_DEFAULT_NAME && IsPlainPlayerName(chTEXT_DEFAULT_NAME, std::strlen(chTEXT_DEFAULT_NAME)))
        return chTEXT_DEFAULT_NAME;
    std::printf("The default player name cannot be a folder name; the player is called %s\n", kBuiltinDefaultName);
    return kBuiltinDefaultName;
}

char const* PROFILE::GetProfileDir()
{
    Dir = Game->GetProfileDirg();
    return Dir.c_str();
}

char const* PROFILE::GetGameProfileDir()
{
    Dir = Game->GetGameProfileDirg();
    // Nothing below it is followed through a link.
    QOR::SetGuardedFolder(Dir.c_str());
    return Dir.c_str();
}

char const* PROFILE::GetPlayerDir()
{
    PlayerDir = Dir + Name + "/";
    return PlayerDir.c_str();
}

bool PROFILE::PlayerDirUsable() const
{
    return IsPlainPlayerName(Name) && IsRealFolder(Dir + Name);
}

void PROFILE::CreateProfileDir()
{
    if (IsPlainPlayerName(Name)) QOR::ifile.CreateDir(GetPlayerDir());
}

void PROFILE::CreateDefault()
{
    // A fresh account may have no documents folder yet.
    if (char* docs = QOR::ifile.GetFolderPath()) {
        QOR::ifile.CreateDir(docs);
        delete[] docs;
    }
    QOR::ifile.CreateDir(GetProfileDir());
    QOR::ifile.CreateDir(GetGameProfileDir());
    CreateProfileDir();
    SetLastCharacter();
}

void PROFILE::SetLastCharacter()
{
    if (!IsPlainPlayerName(Name)) return;
    if (QOR::ReplaceFileAtomic((Dir + "LC.pzl").c_str(), Name.data(), Name.size()) != 0)
        std::printf("LC.pzl could not be written in %s\n", Dir.c_str());
    if (!QOR::ifile.CheckFileExist((Dir + Name).c_str())) QOR::ifile.CreateDir((Dir + Name).c_str());
}

int PROFILE::GetLastCharacter()
{
    std::string text;
    const int read = QOR::ReadRegularFile((Dir + "LC.pzl").c_str(), kLastCharacterMaxBytes, &text);
    if (read != QOR::READ_OK && read != QOR::READ_TOO_LONG) return 0;
    if (read == QOR::READ_TOO_LONG || !IsPlainPlayerName(text)) {
        std::printf("LC.pzl holds no usable player name; the default player %s is used\n", DefaultName().c_str());
        return 0;
    }
    if (FolderIsUnusable(Dir + text)) {
        std::printf("The folder of player %s is a link or no folder; the default player %s is used\n", text.c_str(),
                    DefaultName().c_str());
        return 0;
    }
    std::printf("Readed last character is \n%s\n", text.c_str());
    Name = text;
    return 1;
}

void PROFILE::LoadSettings()
{
    std::string path = std::string(GetPlayerDir()) + "set.bin";
    std::printf("old name profile %.*s\n", static_cast<int>(strnlen(Settings->Name, sizeof Settings->Name)),
                Settings->Name);
    *Settings = PUZZLE_PLAYER_PROFILE();
    int32_t screen = DefaultScreen(Game->ResPixels, Game->SystemRes.x, Game->SystemRes.y);
    if (PlayerDirUsable()) RemoveTemporaries(PlayerDir);
    bool loaded = PlayerDirUsable() &&
                  LoadProfileRecord(path.c_str(), *Settings, screen, Game->FullScreen) != PROFILE_RECORD_MISSING;
    if (!loaded) {
        std::printf("File not exist %s\n", path.c_str());
        LoadDefaultSettings();
    }
    // The video mode in effect wins over the stored one.
    Settings->Screen = screen;
    Settings->Full = Game->FullScreen;
    std::printf("name load profile %.*s\n", static_cast<int>(strnlen(Settings->Name, sizeof Settings->Name)),
                Settings->Name);
}

void PROFILE::LoadDefaultSettings()
{
    std::string path = std::string(GetPlayerDir()) + "set.bin";
    Settings->SetDefaults(DefaultScreen(Game->ResPixels, Game->SystemRes.x, Game->SystemRes.y), Game->FullScreen);
    std::printf("Loading default settings %s\n", path.c_str());
    // NOTE: a failed write (no player folder) is ignored; the next save tries again.
    if (PlayerDirUsable()) SaveProfileRecord(path.c_str(), *Settings);
    Game->CreateConfig(Game->resX, Game->resY, Settings->Full, false);
}

bool PROFILE::SaveSettings()
{
    std::string path = std::string(GetPlayerDir()) + "set.bin";
    std::printf("Saving %s\n", path.c_str());
    Settings->Debug();
    const bool saved = PlayerDirUsable() && SaveProfileRecord(path.c_str(), *Settings) == 0;
    if (!saved) std::printf("%s could not be written\n", path.c_str());
    int w = Game->resX, h = Game->resY;
    switch (Settings->Screen) {
    case QOR::JENUM::SCREEN_RES_DESKTOP:
        w = Game->SystemRes.x;
        h = Game->SystemRes.y;
        Settings->Full = true;
        break;
    case QOR::JENUM::SCREEN_RES_1024X768: w = 1024, h = 768; break;
    case QOR::JENUM::SCREEN_RES_1440X900: w = 1440, h = 900; break;
    case QOR::JENUM::SCREEN_RES_1920X1080: w = 1920, h = 1080; break;
    default: Settings->Full = Game->FullScreen; break;
    }
    Game->CreateConfig(w, h, Settings->Full, false);
    if (saved) std::printf("Saved %s\n", path.c_str());
    return saved;
}

void PROFILE::FreeFolders()
{
    while (Folders) {
        QOR::QORVECPTR<char*>* next = Folders->Next;
        delete[] Folders->Value;
        delete Folders;
        Folders = next;
    }
}

void PROFILE::ListFolders()
{
    FreeFolders();
    QOR::QORVECPTR<char*>* all = QOR::ifile.FindDir(Dir.c_str(), "*.*", 1);
    // Only real folders with plain names are players; the list keeps its order.
    QOR::QORVECPTR<char*>** tail = &Folders;
    while (all) {
        QOR::QORVECPTR<char*>* node = all;
        all = all->Next;
        node->Next = nullptr;
        char const* name = node->Value;
        if (name && IsPlainPlayerName(name, std::strlen(name)) && IsRealFolder(Dir + name)) {
            *tail = node;
            tail = &node->Next;
        } else {
            delete[] node->Value;
            delete node;
        }
    }
}

QOR::QORVECPTR<char*>* PROFILE::GetNames()
{
    // NOTE: the open dialog lists names that point into Folders: they stay until it closes.
    if (!Manager) ListFolders();
    return Folders;
}

int PROFILE::GetScore4Player(char const* name)
{
    if (!name) return -1;
    std::string path = Dir + name + "/set.bin";
    std::printf("4 name %s\n", name);
    std::printf("Checking... %s\n", path.c_str());
    uint32_t score;
    if (Name != name) {
        if (!IsPlainPlayerName(name, std::strlen(name)) || !IsRealFolder(Dir + name)) return -1;
        PUZZLE_PLAYER_PROFILE scratch;
        if (LoadProfileRecord(path.c_str(), scratch, 0, false) == PROFILE_RECORD_MISSING) return -1;
        std::printf("file exist\n");
        score = scratch.TotalScore;
        std::printf("NAME %s ADR %s SCORE %u\n", name, path.c_str(), score);
    } else {
        score = Settings->TotalScore;
    }
    // -1 means no record: a real total beyond the int range shows as the largest int.
    return score > static_cast<uint32_t>(INT_MAX) ? INT_MAX : static_cast<int>(score);
}

void PROFILE::RenderName(int x, int y)
{
    if (!Font) {
        std::printf("NO FONT IN PROFILE\n");
        return;
    }
    if (!chTEXT_MAIN_HEADER) return;
    Font->Align = 0;
    Font->SetColor(static_cast<uint32_t>(C_FONT_MAIN_COLOR));
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"
    // The loader checks that this text reads one string at most; the name is an argument.
    Font->Render(x, static_cast<int>(y * 0.8f), chTEXT_MAIN_HEADER, Name.c_str());
#pragma GCC diagnostic pop
}

void PROFILE::ChoosePlayer(char const* name, bool announce)
{
    if (!name) return;
    if (announce) std::printf("manager send new name\n");
    if (!IsPlainPlayerName(name, std::strlen(name))) {
        Name = DefaultName();
        std::printf("The chosen name cannot be a folder name; the default player %s is used\n", Name.c_str());
    } else if (FolderIsUnusable(Dir + name)) {
        Name = DefaultName();
        std::printf("The folder of player %s is a link or no folder; the default player %s is used\n", name,
                    Name.c_str());
    } else {
        Name = name;
    }
    if (announce) std::printf("name lengh %zu\n", Name.size());
    SetLastCharacter();
    LoadSettings();
}

void PROFILE::DeletePlayer(char const* name)
{
    if (!name || !IsPlainPlayerName(name, std::strlen(name))) return;
    std::string path = Dir + name;
    std::printf("DELETING %s\n", path.c_str());
    // A link goes as a link: what it points to is not the game's.
    switch (QOR::GetPathKind(path.c_str())) {
    case QOR::PATH_LINK: QOR::ifile.FileDel(path.c_str()); break;
    case QOR::PATH_FOLDER: QOR::ifile.DirDel(path.c_str()); break;
    default: break;
    }
}

} // namespace GAME
