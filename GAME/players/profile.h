// GAME::PROFILE: who is playing. Each player is a folder directly inside the game profile
// folder (documents/company/product/) holding set.bin, the saved puzzles and the progress
// file; LC.pzl there names the player chosen last. PROFILE owns the current player's name and
// settings record, reads and writes these files and drives the player dialog.
// A name becomes a folder only when it is a plain single name (IsPlainPlayerName), and no
// operation reads, writes, creates or deletes anything outside the game profile folder or
// through a symbolic link inside it.
// Depends on the settings record, the file service, the shell (profile folders, game.xml,
// video mode), the font, the settings globals and the player dialog.
#pragma once

#include <cstdint>
#include <string>

#include "GAME/records/profile_record.h"
#include "ST/file/file.h"

namespace QOR {
class JFONT;
}

namespace GAME {

class PAZZLE_PROFILE_MANAGER;

enum PROFILE_RESULT {
    PROFILE_NONE = 0,          // no dialog open, or it was cancelled this frame
    PROFILE_DIALOG_OPEN = -6,  // the modal dialog is open: the hub ends its frame here
    PROFILE_CHANGED = -5,      // another player is current (chosen, or the selected one deleted)
};

class PROFILE {
public:
    std::string Dir;                      // game profile folder, ends in '/'
    std::string Name;                     // current player
    PUZZLE_PLAYER_PROFILE* Settings;      // owned
    QOR::JFONT* Font;                     // borrowed
    QOR::QORVECPTR<char*>* Folders;       // player folders last listed, owned
    PAZZLE_PROFILE_MANAGER* Manager;      // the open player dialog, or null

    explicit PROFILE(QOR::JFONT* font);
    ~PROFILE();
    PROFILE(const PROFILE&) = delete;
    PROFILE& operator=(const PROFILE&) = delete;

    PUZZLE_PLAYER_PROFILE* GetSettings() { return Settings; }
    // Dir becomes the company folder / the game profile folder; returns it.
    char const* GetProfileDir();
    char const* GetGameProfileDir();
    // Dir, the current name, '/'; valid until the next call.
    char const* GetPlayerDir();
    void CreateProfileDir();
    void CreateDefault();
    // LC.pzl holds the current name (replaced atomically); the player's folder is made.
    void SetLastCharacter();
    // 1 and Name from LC.pzl when it holds a plain name; else 0, Name unchanged.
    int GetLastCharacter();
    void LoadSettings();
    void LoadDefaultSettings();
    // False when set.bin could not be written (game.xml is written either way).
    bool SaveSettings();

    // Opens the player dialog with every player folder listed.
    void AddProfile();
    // The player folders, listed again; the list stays owned here.
    QOR::QORVECPTR<char*>* GetNames();
    // A player's TotalScore (the record in memory for the current player), clamped to the
    // int range; -1 when the player has no record.
    int GetScore4Player(char const* name);
    // Drives the open dialog; a PROFILE_RESULT.
    int Update();
    void Render();
    // The greeting with the current name, centred at (x, 0.8 y).
    void RenderName(int x, int y);
    void Reset(int, int);

    // What the dialog's OK and Delete do: make name current (a name that is not plain
    // gives the default player) / delete the player's folder (a link is removed as a link).
    void ChoosePlayer(char const* name, bool announce = false);
    void DeletePlayer(char const* name);

private:
    std::string PlayerDir;
    // The name of the default player: the configured one when it is plain.
    static std::string DefaultName();
    // True when the current player's folder is a real folder (not a link).
    bool PlayerDirUsable() const;
    void FreeFolders();
    void ListFolders();
    void CloseManager();
};

} // namespace GAME
