// The board of one puzzle (GAME::PUZZLE_PIECES_SYSTEM): the picture, its pieces in drawing and
// grid order, the play rectangle with its background, the score panel, the floating little
// frame, the pocket and the tools. The hub makes one board for the piece-count preview and one
// per game, calls Update and Render every frame and PostRender in the overlay pass.
// The board is split by aspect over board_local.h: construction, state machine and tools
// (board.cpp, board_tools.cpp), the cut (board_cut.cpp), mouse play (board_input.cpp), moves
// and drawing order (board_moves.cpp), joins and scoring (board_join.cpp), the per-frame work
// (board_routin.cpp), hint and sort (board_help.cpp), drawing (board_render.cpp), the saved
// game (board_save.cpp) and the win (board_win.cpp).
// Depends on the sprite, the renderer (global qor), the pixel tools, the cut geometry, the
// shell, the board widgets and the player record.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "ST/base/base.h"
#include "GAME/board/cut_geometry.h"
#include "GAME/board/piece.h"
#include "GAME/records/catalogue.h"

class JSPRITE;
class PUZZLE_POCKET;
class PUZZLE_MESSAGE_RESOLUTION;
namespace QOR {
class ST_INPUT;
}

namespace GAME {

class FLUING_FRAME;
class PUZZLE_SCORE;
class JDIALOGWIN;
struct PUZZLE_PLAYER_PROFILE;

// The board's state: what its Update and Render do.
enum BOARD_STATE {
    BOARD_STATE_NEW = 0,
    BOARD_STATE_PICTURE = 1,
    BOARD_STATE_PREVIEW = 2,
    BOARD_STATE_CUT = 3,
    BOARD_STATE_PLAY = 4,
};

// What the board's Update reports to the hub.
enum BOARD_RESULT {
    BOARD_RESULT_NONE = 0,
    BOARD_RESULT_COMPLETE = 1,
    BOARD_RESULT_WON = 54,
    BOARD_RESULT_LEAVE = -8,
    BOARD_RESULT_POCKET_HELP = 126,
    BOARD_RESULT_HINT_OFF = 1004,
    BOARD_RESULT_LITTLE_FRAME_OFF = 1005,
    BOARD_RESULT_MAGNIFIER_OFF = 1007,
};

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"

// final: deleted through its own type, its destructor is not virtual.
class PUZZLE_PIECES_SYSTEM final : public ZRM::ST {
public:
    int32_t MinCount;      // pieces along the shorter side of the picture
    float Distortion;      // grid-node jitter 0..1
    bool Rotation;         // pieces may be turned
    int32_t TypeBorder;
    PUZZLE_PIECES* CurPiece;     // scratch: the piece the operation in progress looks at
    PUZZLE_PIECES* OtherPiece;   // scratch: its partner in two-piece tests
    FLUING_FRAME* LittleFrame;   // owned, made by Init
    PUZZLE_SCORE* ScoreCounter;  // owned
    PUZZLE_POCKET* Pocket;       // owned
    PUZZLE_PLAYER_PROFILE* Profile;   // borrowed, set by Init
    JDIALOGWIN* WinDialog;       // owned; made by the win, null before
    std::deque<PUZZLE_PIECES*> ZOrder;        // drawing order, index 0 on top; owns the pieces
    std::deque<PUZZLE_PIECES*>::iterator Scratch;
    std::vector<PUZZLE_PIECES*> Grid;         // row * Cols + column; borrowed from ZOrder
    std::vector<PUZZLE_PIECES*> BorderRing;   // border pieces clockwise from the top-left
    std::vector<ZRM::STE*> Effects;           // running effects, owned
    JSPRITE* Picture;      // the whole picture, owned
    JSPRITE* Background;   // play-screen background, owned
    JSPRITE* GridMask;     // cut-grid mask of the picture's size, owned
    JSPRITE* Band;         // the rubber band, owned
    JSPRITE* Magnifier;    // owned; its texture is the renderer's screen texture (borrowed)
    JSPRITE* BulletSprite; // head of the score bullet, owned
    JSPRITE* ScorePanel;   // owned
    int32_t ClipLeft, ClipTop, ClipRight, ClipBottom;   // play rectangle
    ZRM::iPOINT* Outlines;   // Cols * Rows * 24 outline points, owned (array)
    ZRM::iPOINT HintA;       // column, row of the first piece of the last hint
    ZRM::iPOINT HintB;
    ZRM::iPOINT BandStart;
    ZRM::iPOINT BandEnd;
    PUZZLE_MESSAGE_RESOLUTION* ResolutionMessage;   // video-mode question of a loaded game, owned
    int32_t Cols, Rows;
    int32_t LoweringGroup;   // group being lowered after a drop or join; -1 none
    int32_t PulseGroup;      // group glowing after a join; -1 none
    int32_t WaveIndex;       // BorderRing index of the wave piece; -1 idle, -2 done
    int32_t FlashPiece;      // grid index flashing at the win; -1 before, -2 when over
    bool Selecting;
    bool HintActive;
    bool OverPocket;
    float SparkleTime;
    float PulseTime;
    float WaveTime;
    float WaveStep;          // seconds per piece of the border wave
    int32_t FlashesLeft;     // win flashes still to show
    float FlashTime;
    float HeldTime;
    QOR::ST_INPUT* Input;
    std::string ImagePath;
    std::string SmallImagePath;
    std::string SavePath;
    std::string PackName;
    int32_t State;           // BOARD_STATE
    int32_t Held;            // held piece as 1-based ZOrder index; 0 none
    int32_t DragX, DragY;
    int32_t LastGroup;
    bool MagnifierOn;
    bool BorderOnly;
    bool GhostShown;
    bool LittleFrameShown;
    bool ResultSaved;
    bool HelpPageClosed;
    // Statistics of one game.
    float SinceLastJoin;
    float PlayTime;
    int32_t JoinSize;
    int32_t PartSizeA;
    int32_t PartSizeB;
    int32_t LoosePieces;
    int32_t BorderLeft;      // border joins missing; 1 = frame laid; 2 while it is moved
    int32_t JoinsLeft;       // 1 = puzzle complete
    int32_t Hints;
    int32_t JoinsMade;
    int32_t Score;
    int32_t SpeedPoints;
    bool PocketUsed;
    bool SortUsed;
    int32_t FramePieces;
    bool FirstCompletion;
    int32_t QuickJoins;

    PUZZLE_PIECES_SYSTEM();
    ~PUZZLE_PIECES_SYSTEM();
    PUZZLE_PIECES_SYSTEM(const PUZZLE_PIECES_SYSTEM&) = delete;
    PUZZLE_PIECES_SYSTEM& operator=(const PUZZLE_PIECES_SYSTEM&) = delete;

    // ---- the board (board.cpp) ----
    void Init(char const* image, int count, int height, PUZZLE_PLAYER_PROFILE* profile, bool rotation,
              float distortion, int typeborder);
    void SetOptions(int count, float distortion, bool rotation, int typeborder);
    int Update(int, float) override;
    int Render(int) override;
    virtual int Message(int) { return 0; }
    void PostRender();
    void Reset(int height);
    void Exit() {}
    void SetClip(int width, int height);
    void SetFrame();
    void SetColored(uint32_t colour);
    void SetSmImg(char const* name);

    // ---- tools (board_tools.cpp) ----
    bool bShowFrame();
    bool SetMagnifer();
    bool bShowLitleFrame();
    bool SetBorder();
    void UpdateEffects();
    void RenderEffects();
    void eAdd(ZRM::STE* effect);
    ZRM::STE* eCreateExpense(char const* text, int x, int y);
    ZRM::STE* eCreateBulletPartic(int x, int y);
    void eCreateGlue(int x, int y, char const* text);

    // ---- the cut (board_cut.cpp) ----
    // Seeds the game's random generator with 0 first, so the same picture and options always
    // give the same cut. Returns 0.
    int32_t Narezator();
    // Computes Cols, Rows and the nodes, draws every inner edge into the texture (0: the mask,
    // first filled with 0x00FFFFFF and, with thick 1, widened) and rebuilds Outlines.
    void DrawGrid(uint32_t colour, int thick, uint32_t texture);
    uint32_t CutGrid(int x, int y, uint32_t source, ZRM::iPOINT size, ZRM::iPOINT cell, int col, int row);
    void ChangeCoordFromVector(int x1, int y1, int x2, int y2, ZRM::iPOINT* p, bool flip);
    void InitPuzzleEar(ZRM::iPOINT* p);
    void DrawGrid3px(uint32_t key);
    void DrawBeauty(uint32_t texture, ZRM::iPOINT size);
    void SmoothAlpha(uint32_t texture);
    int GetPowerPixel(uint32_t* pixels, ZRM::iPOINT size, int y, int x, unsigned char alpha);
    uint32_t GetAnyPix(uint32_t* pixels, ZRM::iPOINT size, int y, int x);

    // ---- mouse play (board_input.cpp) ----
    int PlayerActivity();
    int RightPress(float x, float y);
    int LeftPress(float x, float y);
    int Release();
    int WhoIn(int x, int y);
    void SelectionStart();
    void CheckTheSelection();
    void ResetAllocation();
    void CheckCountAllocation();

    // ---- moves, drawing order and marks (board_moves.cpp) ----
    void PieceMove(int index, float dx, float dy);
    void MoveStr(int group, float dx, float dy);
    void MoveStr(int group, int dx, int dy) { MoveStr(group, static_cast<float>(dx), static_cast<float>(dy)); }
    void MoveVstr(float dx, float dy);
    void PieceMoveRot(int gridIndex, float dx, float dy);
    void RotStr(int group, int x, int y);
    void SwapStrDown(int group, int index, bool raise);
    void SwapStrUp(int group, bool lower);
    void SwapDown(int index);
    void SwapVstr();
    void PlacementPuzzle();
    void ChangeShadow(int direction, int group, bool setLift);
    void ChangeShadowVstr(int direction);
    void GlowNstr(int group);
    void DisablePieces(int index);
    void SetNewStrTo(int group, int newGroup);
    int VidelStr(int index);
    void VK(bool into);
    void VKoffNSTR(int group);
    void GlueNstr(int index);

    // ---- joins and scoring (board_join.cpp) ----
    bool Banzai(int index);
    int RadiusTest(int a, int b);
    int TestTwo(int a, int b);
    int GlueTest(int a, int b);
    void GlueTwo(int a, int b);
    void GlueTwoRot(int ga, int gb);
    void Campai(int a, int b);
    int CalculateRegistr(int a, int b);
    void CheckRegistr(int groupA, int groupB, bool borderPiece);
    void ResetRegistr();
    // Joins locked parts to the grid neighbours beside them that can no longer move either
    // (other locked parts, the laid frame); the board's per-frame work calls it.
    void JoinFixedParts();

    // ---- per-frame work (board_routin.cpp) ----
    void Routin();
    void Debug();
    void BorderToCenter();
    void CompleteVectorBorder();

    // ---- hint, sort, fast collector (board_help.cpp) ----
    bool Help();
    void HelpOff();
    void Sort();
    bool TestFastCollector(int index);

    // ---- drawing (board_render.cpp) ----
    void RenderFrame();
    void RenderGrid();
    void RenderPieces();
    void RenderRaised();
    void RenderLitleFrame();
    int DrawPieceShadowNstr(int index);

    // ---- the win (board_win.cpp) ----
    // Trophy levels, result record, win dialog, saved game deleted; runs once when the
    // flashes are over.
    void LevelWin();
    // The win dialog's frame once it exists: -1 when it was closed with cancel.
    int UpdateWinDialog();
    void RenderWinDialog();
    void DeleteWinDialog();

    // ---- the saved game (board_save.cpp) ----
    // Writes the game into folder (ending in a separator): the file it was loaded from or last
    // saved to, else the first free number. 0 when written, 1 when not (the old file is kept).
    int SavePuzzleState(char const* folder, int resolution);
    // Builds the saved game on a new board and leaves it in play. 0 on success; a negative
    // SAVE_RESULT when the file is refused (a console line says why; nothing is started).
    int LoadPuzzleState(char const* path, PUZZLE_PLAYER_PROFILE* profile, int resolution);
    // True when LoadPuzzleState would take the file: its own checks, the catalogue's (the
    // categories of pzls.xml) and the fit of its pieces to the cut of its picture, whose size
    // is read without loading it. A console line says why a file would be refused.
    static bool SaveLoads(char const* path, const std::vector<CATALOGUE_CATEGORY>& catalogue);
    // The video-mode question of a loaded game: 0 still open, 1 OK, -1 cancel; frees it when
    // answered.
    int UpdateResolutionMessage();
    void RenderResolutionMessage();
    void DeleteResolutionMessage();

private:
    // Draws the grid into locked pixels of the given size and rebuilds Outlines.
    CUT_LAYOUT DrawGridInto(uint32_t colour, uint32_t* pixels, ZRM::iPOINT size, std::vector<ZRM::iPOINT>* nodes);
    // Makes GridMask a texture of exactly the picture's size.
    void FitMaskToPicture(ZRM::iPOINT size);
    void DeletePieces();

public:
    // ---- bookkeeping that keeps per-frame work flat with the piece count ----
    // The held piece itself: Held follows it through every reorder of ZOrder.
    PUZZLE_PIECES* HeldPiece;
    // Pieces of each group id, rebuilt from ZOrder when stale.
    std::vector<std::vector<PUZZLE_PIECES*>> GroupIndex;
    bool GroupIndexStale;
    // Marks the group index stale; whoever changes group ids outside the board calls it.
    void GroupsChanged() { GroupIndexStale = true; }
    const std::vector<PUZZLE_PIECES*>& GroupMembers(int group);
    // Held as a ZOrder index (0-based) of HeldPiece, -1 when none; also mends Held.
    int HeldIndex();
    void SetHeld(int oneBased);
    int IndexOf(const PUZZLE_PIECES* p) const;
    bool IsFrameGroup(int group) const;
    bool FrameLaid() const { return BorderLeft == 1; }
};

#pragma GCC diagnostic pop

// Threads that build piece textures during a cut; 0 (the default) means one per hardware thread.
void SetCutThreads(int threads);

// What the board calls when a join completes the frame: the hub hands it the release of the
// tool bar's border button. Null (the default) calls nothing.
void SetBorderLaidCallback(void (*callback)());

} // namespace GAME
