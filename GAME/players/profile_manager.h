// GAME::PAZZLE_PROFILE_MANAGER, the modal player dialog: the list of players, OK and Cancel,
// Add (a name entry for a new player) and Delete. It only edits its list and reports what
// the player asked for; GAME::PROFILE acts on it (switching, creating or deleting folders).
// Names that could not be a folder of the profile folder are never listed.
// Depends on the sprite, the buttons, the list box, the name dialog, the fonts, the click
// sound, the shell's screen centre and the settings globals.
#pragma once

#include <memory>
#include <vector>

#include "ST/base/base.h"

class JSPRITE;
class JBUTTONMAP4;
class JLISTBOX;
namespace QOR {
class JFONT;
class JDIALOGEDIT;
}

namespace GAME {

// True for a name that can only be a folder directly inside the profile folder.
bool IsSafePlayerName(char const* name);

class PAZZLE_PROFILE_MANAGER : public ZRM::ST {
public:
    bool Visible;
    bool ListMode;
    JSPRITE* Window;
    QOR::JFONT* EditFont;   // borrowed
    QOR::JFONT* ListFont;   // borrowed
    JBUTTONMAP4* OkButton;
    JBUTTONMAP4* CancelButton;
    JBUTTONMAP4* AddButton;
    JBUTTONMAP4* DeleteButton;
    JLISTBOX* List;
    JSPRITE* Plate;
    QOR::JDIALOGEDIT* NameDialog;

    // The first four texts are not used; window and field are the name entry's pictures.
    PAZZLE_PROFILE_MANAGER(char const*, char const*, char const*, char const*, char const* window, char const* field,
                           QOR::JFONT* font);
    ~PAZZLE_PROFILE_MANAGER();
    PAZZLE_PROFILE_MANAGER(PAZZLE_PROFILE_MANAGER const&) = delete;
    PAZZLE_PROFILE_MANAGER& operator=(PAZZLE_PROFILE_MANAGER const&) = delete;

    // RESULT_OK, RESULT_CANCEL, RESULT_DELETE_PLAYER or RESULT_NONE (every frame of the entry).
    int Update(int, float) override;
    int Render(int) override;

    // The selected name; null when the list is empty.
    char const* GetCurString();
    // Appends and selects name (the caller keeps it) unless it is listed already or unsafe.
    void AddName(char* name);
    // Removes the selected name; an emptied list gets the default player's name.
    void DelName();
    void Reset(int, int);

private:
    // Names typed in the name entry, owned here.
    std::vector<std::unique_ptr<char[]>> Typed;
    void Layout();
    void AddTyped(char* name);
};

} // namespace GAME
