// Mouse play of one frame: the little frame's own input, quarter turns with the right button,
// picking up, dragging and dropping pieces, groups and the selection, the rubber band, pocket
// drops and the hover glow; and the hit test that finds the topmost piece under a point.
#include <algorithm>
#include <cmath>

#include "GAME/board/board_local.h"
#include "GAME/board/fluing_frame.h"
#include "GAME/board/puzzle_pocket.h"
#include "GAME/records/profile_record.h"
#include "GAME/settings/shared_objects.h"
#include "ST/input/input.h"
#include "ST/pixel/pixel.h"

namespace GAME {

using namespace board;

namespace {

bool HintPiece(const PUZZLE_PIECES* p, ZRM::iPOINT a, ZRM::iPOINT b)
{
    return (p->Col == a.x && p->Row == a.y) || (p->Col == b.x && p->Row == b.y);
}

} // namespace

int PUZZLE_PIECES_SYSTEM::WhoIn(int x, int y)
{
    const bool pocketClosed = !Pocket || !Pocket->Open;
    for (size_t i = 0; i < ZOrder.size(); ++i) {
        PUZZLE_PIECES* p = ZOrder[i];
        if (!p || !p->Sprite) continue;
        if (BorderOnly && !p->Group && !p->Border) continue;
        if (p->InPocket && pocketClosed) continue;
        const int px = p->GetPosX(), py = p->GetPosY();
        // The texture's half diagonal bounds the outline in every turn: most pieces are
        // ruled out here, before the outline test.
        const float hx = p->Sprite->TextureSize.x / 2.0f, hy = p->Sprite->TextureSize.y / 2.0f;
        const float r = std::sqrt(hx * hx + hy * hy) + 1;
        if (std::abs(x - px) > r || std::abs(y - py) > r) continue;
        if (!GAMETOOLS::InsideObj(p->Outline, px, py, x, y)) continue;
        CurPiece = p;
        return static_cast<int>(i) + 1;
    }
    return 0;
}

int PUZZLE_PIECES_SYSTEM::PlayerActivity()
{
    if (!Input || !Pocket) return 0;
    float fx, fy;
    Input->GetMousePos(&fx, &fy);
    const int x = static_cast<int>(fx), y = static_cast<int>(fy);
    const bool overPocket = Pocket->MouseInPocket();

    // 1. The little frame takes the input while the cursor is on it.
    if (!overPocket && LittleFrameShown && LittleFrame && HeldIndex() < 0 && !Selecting) {
        const int code = LittleFrame->Update(0, 0);
        if (code >= 1 && code <= 3) {
            LittleFrame->SetSize(code);
            return 0;
        }
        if (code == 4) {
            int ox, oy;
            Input->GetMouseOffset(&ox, &oy);
            LittleFrame->Move(ox, oy);
            return 0;
        }
        if (code == 5) {
            bShowLitleFrame();
            return BOARD_RESULT_LITTLE_FRAME_OFF;
        }
        if (code != 0) return 0;
    }

    if (Input->Rkm() == 1 && !Selecting) return RightPress(fx, fy);
    const int l = Input->Lkm();
    if (l == 1) return LeftPress(fx, fy);
    if (l > 1) {
        const int held = HeldIndex();
        if (held >= 0) {
            PUZZLE_PIECES* p = ZOrder[held];
            if (p->Group)
                GlowNstr(p->Group);
            else
                p->Highlight = true;
            PieceMove(held, fx - DragX, fy - DragY);
            DragX = x;
            DragY = y;
            return 0;
        }
        BandEnd = ZRM::iPOINT(x, y);
        if (BandEnd.x != BandStart.x && BandEnd.y != BandStart.y && Band) {
            Band->Pos = ZRM::fPOINT(static_cast<float>(std::min(BandStart.x, BandEnd.x)),
                                    static_cast<float>(std::min(BandStart.y, BandEnd.y)));
            Band->SetSizePix(std::abs(BandEnd.x - BandStart.x), std::abs(BandEnd.y - BandStart.y));
        }
        return 0;
    }
    if (l == -1) return Release();

    if (MagnifierOn) return 0;
    OverPocket = overPocket;
    const int who = WhoIn(x, y);
    if (who) {
        PUZZLE_PIECES* p = ZOrder[who - 1];
        if (p->Group) {
            const bool frame = FrameLaid() && IsFrameGroup(p->Group);
            if (!frame && p->Group != PulseGroup && (!overPocket || p->InPocket)) GlowNstr(p->Group);
        } else if (!overPocket || (p->InPocket && Pocket->SlideDir == 0)) {
            p->Highlight = true;
        }
    }
    SetHeld(0);
    return 0;
}

int PUZZLE_PIECES_SYSTEM::RightPress(float fx, float fy)
{
    if (MagnifierOn) {
        MagnifierOn = false;
        SetHeld(0);
        return BOARD_RESULT_MAGNIFIER_OFF;
    }
    if (!Rotation) {
        Play(eElRotationWrong);
        return 0;
    }
    int index = HeldIndex();
    if (index < 0) {
        index = WhoIn(static_cast<int>(fx), static_cast<int>(fy)) - 1;
        if (index < 0) {
            if (HintActive) {
                HelpOff();
                return BOARD_RESULT_HINT_OFF;
            }
            return 0;
        }
    }
    PUZZLE_PIECES* p = ZOrder[index];
    if (p->InPocket && !Pocket->Open) {
        Play(eElRotationWrong);
        return 0;
    }
    if (p->Selected) {
        Play(eElRotation);
        for (PUZZLE_PIECES* q : ZOrder)
            if (q->Selected && !Turning(q)) q->ChangeRot(fx, fy);
    } else if (p->Group) {
        if (FrameLaid() && IsFrameGroup(p->Group)) {
            Play(eElRotationWrong);
            return 0;
        }
        Play(eElRotation);
        RotStr(p->Group, static_cast<int>(fx), static_cast<int>(fy));
    } else {
        if (!p->InPocket && OverPocket) {
            Play(eElRotationWrong);
            return 0;
        }
        if (!Turning(p)) {
            Play(eElRotation);
            p->ChangeRot(fx, fy);
        }
    }
    if (!HintPiece(p, HintA, HintB)) {
        HelpOff();
        return BOARD_RESULT_HINT_OFF;
    }
    return 0;
}

int PUZZLE_PIECES_SYSTEM::LeftPress(float fx, float fy)
{
    Selecting = false;
    if (MagnifierOn) {
        MagnifierOn = false;
        return BOARD_RESULT_MAGNIFIER_OFF;
    }
    OverPocket = Pocket->MouseInPocket();
    DragX = static_cast<int>(fx);
    DragY = static_cast<int>(fy);
    SetHeld(WhoIn(DragX, DragY));
    const int index = HeldIndex();
    auto band = [this] {
        SetHeld(0);
        SelectionStart();
        return 0;
    };
    if (index < 0) {
        if (!OverPocket || Pocket->Open) SelectionStart();
        return 0;
    }
    if (Profile && Profile->ShowHelp && HelpPageClosed) return BOARD_RESULT_POCKET_HELP;
    PUZZLE_PIECES* p = ZOrder[index];
    if (p->Locked || (p->InPocket && !Pocket->Open)) return band();
    if (p->Selected) {
        if (!p->InPocket && OverPocket) return band();
        SwapVstr();
        Play(eElPickUp);
        if (Pocket->Open) VK(true);
    } else if (p->Group) {
        if ((FrameLaid() && IsFrameGroup(p->Group)) || (!p->InPocket && OverPocket)) return band();
        GlowNstr(p->Group);
        SwapStrDown(p->Group, index, true);
        Play(eElPickUp);
    } else {
        if (!p->InPocket && OverPocket) return band();
        ZOrder.erase(ZOrder.begin() + index);
        ZOrder.push_front(p);
        p->LiftDir = 1;
        p->Highlight = true;
        if (Pocket->Open) p->InPocket = 1;
        Play(eElPickUp);
        HeldIndex();
        if (HintActive && !HintPiece(p, HintA, HintB)) {
            HelpOff();
            return BOARD_RESULT_HINT_OFF;
        }
        if (!p->Selected) ResetAllocation();
    }
    // The piece pressed is the piece held, wherever the raise put it.
    HeldIndex();
    return 0;
}

int PUZZLE_PIECES_SYSTEM::Release()
{
    auto clearBand = [this] {
        if (Band) {
            Band->Pos = ZRM::fPOINT(0, 0);
            Band->SetSizePix(0, 0);
        }
        BandStart = BandEnd = ZRM::iPOINT(0, 0);
        Selecting = false;
    };
    if (Selecting) {
        clearBand();
        CheckCountAllocation();
        return 0;
    }
    int index = HeldIndex();
    if (index < 0) return 0;
    Play(eElPut);
    clearBand();
    const bool overPocket = Pocket->MouseInPocket();
    const bool collected = Profile && Profile->FastCollector && !overPocket && TestFastCollector(index);
    PUZZLE_PIECES* p = ZOrder[index];
    if (p->Selected) {
        ChangeShadowVstr(-1);
        if (overPocket) {
            VK(true);
            HelpOff();
            ResetAllocation();
            SetHeld(0);
            return BOARD_RESULT_HINT_OFF;
        }
        VK(false);
        if (collected) {
            // The part snapped onto its place is locked there: it leaves the selection and
            // joins as a part dropped alone does.
            if (p->Group) {
                for (PUZZLE_PIECES* q : GroupMembers(p->Group)) q->Selected = false;
                GlueNstr(HeldIndex());
            } else {
                p->Selected = false;
                bool joined = false;
                while (Banzai(HeldIndex())) joined = true;
                if (joined) {
                    CheckCountAllocation();
                    SetHeld(0);
                    HelpOff();
                    return BOARD_RESULT_HINT_OFF;
                }
            }
            CheckCountAllocation();
        }
    } else if (p->Group) {
        if (FrameLaid() && IsFrameGroup(p->Group)) {
            SetHeld(0);
            return 0;
        }
        LoweringGroup = p->Group;
        SwapStrDown(p->Group, index, true);
        ChangeShadow(-1, p->Group, false);
        GlueNstr(HeldIndex());
        if (!ZOrder.empty()) GlowNstr(ZOrder[0]->Group);
    } else {
        p->InPocket = 0;
        p->LiftDir = -1;
        p->Highlight = true;
        bool joined = false;
        while (Banzai(HeldIndex())) joined = true;
        if (joined) {
            SetHeld(0);
            HelpOff();
            return BOARD_RESULT_HINT_OFF;
        }
        if (overPocket) {
            HelpOff();
            p->InPocket = 1;
            if (!Pocket->Open) {
                const int cw = Grid.empty() ? 0 : Grid[0]->CellSize.x;
                const int px = RandIn(0, Pocket->Width - cw, 0, Pocket->Width);
                const int py = RandIn(0, Pocket->Height - cw, 0, Pocket->Height);
                p->SetPos(px, py);
            }
            SetHeld(0);
            return BOARD_RESULT_HINT_OFF;
        }
    }
    if (collected) SwapDown(HeldIndex());
    SetHeld(0);
    return 0;
}

void PUZZLE_PIECES_SYSTEM::SelectionStart()
{
    if (Band) {
        Band->Pos = ZRM::fPOINT(0, 0);
        Band->SetSizePix(0, 0);
    }
    BandStart = BandEnd = ZRM::iPOINT(0, 0);
    ResetAllocation();
    SetHeld(0);
    Selecting = true;
    if (Input) BandStart = BandEnd = ZRM::iPOINT(Input->GetMouseX(), Input->GetMouseY());
    if (Band) Band->Pos = ZRM::fPOINT(static_cast<float>(BandStart.x), static_cast<float>(BandStart.y));
}

void PUZZLE_PIECES_SYSTEM::CheckTheSelection()
{
    const bool laid = FrameLaid();
    const bool pocketOpen = Pocket && Pocket->Open;
    for (int i = 0; i < static_cast<int>(ZOrder.size()); ++i) {
        PUZZLE_PIECES* p = ZOrder[i];
        if (laid && IsFrameGroup(p->Group)) continue;
        if (!p->PieceInFrame(BandStart.x, BandStart.y, BandEnd.x, BandEnd.y)) {
            p->Selected = false;
            continue;
        }
        if ((p->InPocket && !pocketOpen) || p->Locked) continue;
        // A band started over the pocket takes pocket pieces only, any other band board pieces.
        if (OverPocket != (p->InPocket != 0)) continue;
        if (p->Group) {
            i = VidelStr(i) - 1;
            continue;
        }
        p->Selected = true;
    }
}

void PUZZLE_PIECES_SYSTEM::ResetAllocation()
{
    for (PUZZLE_PIECES* p : ZOrder) p->Selected = false;
}

void PUZZLE_PIECES_SYSTEM::CheckCountAllocation()
{
    int parts = 0, group = -1;
    for (const PUZZLE_PIECES* p : Grid) {
        if (!p->Selected) continue;
        if (!p->Group)
            ++parts;
        else if (p->Group != group) {
            // Pieces of one group are counted once; a group seen before is a repeat.
            bool seen = false;
            for (const PUZZLE_PIECES* q : Grid) {
                if (q == p) break;
                if (q->Selected && q->Group == p->Group) {
                    seen = true;
                    break;
                }
            }
            if (!seen) ++parts;
            group = p->Group;
        }
        if (parts > 1) return;
    }
    ResetAllocation();
}

} // namespace GAME
