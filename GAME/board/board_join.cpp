// Joining: the snap tests of a dropped piece against every other piece, the alignment, the
// merge of the two parts into a new group, and the counters, sound and points of each join.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "GAME/board/board_local.h"
#include "GAME/board/puzzle_pocket.h"
#include "GAME/board/puzzle_score.h"
#include "GAME/settings/shared_objects.h"
#include "ST/particle/particle.h"

namespace GAME {

using namespace board;

namespace {

void (*g_borderLaid)() = nullptr;

// Snap tolerance across the common line, in pixels.
constexpr int kSnap = 9;

int X(const PUZZLE_PIECES* p) { return p->GetPosX(); }
int Y(const PUZZLE_PIECES* p) { return p->GetPosY(); }

bool Radius(const PUZZLE_PIECES* a, const PUZZLE_PIECES* b)
{
    const double dx = X(b) - X(a), dy = Y(b) - Y(a);
    const int d = static_cast<int>(std::sqrt(dx * dx + dy * dy));
    return std::abs(d - b->CellSize.y) <= kSnap || std::abs(d - b->CellSize.x) <= kSnap;
}

int Two(const PUZZLE_PIECES* a, const PUZZLE_PIECES* b)
{
    if (a->Quarter != b->Quarter) return 0;
    if (a->Group && a->Group == b->Group) return 0;
    if (a->Alpha != 1.0f || b->Alpha != 1.0f) return 0;
    if (a->Row == b->Row && std::abs(a->Col - b->Col) == 1) return 1;
    if (a->Col == b->Col && std::abs(a->Row - b->Row) == 1) return 2;
    return 0;
}

// Grid directions: 0 up, 1 right, 2 down, 3 left.
bool GridNeighbour(const PUZZLE_PIECES* a, const PUZZLE_PIECES* b, int dir)
{
    switch (dir) {
    case 0: return a->Col == b->Col && a->Row == b->Row + 1;
    case 1: return a->Row == b->Row && b->Col == a->Col + 1;
    case 2: return a->Col == b->Col && b->Row == a->Row + 1;
    default: return a->Row == b->Row && a->Col == b->Col + 1;
    }
}

bool Glue(const PUZZLE_PIECES* a, const PUZZLE_PIECES* b)
{
    const int ax = X(a), ay = Y(a), bx = X(b), by = Y(b);
    // Screen directions 0 above, 1 right, 2 below, 3 left; a's quarter turns the grid
    // direction that must lie there by that many quarters clockwise.
    const bool on[4] = {by < ay && std::abs(ax - bx) <= kSnap, bx > ax && std::abs(ay - by) <= kSnap,
                        by > ay && std::abs(ax - bx) <= kSnap, bx < ax && std::abs(ay - by) <= kSnap};
    for (int s = 0; s < 4; ++s)
        if (on[s] && GridNeighbour(a, b, ((s - a->Quarter) % 4 + 4) % 4)) return true;
    return false;
}

// The step that puts a one extent from b along their common line: a vertical line when a lies
// less than acrossX from b's column, else a horizontal one when less than acrossY from its row.
bool StepBeside(const PUZZLE_PIECES* a, const PUZZLE_PIECES* b, float acrossX, float acrossY, float* mx, float* my)
{
    const float dx = static_cast<float>(X(b) - X(a)), dy = static_cast<float>(Y(b) - Y(a));
    if (std::abs(X(a) - X(b)) < acrossX) {
        *mx = dx;
        *my = Y(b) < Y(a) ? dy + ExtentY(a) : dy - ExtentY(a);
        return true;
    }
    if (std::abs(Y(a) - Y(b)) < acrossY) {
        *mx = X(b) < X(a) ? dx + ExtentX(a) : dx - ExtentX(a);
        *my = dy;
        return true;
    }
    return false;
}

} // namespace

bool PUZZLE_PIECES_SYSTEM::Banzai(int index)
{
    if (index < 0 || index >= static_cast<int>(ZOrder.size())) return false;
    // By identity: each join puts the new group on top and reorders ZOrder under the walk.
    PUZZLE_PIECES* a = ZOrder[index];
    const std::vector<PUZZLE_PIECES*> order(ZOrder.begin(), ZOrder.end());
    bool joined = false;
    for (int n = static_cast<int>(order.size()) - 1; n >= 0; --n) {
        PUZZLE_PIECES* b = order[n];
        if (b == a || !Radius(a, b)) continue;
        Say("Radius ok");
        if (!Two(a, b)) continue;
        Say("Test complete");
        if (!Glue(a, b)) continue;
        GlueTwo(IndexOf(a), IndexOf(b));
        Campai(IndexOf(a), IndexOf(b));
        joined = true;
    }
    if (!joined) Say("BANZAI NO NO NO ");
    return joined;
}

int PUZZLE_PIECES_SYSTEM::RadiusTest(int a, int b) { return Radius(ZOrder[a], ZOrder[b]) ? 1 : 0; }

int PUZZLE_PIECES_SYSTEM::TestTwo(int a, int b) { return Two(ZOrder[a], ZOrder[b]); }

int PUZZLE_PIECES_SYSTEM::GlueTest(int a, int b) { return Glue(ZOrder[a], ZOrder[b]) ? 1 : 0; }

void PUZZLE_PIECES_SYSTEM::GlueTwo(int a, int b)
{
    const PUZZLE_PIECES* pa = ZOrder[a];
    float mx, my;
    // Within the snap tolerance (whole pixels) of the common line.
    if (!StepBeside(pa, ZOrder[b], kSnap + 1, kSnap + 1, &mx, &my)) return;
    // A part locked on its place stays there: the other part comes to it.
    if (pa->Locked)
        PieceMove(b, -mx, -my);
    else
        PieceMove(a, mx, my);
}

void PUZZLE_PIECES_SYSTEM::GlueTwoRot(int ga, int gb)
{
    const PUZZLE_PIECES* pa = Grid[ga];
    const PUZZLE_PIECES* pb = Grid[gb];
    if (!Radius(pa, pb)) return;
    float mx, my;
    if (!StepBeside(pa, pb, ExtentY(pa) / 1.5f, ExtentX(pa) / 1.5f, &mx, &my)) return;
    if (pa->Locked)
        PieceMoveRot(gb, -mx, -my);
    else
        PieceMoveRot(ga, mx, my);
}

void PUZZLE_PIECES_SYSTEM::Campai(int a, int b)
{
    PUZZLE_PIECES* pa = ZOrder[a];
    PUZZLE_PIECES* pb = ZOrder[b];
    if (HeldTime < 2) QuickJoins += 1;
    const int points = CalculateRegistr(a, b);
    pa->InPocket = 0;
    pb->InPocket = 0;

    const int jx = (X(pa) + X(pb)) / 2, jy = (Y(pa) + Y(pb)) / 2;
    if (partGlue) partGlue->ZoneR = static_cast<int>(pa->CellSize.x / 1.5);
    const std::string text = "+" + std::to_string(points);
    eCreateGlue(jx, jy, text.c_str());

    const bool locked = pa->Locked || pb->Locked;
    LastGroup += 1;
    for (PUZZLE_PIECES* p : {pa, pb}) {
        if (p->Group)
            SetNewStrTo(p->Group, LastGroup);
        else
            p->Group = LastGroup;
    }
    GroupsChanged();
    // Joined to a part locked on its place, the whole group lies on its place.
    if (locked) DisablePieces(IndexOf(pa));

    pa->Lift = 0;
    SwapStrDown(LastGroup, 0, true);
    ChangeShadow(+1, LastGroup, true);
    ChangeShadow(-1, LastGroup, false);
    LoweringGroup = PulseGroup = LastGroup;
    HelpOff();
}

void PUZZLE_PIECES_SYSTEM::JoinFixedParts()
{
    const int n = static_cast<int>(Grid.size());
    if (Cols <= 0 || n < Cols * Rows || JoinsLeft <= 1) return;
    // Neither a locked part nor the laid frame can be picked up and dropped again, so no drop
    // would ever join two of them lying side by side on their places.
    auto fixed = [this](const PUZZLE_PIECES* p) { return p->Locked || (FrameLaid() && IsFrameGroup(p->Group)); };
    for (int i = 0; i < n; ++i) {
        PUZZLE_PIECES* p = Grid[i];
        if (!p->Locked || Turning(p)) continue;
        const int c = i % Cols, r = i / Cols;
        const int next[4] = {r > 0 ? i - Cols : -1, c + 1 < Cols ? i + 1 : -1, r + 1 < Rows ? i + Cols : -1,
                             c > 0 ? i - 1 : -1};
        for (int j : next) {
            if (j < 0) continue;
            const PUZZLE_PIECES* q = Grid[j];
            if (!fixed(q) || Turning(q) || (p->Group && q->Group == p->Group)) continue;
            if (!Radius(p, q) || !Two(p, q) || !Glue(p, q)) continue;
            // Not a quick join of the player's: nothing was picked up for it.
            const int32_t quick = QuickJoins;
            Campai(IndexOf(p), IndexOf(q));
            QuickJoins = quick;
            break;
        }
    }
}

int PUZZLE_PIECES_SYSTEM::CalculateRegistr(int a, int b)
{
    const PUZZLE_PIECES* pa = ZOrder[a];
    const PUZZLE_PIECES* pb = ZOrder[b];
    JoinsLeft -= 1;
    if (!pa->Group && !pb->Group) {
        PartSizeA = PartSizeB = 1;
        LoosePieces -= 2;
        if (pa->Border && pb->Border) BorderLeft -= 1;
    } else if (pa->Group && pb->Group) {
        CheckRegistr(pa->Group, pb->Group, false);
    } else if (pa->Group) {
        CheckRegistr(pa->Group, 0, pb->Border);
        PartSizeB = 1;
        LoosePieces -= 1;
    } else {
        CheckRegistr(0, pb->Group, pa->Border);
        PartSizeA = 1;
        LoosePieces -= 1;
    }
    JoinSize = PartSizeA + PartSizeB;

    if (BorderLeft <= 1) {
        const int frame = Grid.empty() ? 0 : Grid[0]->Group;
        if (FramePieces) {
            if (frame && pa->Group == frame)
                FramePieces += PartSizeB;
            else if (frame && pb->Group == frame)
                FramePieces += PartSizeA;
        } else {
            BorderOnly = false;
            if (g_borderLaid) g_borderLaid();
            FramePieces = JoinSize;
            if (JoinsLeft > 1 && WaveIndex == -1) WaveIndex = 0;
        }
    }
    JoinsMade += 1;

    if (SinceLastJoin > 0) {
        if (JoinSize > 10)
            Play(eConHi);
        else if (PartSizeA >= 2 && PartSizeB >= 2)
            Play(eConMi);
        else
            Play(eConLo);
    }
    const float f = SinceLastJoin == 0 ? 2.0f : 2.0f / SinceLastJoin;
    SpeedPoints = static_cast<int32_t>(SpeedPoints + f);
    const int points = static_cast<int>(f * JoinSize + 12);
    Score += points;
    if (JoinsLeft <= 1) {
        Score += Cols * Rows;
        if (FlashPiece == -1) {
            FlashPiece = 0;
            Play(eLevelWin);
        }
    }
    if (ScoreCounter) ScoreCounter->SetScore(Score);
    SinceLastJoin = 0;
    return points;
}

void PUZZLE_PIECES_SYSTEM::CheckRegistr(int groupA, int groupB, bool borderPiece)
{
    auto holds = [this](int group) {
        if (group == 0) return false;
        for (const PUZZLE_PIECES* p : GroupMembers(group))
            if (p->Border) return true;
        return false;
    };
    PartSizeA = static_cast<int32_t>(GroupMembers(groupA).size());
    PartSizeB = static_cast<int32_t>(GroupMembers(groupB).size());
    JoinSize = PartSizeA + PartSizeB;
    const bool holdsA = holds(groupA), holdsB = holds(groupB);
    if (holdsA && holdsB && !borderPiece) BorderLeft -= 1;
    if (borderPiece && (holdsA || holdsB)) BorderLeft -= 1;
}

void PUZZLE_PIECES_SYSTEM::ResetRegistr()
{
    LoosePieces = JoinsLeft = Cols * Rows;
    BorderLeft = 2 * (Cols + Rows - 2);
    FramePieces = JoinSize = PartSizeA = PartSizeB = SpeedPoints = QuickJoins = 0;
    PocketUsed = SortUsed = false;
    SinceLastJoin = PlayTime = 0;
    Hints = JoinsMade = Score = 0;
}

void SetBorderLaidCallback(void (*callback)())
{
    g_borderLaid = callback;
}

} // namespace GAME
