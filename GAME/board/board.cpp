// The board object: construction and destruction, Init from a picture, the state machine of
// Update, the layout after a video-mode change and the small setters the hub calls.
#include <cstdio>

#include "GAME/board/board_effects.h"
#include "GAME/board/board_local.h"
#include "GAME/board/fluing_frame.h"
#include "GAME/board/puzzle_pocket.h"
#include "GAME/board/puzzle_score.h"
#include "GAME/settings/settings_globals.h"
#include "GAME/settings/shared_objects.h"
#include "ST/particle/particle.h"
#include "ST/pixel/pixel.h"
#include "ST/render/render.h"

namespace GAME {

using namespace board;

namespace {

struct PARTICLE_LOOK {
    float PointSize, Life, VelX, VelY, AccY;
    uint32_t Start, Mid, End;
    int Blend;
};

void Look(QOR::PARTIC* p, const PARTICLE_LOOK& l, bool colourIsStart)
{
    p->Sys.PointSize = l.PointSize;
    p->Template.Life = l.Life;
    p->Template.Vel[0] = l.VelX;
    p->Template.Vel[1] = l.VelY;
    p->Template.Acc[1] = l.AccY;
    p->StartColor = l.Start;
    p->MidColor = l.Mid;
    p->EndColor = l.End;
    p->Template.Color = colourIsStart ? l.Start : 0xFFFFFFFFu;
    p->Sys.Blend = l.Blend;
    p->SetEmission(0);
}

// Particle capacity: a join shoots 300 burst particles, and one drop can make two joins.
constexpr int kHelpParticles = 400;
constexpr int kGlueParticles = 1200;
constexpr int kBulletParticles = 1200;

// Boards alive: the particle globals are made by the first and deleted by the last, so a
// preview board and a game board that overlap neither leak nor lose them.
int g_boards = 0;

void MakeParticles()
{
    partHelp = new PARTIC_CIRCLE(chPARTIC_ICE_PIECE, QOR::JENUM::IMGTYPE_DEFAULT, kHelpParticles);
    partHelp->SetType(QOR::JP_PRESET_2);
    Look(partHelp, {0.3f, 2, 8, 0, 0, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xAAFDE910u, 4}, false);

    partGlue = new PARTIC_CIRCLE(chPARTIC_SNOW_CURSOR, QOR::JENUM::IMGTYPE_DEFAULT, kGlueParticles);
    partGlue->SetType(QOR::JP_PRESET_2);
    const float glueVelX = partGlue->Template.Vel[0];
    Look(partGlue, {0.2f, 1, glueVelX, 0, 30, 0x00FF0000u, 0xFFFF4D00u, 0x00FFCC00u, 5}, true);

    ePartBullet = new QOR::PARTIC(chPARTIC_SNOW_CURSOR, QOR::JENUM::IMGTYPE_DEFAULT, kBulletParticles);
    ePartBullet->SetType(QOR::JP_PRESET_OTHER);
    const float bulletVelX = ePartBullet->Template.Vel[0];
    Look(ePartBullet, {0.1f, 2, bulletVelX, 30, 30, 0x00FFFFFFu, 0x77FFFFFFu, 0x00FFFFFFu, 5}, true);
    ePartBullet->Sys.Spread = 6.28319f;
}

} // namespace

PUZZLE_PIECES_SYSTEM::PUZZLE_PIECES_SYSTEM()
    : MinCount(0), Distortion(0), Rotation(false), TypeBorder(0), CurPiece(nullptr), OtherPiece(nullptr),
      LittleFrame(nullptr), ScoreCounter(nullptr), Pocket(nullptr), Profile(nullptr), WinDialog(nullptr),
      Picture(nullptr), Background(nullptr), GridMask(nullptr), Band(nullptr), Magnifier(nullptr),
      BulletSprite(nullptr), ScorePanel(nullptr), ClipLeft(0), ClipTop(0), ClipRight(0), ClipBottom(0),
      Outlines(nullptr), HintA(0, 0), HintB(0, 0), BandStart(0, 0), BandEnd(0, 0), ResolutionMessage(nullptr),
      Cols(0), Rows(0), LoweringGroup(-1), PulseGroup(-1), WaveIndex(-1), FlashPiece(-1), Selecting(false),
      HintActive(false), OverPocket(false), SparkleTime(0), PulseTime(0), WaveTime(0), WaveStep(0), FlashesLeft(0),
      FlashTime(0), HeldTime(0), Input(Game ? Game->GetInput() : nullptr), State(BOARD_STATE_NEW), Held(0),
      DragX(0), DragY(0), LastGroup(0), MagnifierOn(false), BorderOnly(false), GhostShown(false),
      LittleFrameShown(false), ResultSaved(false), HelpPageClosed(false), SinceLastJoin(0), PlayTime(0), JoinSize(0),
      PartSizeA(0), PartSizeB(0), LoosePieces(0), BorderLeft(0), JoinsLeft(0), Hints(0), JoinsMade(0), Score(0),
      SpeedPoints(0), PocketUsed(false), SortUsed(false), FramePieces(0), FirstCompletion(false), QuickJoins(0),
      HeldPiece(nullptr), GroupIndexStale(true)
{
    Say("puzzle piece constructor");
    SetClip(ScreenW(), ScreenH());
    SetPack(C_NAME_PACK_GUI, C_PAS_GUI);
    Background = new JSPRITE(chFrontColor, 0);
    ClearPack();
    ZOrder.clear();

    SetPack(C_NAME_PACK_LEVEL, C_PAS_LEVEL);
    ScorePanel = new JSPRITE(chUP_SCORE_PANEL, 0);
    ScorePanel->Pos = ZRM::fPOINT(static_cast<float>(Middle().x), 0);
    ScorePanel->CalculateHotSpot(QOR::JENUM::HOT_SPOT_CENTER_TOP);
    ScorePanel->CompressTexture();
    ClearPack();

    ScoreCounter = new PUZZLE_SCORE(big);
    Pocket = new PUZZLE_POCKET;

    // NOTE: the magnifier only borrows the renderer's screen texture; see the destructor.
    Magnifier = new JSPRITE(qor ? qor->GetScreen() : 0u);
    Magnifier->SetSizePix(200, 150);
    Magnifier->SetBlendMode(QOR::JENUM::BLEND_OPAQUE);

    SetPack(C_NAME_PACK_EFFECTS, C_PAS_EFFECTS);
    BulletSprite = new JSPRITE(chPARTIC_SNOW_CURSOR, 0);
    BulletSprite->SetColor(0x88FFFFFFu);
    BulletSprite->SetSize(0.4f, 0.4f);
    BulletSprite->SetBlendMode(QOR::JENUM::BLEND_ADD);
    if (g_boards++ == 0) MakeParticles();
    ClearPack();

    Say("texture create");
    const uint32_t bandTex = qor ? qor->TextureCreate(10, 10) : 0u;
    Say("pillALL");
    GAMETOOLS::PillAll(0x661E90FFu, bandTex);
    Say("create allocation");
    Band = new JSPRITE(bandTex);
    Band->Pos = ZRM::fPOINT(100, 100);
    Band->SetHotSpot(0, 0);

    SpeedPoints = 0;
    ResetRegistr();

    Say("sound stop");
    QOR::StopSound(eBack1);
    std::printf("sound render %p\n", static_cast<void*>(eBack2));
    std::printf("%d\n", QOR::PlaySound(eBack2));
    Say("Piece con 2007");
}

PUZZLE_PIECES_SYSTEM::~PUZZLE_PIECES_SYSTEM()
{
    Say("~PUZZLE_PIECES_SYSTEM()");
    delete Picture;
    delete GridMask;
    delete LittleFrame;
    delete ScoreCounter;
    delete Pocket;
    delete BulletSprite;
    delete Band;
    delete Background;
    // The screen texture belongs to the renderer: the sprite lets go of it before it goes.
    if (Magnifier) Magnifier->SetTexture(0);
    delete Magnifier;
    delete ScorePanel;
    DeleteResolutionMessage();
    if (--g_boards == 0) {
        delete partHelp;
        partHelp = nullptr;
        delete partGlue;
        partGlue = nullptr;
        delete ePartBullet;
        ePartBullet = nullptr;
    }
    DeleteWinDialog();
    for (ZRM::STE* e : Effects) delete e;
    Effects.clear();
    Say("Win panel ok");
    QOR::PlaySound(eBack1);
    QOR::StopSound(eBack2);
    delete[] Outlines;
    Outlines = nullptr;
    Say("Points ok");
    DeletePieces();
    Say("Pisec ok");
    Say("~PUZZLE_PIECES_SYSTEM() OK!");
}

void PUZZLE_PIECES_SYSTEM::DeletePieces()
{
    for (PUZZLE_PIECES* p : ZOrder) delete p;
    ZOrder.clear();
    Grid.clear();
    BorderRing.clear();
    HeldPiece = nullptr;
    Held = 0;
    GroupsChanged();
}

void PUZZLE_PIECES_SYSTEM::Init(char const* image, int count, int height, PUZZLE_PLAYER_PROFILE* profile,
                                bool rotation, float distortion, int typeborder)
{
    Say("PIECE SYSTEM    Init");
    PackName = QOR::ifile.CurrentPack ? QOR::ifile.CurrentPack : "";
    ResultSaved = false;
    MinCount = count;
    Distortion = distortion;
    TypeBorder = typeborder;
    Rotation = rotation;
    Profile = profile;
    ImagePath = image ? image : "";
    std::printf("===================== %s\n", ImagePath.c_str());

    delete Picture;
    Picture = new JSPRITE(ImagePath.c_str(), 0);
    // The cut reads the picture's pixels: they stay as decoded from the file until then, not
    // given up at the first upload only to be read back from GL.
    if (qor) qor->TextureLockRead(Picture->GetTexture());
    const ZRM::iPOINT size = Picture->ImageSize;
    delete GridMask;
    GridMask = new JSPRITE(qor ? qor->TextureCreate(size.x, size.y) : 0u);

    const int h = height ? height : ScreenH();
    const int available = h - 2 * static_cast<int>(ScreenH() * 0.05);
    if (available < size.y && size.y > 0) {
        const float s = (available * 100.0f / size.y) / 100.0f;
        Picture->SetSize(s, s);
        GridMask->SetSize(s, s);
    }
    Picture->Pos = ZRM::fPOINT(static_cast<float>(ScreenW() / 2), static_cast<float>(h / 2));
    GridMask->Pos = Picture->Pos;

    SetPack(C_NAME_PACK_LEVEL, C_PAS_LEVEL);
    delete LittleFrame;
    LittleFrame = new FLUING_FRAME(Picture->TextureSize.x, Picture->TextureSize.y);
    ClearPack();
    // Off the score plate; that also keeps the size buttons clear of the pocket's button.
    LittleFrame->KeepBelow(ScorePanel->ImageSize.y, C_WHITE_SPLAIN_EXTRA / 2);
    LittleFrame->SetPos(50, 50);
    LittleFrame->SetSize(2);

    ResetRegistr();
    Say("PIECE SYSTEM    Init compleate");
}

void PUZZLE_PIECES_SYSTEM::SetOptions(int count, float distortion, bool rotation, int typeborder)
{
    MinCount = count;
    Distortion = distortion;
    Rotation = rotation;
    TypeBorder = typeborder;
}

int PUZZLE_PIECES_SYSTEM::Update(int, float)
{
    switch (State) {
    case BOARD_STATE_PICTURE:
    case BOARD_STATE_PREVIEW:
        State += 1;
        return BOARD_RESULT_NONE;
    case BOARD_STATE_CUT:
        Narezator();
        State = BOARD_STATE_PLAY;
        Reset(0);
        return BOARD_RESULT_NONE;
    case BOARD_STATE_PLAY:
        break;
    default:
        return BOARD_RESULT_NONE;
    }

    if (ResolutionMessage) {
        const int answer = UpdateResolutionMessage();
        if (answer == 0) return BOARD_RESULT_NONE;
        if (answer == 1) return BOARD_RESULT_NONE;
        if (answer == -1) return BOARD_RESULT_LEAVE;
    }
    // Group ids may have been written from outside (a loaded game) since the last frame.
    GroupsChanged();
    const float dt = Dt();
    PlayTime += dt;
    SinceLastJoin += dt;
    ScoreCounter->Update();
    Routin();
    UpdateEffects();
    if (Selecting) CheckTheSelection();

    if (FlashPiece == -2) {
        // The pocket closed by the win goes on sliding behind the dialog.
        Pocket->Slide();
        if (!WinDialog) {
            LevelWin();
            return BOARD_RESULT_WON;
        }
        if (UpdateWinDialog() == -1) return BOARD_RESULT_LEAVE;
    } else {
        const int pocket = Pocket->Update();
        if (pocket == 1) {
            PocketUsed = true;
            HelpOff();
            ResetAllocation();
            Selecting = false;
            return BOARD_RESULT_NONE;
        }
        if (pocket == -2) return BOARD_RESULT_NONE;
        const int code = PlayerActivity();
        if (code == BOARD_RESULT_POCKET_HELP || code == BOARD_RESULT_HINT_OFF ||
            code == BOARD_RESULT_LITTLE_FRAME_OFF || code == BOARD_RESULT_MAGNIFIER_OFF)
            return code;
    }
    return JoinsLeft == 1 ? BOARD_RESULT_COMPLETE : BOARD_RESULT_NONE;
}

void PUZZLE_PIECES_SYSTEM::Reset(int height)
{
    Say("Piece system reset ...");
    if (State <= BOARD_STATE_PREVIEW) {
        Say(" state<3 ");
        if (State == BOARD_STATE_NEW) return;
        const int h = height ? height : ScreenH();
        if (Picture) {
            const int available = h - 2 * static_cast<int>(ScreenH() * 0.05);
            const int imageH = Picture->ImageSize.y;
            if (available < imageH && imageH > 0) {
                const float s = (available * 100.0f / imageH) / 100.0f;
                Picture->SetSize(s, s);
                if (GridMask) GridMask->SetSize(s, s);
            }
            Picture->Pos = ZRM::fPOINT(static_cast<float>(ScreenW() / 2), static_cast<float>(h / 2));
            if (GridMask) GridMask->Pos = Picture->Pos;
        }
    } else if (State == BOARD_STATE_PLAY) {
        Say(" state=4 ");
        SetFrame();
        if (Magnifier && qor) Magnifier->SetTexture(qor->GetScreen());
        if (Background) {
            Background->SetSizePix(ClipRight - ClipLeft, ClipBottom - ClipTop);
            Background->Pos = ZRM::fPOINT(static_cast<float>(ScreenW() / 2), static_cast<float>(ScreenH() / 2));
            Background->CalculateHotSpot(QOR::JENUM::HOT_SPOT_CENTER);
            Background->StreckenTexelz();
        }
    }
    Say("Reset ok");
}

void PUZZLE_PIECES_SYSTEM::SetClip(int width, int height)
{
    ClipLeft = 50;
    ClipTop = 50;
    ClipRight = width - 50;
    ClipBottom = height - 50;
}

void PUZZLE_PIECES_SYSTEM::SetFrame()
{
    if (Picture) Picture->Pos = ZRM::fPOINT(static_cast<float>(Middle().x), static_cast<float>(Middle().y));
}

void PUZZLE_PIECES_SYSTEM::SetColored(uint32_t colour)
{
    if (Background) Background->SetColor(colour);
}

void PUZZLE_PIECES_SYSTEM::SetSmImg(char const* name) { SmallImagePath = name ? name : ""; }

} // namespace GAME
