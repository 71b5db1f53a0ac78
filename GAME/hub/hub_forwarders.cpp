// The game object global and the plain functions through which buttons reach it.
#include "GAME/hub/hub.h"

#include "GAME/screens/play_panel.h"
#include "GAME/settings/shared_objects.h"
#include "ST/sound/sound.h"

GAME::PUZZLE* puzzle = nullptr;

namespace GAME {

void Set1() { puzzle->ActivateButton(1); }
void Set2() { puzzle->ActivateButton(2); }
void Set3() { puzzle->ActivateButton(3); }
void Set4() { puzzle->ActivateButton(4); }
void SetS() { puzzle->ActivateButton(static_cast<int>(BookPage::Saves)); }
void StartPuz() { puzzle->StartNow(); }
void SetPuzzleOptions() { puzzle->SetPzlOpt(); }

void Quit()
{
    QOR::PlaySound(eButton);
    puzzle->OnPuzzleExit();
}

void OffButtonRenderBorder()
{
    if (puzzle && puzzle->PlayPanel) puzzle->PlayPanel->DropButton(PLAY_PANEL_BORDER);
}

} // namespace GAME
