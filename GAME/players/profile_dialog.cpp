// GAME::PROFILE and its player dialog: opening it with the player folders listed, acting on
// its OK, Cancel and Delete, drawing it and laying it out again.
#include "GAME/players/profile.h"

#include <cstdio>

#include "GAME/players/profile_manager.h"
#include "GAME/settings/game_codes.h"
#include "GAME/settings/settings_globals.h"

namespace GAME {

// The dialog is deleted through its own type; its destructor need not be virtual.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdelete-non-virtual-dtor"

PROFILE::~PROFILE()
{
    delete Manager;
    FreeFolders();
    delete Settings;
}

void PROFILE::CloseManager()
{
    delete Manager;
    Manager = nullptr;
}

#pragma GCC diagnostic pop

void PROFILE::AddProfile()
{
    CloseManager();
    Manager = new PAZZLE_PROFILE_MANAGER(nullptr, nullptr, nullptr, nullptr, chSTBACK, chEDITBOX, Font);
    ListFolders();
    // The list comes last name first; the dialog shows it in that order.
    for (QOR::QORVECPTR<char*>* n = Folders; n; n = n->Next) Manager->AddName(n->Value);
}

int PROFILE::Update()
{
    if (!Manager) return PROFILE_NONE;
    switch (Manager->Update(0, 0)) {
    case RESULT_CANCEL:
        CloseManager();
        return PROFILE_NONE;
    case RESULT_NONE:
        return PROFILE_DIALOG_OPEN;
    case RESULT_OK: {
        char const* chosen = Manager->GetCurString();
        if (!chosen) {
            CloseManager();
            return PROFILE_NONE;
        }
        ChoosePlayer(chosen, true);
        CloseManager();
        return PROFILE_CHANGED;
    }
    case RESULT_DELETE_PLAYER: {
        char const* selected = Manager->GetCurString();
        if (!selected) return PROFILE_DIALOG_OPEN;
        DeletePlayer(selected);
        Manager->DelName();
        char const* next = Manager->GetCurString();
        // NOTE: the names listed point into Folders; the next listing happens only when the
        // dialog opens again, so they stay valid while it is open.
        ChoosePlayer(next ? next : chTEXT_DEFAULT_NAME);
        return PROFILE_CHANGED;
    }
    default:
        return PROFILE_NONE;
    }
}

void PROFILE::Render()
{
    if (Manager) Manager->Render(0);
}

void PROFILE::Reset(int, int)
{
    if (Manager) Manager->Reset(0, 0);
}

} // namespace GAME
