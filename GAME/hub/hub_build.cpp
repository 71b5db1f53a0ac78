// The game object's construction, the picture catalogue and the layout for a screen size.
#include "GAME/hub/hub.h"
#include "GAME/settings/pack_bracket.h"

#include <pugixml.hpp>

#include "GAME/board/board.h"
#include "GAME/players/book.h"
#include "GAME/players/category_page.h"
#include "GAME/players/profile.h"
#include "GAME/players/records_board.h"
#include "GAME/players/saves_page.h"
#include "GAME/records/question_box.h"
#include "GAME/screens/count_strip.h"
#include "GAME/screens/game_options.h"
#include "GAME/screens/help_pages.h"
#include "GAME/screens/play_panel.h"
#include "GAME/screens/score_board.h"
#include "GAME/screens/trophies.h"
#include "GAME/settings/settings_globals.h"
#include "GAME/settings/shared_objects.h"
#include "ST/base/globals.h"
#include "ST/particle/particle.h"
#include "ST/shell/shell.h"
#include "ST/widget/button.h"

namespace GAME {


namespace {

BUTTONACT* MenuButton(char const* picture, void (*callback)(), char const* tip)
{
    BUTTONACT* b = new BUTTONACT(picture, callback);
    b->TipText = tip ? tip : "";
    b->TipFont = comix;
    b->TipBackColor = kLabelPaperColor;
    b->TipBorderColor = 0xFFFFCC00;
    return b;
}

// A corner ornament shrinks, in whole percents, when it is taller than half the screen.
float CornerScale(int halfHeight, int pictureHeight)
{
    if (pictureHeight <= 0 || halfHeight >= pictureHeight) return 1.0f;
    return static_cast<float>(halfHeight * 100 / pictureHeight) / 100.0f;
}

} // namespace

PUZZLE::PUZZLE()
    : Screen(static_cast<int>(PuzzleScreen::Menu)), ScreenHeight(0), ScreenWidth(0), Page(1), HaveSaves(false),
      ScreenRes(QOR::JENUM::SCREEN_RES_800X600), Pieces(nullptr), BottomPanel(nullptr), Background(nullptr),
      Border(nullptr), PlayerPlate(nullptr), LeftCorner(nullptr), RightCorner(nullptr), TopPanel(nullptr),
      ButtonOptions(nullptr), ButtonScore(nullptr), ButtonPlay(nullptr), ButtonChange(nullptr),
      ButtonExit(nullptr), ButtonTrofei(nullptr), ButtonTop(nullptr), CursorTrail(nullptr), ClickBurst(nullptr),
      Profile(nullptr), PlayPanel(nullptr), Faq(nullptr), Group(nullptr), SavePanel(nullptr),
      PieceCountScreen(nullptr), SettingsMenu(nullptr), Book(nullptr), OptionsGame(nullptr), LiderBoard(nullptr),
      ScoreBoard(nullptr), TrofeiPanel(nullptr), SaveQuest(nullptr), QuitQuest(nullptr)
{
    SetPack(C_NAME_PACK_MENU, C_PAS_MENY);
    Say("PUZZLE()");
    SetBorderLaidCallback(OffButtonRenderBorder);
    Profile = new PROFILE(big);
    SetVolume(Profile->GetSettings()->SoundVolume);
    SetVolumeMelody(Profile->GetSettings()->MusicVolume);
    ScreenWidth = 2 * Game->Middle.x;
    ScreenHeight = 2 * Game->Middle.y;

    SetPack(C_NAME_PACK_MENU, C_PAS_MENY);
    PlayerPlate = new JSPRITE(chCHANGE_PLAYER, 0);
    TopPanel = new JBUTTON(chMAIN_MENU_UP_PANELKA);
    BottomPanel = new JSPRITE(chMAIN_MENU_DWN_PANELKA, 0);
    BottomPanel->CompressTexture();
    ButtonOptions = MenuButton(chMAIN_MENU_DWN_PANELKA_OPTIONS, nullptr, chTEXT_DWNPANELKA_OPTIONS);
    ButtonScore = MenuButton(chMAIN_MENU_DWN_PANELKA_SCORE, nullptr, chTEXT_DWNPANELKA_SCORS);
    ButtonPlay = MenuButton(chMAIN_MENU_DWN_PANELKA_PLAY, StartPuz, chTEXT_DWNPANELKA_PLAY);
    ButtonChange = MenuButton(chMAIN_MENU_DWN_PANELKA_CUT, SetPuzzleOptions, chTEXT_DWNPANELKA_CHANGE);
    ButtonExit = MenuButton(chMAIN_MENU_DWN_PANELKA_EXIT, Quit, chTEXT_DWNPANELKA_EXIT);
    ButtonTop = MenuButton(chMAIN_MENU_DWN_PANELKA_TOP, nullptr, chTEXT_DWNPANELKA_TOP);
    ButtonTrofei = MenuButton(chBUTTONTROP, nullptr, chTEXT_DWNPANELKA_TROFEI);
    ClearPack();

    Book = new PUZZLE_BOOK({Set1, Set2, Set3, Set4, SetS});

    SetPack(C_NAME_PACK_MENU, C_PAS_MENY);
    Background = new JSPRITE(chMAIN_MENU_LENOLIUM, 0);
    Background->SetSizePix(2 * Game->Middle.x, 2 * Game->Middle.y);
    Background->CalculateHotSpot(QOR::JENUM::HOT_SPOT_CENTER);
    Background->StreckenTexelz();
    Background->SetPos(Game->Middle.x, Game->Middle.y);
    Border = new JSPRITE(chMAIN_MENU_BORDER, 0);
    Border->SetHotSpot(0, 0);
    Border->SetSize(0.5f, 2.1f);
    Border->SetTexelCoord(0.0f, 0.0f, 0.5f, 1.0f);
    ClearPack();

    LoadFramesList();
    Book->Categories(static_cast<int>(Groups.size()));
    ActivateButton(1);
    Pieces = nullptr;
    PieceCountScreen = nullptr;
    Screen = static_cast<int>(PuzzleScreen::Menu);
    LoadSaves();
    std::printf("Saves = %i\n", HaveSaves ? 1 : 0);
    PlayPanel = nullptr;
    SettingsMenu = nullptr;

    SetPack(C_NAME_PACK_EFFECTS, C_PAS_EFFECTS);
    CursorTrail = new QOR::PARTIC(chPARTIC_SNOW_CURSOR, QOR::JENUM::IMGTYPE(0), 40);
    CursorTrail->SetType(QOR::JP_PRESET_OTHER);
    ClickBurst = new QOR::PARTIC(chPARTIC_BLOW_CURSOR, QOR::JENUM::IMGTYPE(0), 0);
    ClickBurst->SetType(QOR::JP_PRESET_2);
    ClickBurst->Template.Life = 1.0f;
    ClearPack();

    SetPack(C_NAME_PACK_MENU, C_PAS_MENY);
    LeftCorner = new JSPRITE(chMAIN_MENU_LEFT_CORNER, 0);
    LeftCorner->CalculateHotSpot(QOR::JENUM::HOT_SPOT_LEFT_BOTTOM);
    RightCorner = new JSPRITE(chMAIN_MENU_RIGHT_CORNER, 0);
    RightCorner->CalculateHotSpot(QOR::JENUM::HOT_SPOT_RIGHT_BOTTOM);
    ClearPack();

    ScreenRes = QOR::JENUM::SCREEN_RES_800X600;
    SettingsMenu = new PUZZLE_FAKE;
    CursorTrail->Feuer();
    Say("===============Puzzle init ok!===========");
}

PUZZLE::~PUZZLE()
{
    delete Notice;
    delete QuitQuest;
    delete SaveQuest;
    delete TrofeiPanel;
    delete ScoreBoard;
    delete LiderBoard;
    delete OptionsGame;
    delete Book;
    delete SettingsMenu;
    delete PieceCountScreen;
    delete SavePanel;
    delete Faq;
    delete PlayPanel;
    delete Profile;
    delete ClickBurst;
    delete CursorTrail;
    for (BUTTONACT* b : {ButtonTop, ButtonTrofei, ButtonExit, ButtonChange, ButtonPlay, ButtonScore, ButtonOptions})
        delete b;
    delete TopPanel;
    delete RightCorner;
    delete LeftCorner;
    delete PlayerPlate;
    delete Border;
    delete Background;
    delete BottomPanel;
    delete Pieces;
    for (FRAME_CHOISE_GROUP* g : Groups) delete g;
}

void PUZZLE::LoadFramesList()
{
    QOR::ifile.Log("PUZZLE::LoadFramesList()");
    pugi::xml_document doc;
    if (!doc.load_file("pzls.xml")) return;
    pugi::xml_node catalogue = doc.first_child();
    SetPack(C_NAME_PACK_IMAGE_PREV, C_PAS_IMAGE);
    for (pugi::xml_node category = catalogue.first_child(); category; category = category.next_sibling()) {
        if (category.type() != pugi::node_element) continue;
        Group = new FRAME_CHOISE_GROUP(category);
        Groups.push_back(Group);
    }
    ClearPack();
}

void PUZZLE::Reset(int screenRes)
{
    const int W = 2 * Game->Middle.x;
    const int H = 2 * Game->Middle.y;
    const ZRM::iPOINT c = Game->Middle;
    blackTranslucent->SetSizePix(W, H);
    blackTranslucent->CalculateHotSpot(QOR::JENUM::HOT_SPOT_CENTER);
    blackTranslucent->SetPos(c.x, c.y);
    Say("Reset puzzle");
    ScreenWidth = W;
    ScreenHeight = H;
    ScreenRes = screenRes;
    Say("Reset panels");
    Border->SetSizePix(Border->GetMyTexWidth(QOR::JENUM::POWER_OF_TWO_IMAGE), W);
    TopPanel->SetPos(W / 2, TopPanel->GetMyTexHeight(QOR::JENUM::POWER_OF_TWO_IMAGE) / 2);
    PlayerPlate->SetPos(static_cast<int>(TopPanel->Pos.x + 360), static_cast<int>(TopPanel->Pos.y + 50));
    Say("Reset buttons");
    const int bottomHalf = BottomPanel->GetMyTexHeight(QOR::JENUM::POWER_OF_TWO_IMAGE) / 2;
    BottomPanel->SetPos(W / 2, H - bottomHalf);
    const int B = static_cast<int>(0.8 * ButtonPlay->FrameSize.x);
    const struct {
        BUTTONACT* button;
        double k;
    } row[] = {{ButtonTrofei, -3.2}, {ButtonTop, -2.2}, {ButtonScore, -1.2}, {ButtonPlay, 0.0},
               {ButtonChange, 1.2},  {ButtonOptions, 2.2}, {ButtonExit, 3.2}};
    for (auto const& r : row) r.button->SetPos(static_cast<int>(W / 2 + r.k * B), H - bottomHalf);
    Say("Reset backs");
    Say("dificult...");
    if (PieceCountScreen) PieceCountScreen->Reset();
    Say("piece system...");
    if (Pieces) {
        Pieces->SetClip(W, H);
        Pieces->Reset(H - (PieceCountScreen ? PieceCountScreen->GetWidth() : 0));
    }
    Say("Reset player panel");
    if (PlayPanel) PlayPanel->SetPos(W / 2, static_cast<int>(H * 0.97));
    for (FRAME_CHOISE_GROUP* g : Groups) g->SetPos(W / 2, H / 2);
    SavePanel->SetPos(W, H);
    Background->SetSizePix(W, H);
    Background->CalculateHotSpot(QOR::JENUM::HOT_SPOT_CENTER);
    Background->StreckenTexelz();
    Background->SetPos(c.x, c.y);
    float s = CornerScale(H / 2, LeftCorner->GetMyTexHeight(QOR::JENUM::POWER_OF_TWO_IMAGE));
    LeftCorner->SetSize(s, s);
    LeftCorner->CalculateHotSpot(QOR::JENUM::HOT_SPOT_LEFT_BOTTOM);
    LeftCorner->SetPos(0, H);
    s = CornerScale(H / 2, RightCorner->GetMyTexHeight(QOR::JENUM::POWER_OF_TWO_IMAGE));
    RightCorner->SetSize(s, s);
    RightCorner->CalculateHotSpot(QOR::JENUM::HOT_SPOT_RIGHT_BOTTOM);
    RightCorner->SetPos(W, H);
    Book->Reset(W, H);
    Profile->Reset(W, H);
    if (Notice) Notice->Reset();
    Say("Reset puzzle ok");
}

} // namespace GAME
