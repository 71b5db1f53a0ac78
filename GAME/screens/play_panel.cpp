// The play screen's tool bar: construction, the dock magnification and the tool codes.
#include "GAME/screens/play_panel.h"

#include "GAME/screens/screens_local.h"
#include "GAME/settings/settings_globals.h"
#include "GAME/settings/shared_objects.h"
#include "ST/render/render.h"

namespace {

using GAME::screens::Say;

// Distance (in tool heights) below which a tool grows, and how far it rises and pushes.
constexpr float kNear = 0.7f;
constexpr float kRise = -45.0f;
constexpr float kPush = 20.0f;

BUTTONACT* MakeTool(char const* picture, char const* tip)
{
    BUTTONACT* tool = new BUTTONACT(picture, static_cast<void (*)()>(nullptr));
    tool->TipText = tip ? tip : "";
    tool->TipFont = comix;
    tool->TipBackColor = kLabelPaperColor;
    tool->TipBorderColor = 0xFFFFCC00u;
    return tool;
}

} // namespace

PLAY_PANEL::PLAY_PANEL(char const* picture) : JSPRITE(picture, 0)
{
    // The top strip of the picture is its shadow margin; it is not shown.
    SetTexelCoord(0.0f, 0.05f, 1.0f, 1.0f);
    Input = Game->GetInput();
    Active = true;

    GAME::screens::SetPack(C_NAME_PACK_LEVEL, C_PAS_LEVEL);
    ToolExit = MakeTool(chBUTTONDOOR, chTEXT_PLAY_PANEL_EXIT);
    ToolBorder = MakeTool(chBUTTONBORDER, chTEXT_PLAY_PANEL_BORDER);
    ToolIso = MakeTool(chBUTTONFRAME, chTEXT_PLAY_PANEL_ISO);
    ToolHelp = MakeTool(chBUTTONHELP, chTEXT_PLAY_PANEL_HELP);
    ToolFly = MakeTool(chBUTTONFLY, chTEXT_PLAY_PANEL_FLY);
    ToolSort = MakeTool(chBUTTONSORT, chTEXT_PLAY_PANEL_SORT);
    ToolMag = MakeTool(chBUTTONMAG, chTEXT_PLAY_PANEL_MAG);
    ToolSettings = MakeTool(chBUTTONSETTINGS, chTEXT_PLAY_PANEL_SETTINGS);
    GAME::screens::ClearPack();

    Repos();
    Say("init player panel");
}

PLAY_PANEL::~PLAY_PANEL()
{
    Say("Destroying play panel...");
    delete ToolExit;
    delete ToolBorder;
    delete ToolIso;
    delete ToolHelp;
    delete ToolFly;
    delete ToolSort;
    delete ToolMag;
    delete ToolSettings;
    Say("Play panel destroyed ");
}

void PLAY_PANEL::Repos()
{
    struct Spot {
        BUTTONACT* tool;
        float dx;
    };
    const Spot spots[] = {
        {ToolFly, -340}, {ToolIso, -255}, {ToolMag, -170}, {ToolBorder, -85},
        {ToolHelp, 0},   {ToolSort, 85},  {ToolSettings, 212.5f}, {ToolExit, 306},
    };
    for (const Spot& s : spots) s.tool->JSPRITE::SetPos(static_cast<int>(Pos.x + s.dx), static_cast<int>(Pos.y));
}

void PLAY_PANEL::SetPos(int x, int y)
{
    JSPRITE::SetPos(x, y);
    Repos();
}

int PLAY_PANEL::Update(int, float)
{
    if (!Active) return PLAY_PANEL_NONE;
    int mx = 0, my = 0;
    Input->GetMousePos(&mx, &my);
    Repos();
    if (GAME::screens::EscapePressed()) return PLAY_PANEL_EXIT;

    // Each tool in the order it is asked, with the neighbours it pushes aside.
    struct Dock {
        BUTTONACT* tool;
        int code;
        BUTTONACT* left;
        BUTTONACT* right;
    };
    const Dock dock[] = {
        {ToolSettings, PLAY_PANEL_SETTINGS, nullptr, ToolExit},
        {ToolMag, PLAY_PANEL_MAG, ToolIso, ToolBorder},
        {ToolSort, PLAY_PANEL_SORT, ToolHelp, nullptr},
        {ToolFly, PLAY_PANEL_FLY, nullptr, ToolIso},
        {ToolHelp, PLAY_PANEL_HELP, ToolBorder, ToolSort},
        {ToolBorder, PLAY_PANEL_BORDER, ToolMag, ToolHelp},
        {ToolExit, PLAY_PANEL_EXIT, ToolSettings, nullptr},
        {ToolIso, PLAY_PANEL_ISO, ToolFly, ToolMag},
    };
    for (const Dock& t : dock) {
        const float d = t.tool->HowFarPsnt(mx, my);
        if (d < kNear) {
            const float near = kNear - d;
            t.tool->SetSize(1.4f - d);
            t.tool->Move(0, static_cast<int>(near * kRise));
            const int push = static_cast<int>(near * kPush);
            if (t.left) t.left->Move(-push, 0);
            if (t.right) t.right->Move(push, 0);
        } else {
            t.tool->SetSize(kNear);
        }
        if (t.tool->Update(0, 0) == 1) return t.code;
        if (t.tool->State == 2) return PLAY_PANEL_HELD;
    }
    return PLAY_PANEL_NONE;
}

int PLAY_PANEL::Render(int)
{
    Gfx->SetAnisotropic(true);
    JSPRITE::Render(0);
    for (BUTTONACT* t : {ToolExit, ToolBorder, ToolIso, ToolHelp, ToolFly, ToolSort, ToolMag, ToolSettings})
        t->Render(0);
    Gfx->SetAnisotropic(false);
    return 0;
}

void PLAY_PANEL::PostRender()
{
    for (BUTTONACT* t : {ToolExit, ToolBorder, ToolIso, ToolHelp, ToolFly, ToolSort, ToolMag, ToolSettings})
        t->RenderTip();
}

BUTTONACT* PLAY_PANEL::ToolOf(int code)
{
    switch (code) {
    case PLAY_PANEL_ISO: return ToolIso;
    case PLAY_PANEL_EXIT: return ToolExit;
    case PLAY_PANEL_BORDER: return ToolBorder;
    case PLAY_PANEL_HELP: return ToolHelp;
    case PLAY_PANEL_FLY: return ToolFly;
    case PLAY_PANEL_SORT: return ToolSort;
    case PLAY_PANEL_MAG: return ToolMag;
    case PLAY_PANEL_SETTINGS: return ToolSettings;
    default: return nullptr;
    }
}

void PLAY_PANEL::PushButton(int code)
{
    if (code == PLAY_PANEL_SETTINGS) return;
    if (BUTTONACT* t = ToolOf(code)) t->Activate(false);
}

void PLAY_PANEL::DropButton(int code)
{
    if (code == PLAY_PANEL_SETTINGS) return;
    BUTTONACT* t = ToolOf(code);
    if (!t) return;
    t->Activate(true);
    if (code == PLAY_PANEL_ISO || code == PLAY_PANEL_BORDER) t->SetState(0);
}
