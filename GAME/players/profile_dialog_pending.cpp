// GAME::PROFILE without the player dialog, for builds in which the dialog is not part of the
// game yet: the folders are listed, and no dialog ever opens.
#include "GAME/players/profile.h"

namespace GAME {

PROFILE::~PROFILE()
{
    FreeFolders();
    delete Settings;
}

void PROFILE::CloseManager() {}

void PROFILE::AddProfile()
{
    ListFolders();
}

int PROFILE::Update() { return PROFILE_NONE; }

void PROFILE::Render() {}

void PROFILE::Reset(int, int) {}

} // namespace GAME
