// Moves of pieces, groups and the selection, the order of ZOrder (raise, lower, push below the
// loose pieces), the per-piece marks (lift, glow, lock, group id, pocket) and the bookkeeping
// that keeps them cheap: the pieces of each group and the held piece by identity.
#include <algorithm>
#include <cstdio>

#include "GAME/board/board_local.h"
#include "GAME/board/puzzle_pocket.h"

namespace GAME {

using namespace board;

namespace {

const std::vector<PUZZLE_PIECES*> kNoPieces;

// Moves the pieces that pick() accepts to the front (or the back) of the order, keeping the
// relative order of both parts; at the back they stop `keepBelow` places above the end.
template <class PICK>
void Regroup(std::deque<PUZZLE_PIECES*>& order, PICK pick, bool front, size_t keepBelow = 0)
{
    std::vector<PUZZLE_PIECES*> taken, rest;
    taken.reserve(order.size());
    rest.reserve(order.size());
    for (PUZZLE_PIECES* p : order) (pick(p) ? taken : rest).push_back(p);
    if (taken.empty()) return;
    const size_t at = front ? 0 : rest.size() - std::min(keepBelow, rest.size());
    order.clear();
    order.insert(order.end(), rest.begin(), rest.begin() + at);
    order.insert(order.end(), taken.begin(), taken.end());
    order.insert(order.end(), rest.begin() + at, rest.end());
}

} // namespace

const std::vector<PUZZLE_PIECES*>& PUZZLE_PIECES_SYSTEM::GroupMembers(int group)
{
    if (GroupIndexStale) {
        for (auto& members : GroupIndex) members.clear();
        for (PUZZLE_PIECES* p : ZOrder) {
            if (!p || p->Group < 0) continue;
            if (static_cast<size_t>(p->Group) >= GroupIndex.size()) GroupIndex.resize(p->Group + 1);
            GroupIndex[p->Group].push_back(p);
        }
        GroupIndexStale = false;
    }
    if (group < 0 || static_cast<size_t>(group) >= GroupIndex.size()) return kNoPieces;
    return GroupIndex[group];
}

int PUZZLE_PIECES_SYSTEM::IndexOf(const PUZZLE_PIECES* p) const
{
    if (!p) return -1;
    for (size_t i = 0; i < ZOrder.size(); ++i)
        if (ZOrder[i] == p) return static_cast<int>(i);
    return -1;
}

void PUZZLE_PIECES_SYSTEM::SetHeld(int oneBased)
{
    Held = oneBased;
    HeldPiece = (oneBased > 0 && oneBased <= static_cast<int>(ZOrder.size())) ? ZOrder[oneBased - 1] : nullptr;
}

int PUZZLE_PIECES_SYSTEM::HeldIndex()
{
    if (!HeldPiece) {
        Held = 0;
        return -1;
    }
    // NOTE: a join or a lowering group may have reordered ZOrder since the press; the held
    // piece is found again rather than whatever now sits at the old place.
    if (Held < 1 || Held > static_cast<int>(ZOrder.size()) || ZOrder[Held - 1] != HeldPiece)
        Held = IndexOf(HeldPiece) + 1;
    if (Held == 0) HeldPiece = nullptr;
    return Held - 1;
}

bool PUZZLE_PIECES_SYSTEM::IsFrameGroup(int group) const
{
    return group != 0 && !Grid.empty() && Grid[0]->Group == group;
}

void PUZZLE_PIECES_SYSTEM::PieceMove(int index, float dx, float dy)
{
    if (index < 0 || index >= static_cast<int>(ZOrder.size())) return;
    PUZZLE_PIECES* p = ZOrder[index];
    if (p->Selected)
        MoveVstr(dx, dy);
    else if (p->Group)
        MoveStr(p->Group, dx, dy);
    else if (!p->Locked)
        p->Move(dx, dy);
}

// NOTE: a locked piece lies on its place in the picture and never moves again; a join with a
// locked part locks the whole new group, so groups never tear here.
void PUZZLE_PIECES_SYSTEM::MoveStr(int group, float dx, float dy)
{
    if (group == 0 || (FrameLaid() && IsFrameGroup(group))) return;
    for (PUZZLE_PIECES* p : GroupMembers(group))
        if (!p->Locked) p->Move(dx, dy);
}

void PUZZLE_PIECES_SYSTEM::MoveVstr(float dx, float dy)
{
    const bool laid = FrameLaid();
    const int frame = Grid.empty() ? 0 : Grid[0]->Group;
    for (PUZZLE_PIECES* p : ZOrder) {
        if (!p->Selected || p->Locked || (laid && frame && p->Group == frame)) continue;
        float mx = dx, my = dy;
        // A resting loose piece of the selection does not leave the play rectangle.
        if (p->Group == 0 && p->Lift == 0 && !Turning(p)) {
            const float g = p->CellSize.x / 2.0f, x = p->Sprite->Pos.x, y = p->Sprite->Pos.y;
            if ((mx > 0 && x + mx > ClipRight - g) || (mx < 0 && x + mx < ClipLeft + g)) mx = 0;
            if ((my > 0 && y + my > ClipBottom - g) || (my < 0 && y + my < ClipTop + g)) my = 0;
        }
        p->Move(mx, my);
    }
}

void PUZZLE_PIECES_SYSTEM::PieceMoveRot(int gridIndex, float dx, float dy)
{
    if (gridIndex >= 0 && gridIndex < static_cast<int>(Grid.size()) && !Grid[gridIndex]->Locked)
        Grid[gridIndex]->Move(dx, dy);
}

void PUZZLE_PIECES_SYSTEM::RotStr(int group, int x, int y)
{
    for (PUZZLE_PIECES* p : GroupMembers(group))
        if (!Turning(p)) p->ChangeRot(static_cast<float>(x), static_cast<float>(y));
}

void PUZZLE_PIECES_SYSTEM::SwapStrDown(int group, int, bool raise)
{
    if (group == 0) return;
    Regroup(ZOrder, [group](PUZZLE_PIECES* p) { return p->Group == group; }, true);
    for (PUZZLE_PIECES* p : GroupMembers(group)) {
        if (raise)
            p->LiftDir = 1;
        else
            p->Lift = 0;
    }
    HeldIndex();
}

void PUZZLE_PIECES_SYSTEM::SwapStrUp(int group, bool lower)
{
    if (group == 0) return;
    const bool aboveFrame = BorderLeft <= 1 && JoinsLeft > 1 && !IsFrameGroup(group);
    Regroup(ZOrder, [group](PUZZLE_PIECES* p) { return p->Group == group; }, false,
            aboveFrame ? static_cast<size_t>(std::max(FramePieces, 0)) : 0);
    if (lower)
        for (PUZZLE_PIECES* p : GroupMembers(group)) p->LiftDir = -1;
    HeldIndex();
}

void PUZZLE_PIECES_SYSTEM::SwapDown(int index)
{
    const int n = static_cast<int>(ZOrder.size());
    if (index < 0 || index >= n || ZOrder[index]->Group) return;
    PUZZLE_PIECES* piece = ZOrder[index];
    int t = n - 1;
    if (BorderLeft <= 1 && JoinsLeft > 1) t -= std::max(FramePieces, 0);
    while (t > index && ZOrder[t]->Group) {
        --t;
        std::printf("k= %d\n", t);
    }
    if (t > index) {
        ZOrder.erase(ZOrder.begin() + index);
        ZOrder.insert(ZOrder.begin() + t, piece);
    }
    piece->LiftDir = -1;
    HeldIndex();
}

void PUZZLE_PIECES_SYSTEM::SwapVstr()
{
    Regroup(ZOrder, [](PUZZLE_PIECES* p) { return p->Selected; }, true);
    for (PUZZLE_PIECES* p : ZOrder)
        if (p->Selected) p->LiftDir = 1;
    HeldIndex();
}

void PUZZLE_PIECES_SYSTEM::PlacementPuzzle()
{
    GroupsChanged();
    std::vector<int> groups;
    for (PUZZLE_PIECES* p : ZOrder)
        if (p->Group && std::find(groups.begin(), groups.end(), p->Group) == groups.end()) groups.push_back(p->Group);
    for (int g : groups) {
        SwapStrUp(g, true);
        ChangeShadow(-1, g, false);
    }
}

void PUZZLE_PIECES_SYSTEM::ChangeShadow(int direction, int group, bool setLift)
{
    for (PUZZLE_PIECES* p : GroupMembers(group)) {
        p->LiftDir = direction < 0 ? -1 : 1;
        if (setLift) p->Lift = direction < 0 ? 0.0f : 1.0f;
    }
}

void PUZZLE_PIECES_SYSTEM::ChangeShadowVstr(int direction)
{
    for (PUZZLE_PIECES* p : ZOrder)
        if (p->Selected) p->LiftDir = direction;
}

void PUZZLE_PIECES_SYSTEM::GlowNstr(int group)
{
    if (group == 0) return;
    for (PUZZLE_PIECES* p : GroupMembers(group)) p->Highlight = true;
}

void PUZZLE_PIECES_SYSTEM::DisablePieces(int index)
{
    if (index < 0 || index >= static_cast<int>(ZOrder.size())) return;
    PUZZLE_PIECES* p = ZOrder[index];
    if (!p->Group) {
        p->Locked = true;
        return;
    }
    for (PUZZLE_PIECES* q : GroupMembers(p->Group)) q->Locked = true;
}

void PUZZLE_PIECES_SYSTEM::SetNewStrTo(int group, int newGroup)
{
    if (group == 0) return;
    std::vector<PUZZLE_PIECES*> members = GroupMembers(group);
    for (PUZZLE_PIECES* p : members) p->Group = newGroup;
    GroupsChanged();
}

int PUZZLE_PIECES_SYSTEM::VidelStr(int index)
{
    const int n = static_cast<int>(ZOrder.size());
    if (index < 0 || index >= n) return n;
    const int group = ZOrder[index]->Group;
    if (group)
        for (PUZZLE_PIECES* p : GroupMembers(group)) p->Selected = true;
    else
        ZOrder[index]->Selected = true;
    int i = index;
    while (i < n && ZOrder[i]->Group == group && (group || i == index)) ++i;
    return i;
}

void PUZZLE_PIECES_SYSTEM::VK(bool into)
{
    for (PUZZLE_PIECES* p : ZOrder) {
        if (!p->Selected || p->Group) continue;
        if (into && Pocket && !Pocket->Open) {
            const int cw = Grid.empty() ? 0 : Grid[0]->CellSize.x;
            const int x = RandIn(0, Pocket->Width - cw, 0, Pocket->Width);
            const int y = RandIn(0, Pocket->Height - cw, 0, Pocket->Height);
            p->SetPos(x, y);
        }
        p->InPocket = into ? 1 : 0;
    }
}

void PUZZLE_PIECES_SYSTEM::VKoffNSTR(int group)
{
    for (PUZZLE_PIECES* p : GroupMembers(group)) p->InPocket = 0;
}

void PUZZLE_PIECES_SYSTEM::GlueNstr(int index)
{
    if (index < 0 || index >= static_cast<int>(ZOrder.size())) return;
    const int group = ZOrder[index]->Group;
    // By identity: every join reorders ZOrder.
    std::vector<PUZZLE_PIECES*> run;
    for (PUZZLE_PIECES* p : ZOrder)
        if (p->Group == group) run.push_back(p);
    for (PUZZLE_PIECES* p : run) {
        if (p->Group != group) break;
        bool joined = false;
        while (Banzai(IndexOf(p))) joined = true;
        if (joined) break;
    }
}

} // namespace GAME
