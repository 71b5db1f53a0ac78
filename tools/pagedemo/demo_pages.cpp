// The player dialog in the page demo, with a few players listed.
#include "tools/pagedemo/demo_pages.h"

#include <cstdio>
#include <string>
#include <vector>

#include "GAME/players/profile_manager.h"
#include "GAME/settings/settings_globals.h"
#include "GAME/settings/shared_objects.h"
#include "ST/widget/textbox.h"

namespace pagedemo {

struct PLAYERS {
    std::vector<std::string> names = {"Anna", "Boris", "\xD0\x98\xD0\xB3\xD1\x80\xD0\xBE\xD0\xBA-1", "Eve"};
    GAME::PAZZLE_PROFILE_MANAGER* dialog = nullptr;
};

PLAYERS* OpenPlayers(bool nameEntry)
{
    auto* p = new PLAYERS;
    p->dialog = new GAME::PAZZLE_PROFILE_MANAGER(nullptr, nullptr, nullptr, nullptr, chSTBACK, chEDITBOX, big);
    for (std::string& n : p->names) p->dialog->AddName(n.data());
    if (nameEntry) {
        p->dialog->ListMode = false;
        p->dialog->NameDialog->TextBox->Focused = true;
        p->dialog->NameDialog->TextBox->Text = u"\u041D\u043E\u0432\u044B\u0439";
    }
    return p;
}

int UpdatePlayers(PLAYERS* p)
{
    const int r = p->dialog->Update(0, 0);
    if (r) std::printf("selected %s\n", p->dialog->GetCurString() ? p->dialog->GetCurString() : "(none)");
    return r;
}

void RenderPlayers(PLAYERS* p)
{
    p->dialog->Render(0);
}

} // namespace pagedemo
