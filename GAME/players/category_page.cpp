// The frame pages (grid, paging, drawing) and one category of the book built from the
// catalogue.
#include "GAME/players/category_page.h"

#include <algorithm>
#include <cstdio>

#include "GAME/settings/pack_bracket.h"
#include "GAME/settings/settings_globals.h"
#include "GAME/settings/shared_objects.h"
#include "ST/base/globals.h"
#include "ST/file/file.h"
#include "ST/font/font.h"
#include "ST/render/render.h"
#include "ST/sound/sound.h"
#include "ST/widget/button.h"

namespace GAME {

namespace {

void DrawPlate(JSPRITE* plate, FRAME* f, float dx, float dy)
{
    plate->SetSizePix(f->DrawnW() + COUNTPIXELFORFRAMEONBOOK, f->DrawnH() + COUNTPIXELFORFRAMEONBOOK);
    plate->CalculateHotSpot(QOR::JENUM::HOT_SPOT_CENTER);
    plate->Render(f->Pos.x + dx, f->Pos.y + dy, f->Angle);
}

} // namespace

PAGE_RECT FramesRect(int width, int height)
{
    return {static_cast<int>(width * BOOKOPTSIZEULX) + offsetfrompage, static_cast<int>(height * BOOKOPTSIZEULY) + 40,
            static_cast<int>(width * BOOKOPTSIZEDRX) - offsetfrompage, static_cast<int>(height * BOOKOPTSIZEDRY) - 40};
}

// ---- FRAME_PAGES -----------------------------------------------------------------------------

int FRAME_PAGES::EndOfPage() const
{
    return std::min(Count(), FirstOnPage() + kFramesPerPage);
}

FRAME* FRAME_PAGES::SelectedFrame()
{
    if (Frames.empty()) return nullptr;
    if (Selected < 0 || Selected >= Count()) Clamp();
    return Frames[static_cast<size_t>(Selected)];
}

void FRAME_PAGES::MakeButtons()
{
    GAME::SetPack(C_NAME_PACK_MENU, C_PAS_MENY);
    NextButton = new JBUTTONMAP4(chGUI_BUTTON_SAVE_RIGHT);
    PrevButton = new JBUTTONMAP4(chGUI_BUTTON_SAVE_LEFT);
    GAME::ClearPack();
}

void FRAME_PAGES::DeleteAll()
{
    for (FRAME* f : Frames) delete f;
    Frames.clear();
    Current = nullptr;
    delete NextButton;
    delete PrevButton;
    NextButton = PrevButton = nullptr;
}

void FRAME_PAGES::CheckButtons()
{
    if (!NextButton || !PrevButton) return;
    if (Count() >= kFramesPerPage) {
        PrevButton->Activate(Page > 0);
        NextButton->Activate(Page < (Count() - 1) / kFramesPerPage);
    } else {
        PrevButton->Activate(false);
        NextButton->Activate(false);
    }
}

void FRAME_PAGES::PlaceFrames(int left, int top, int right, int bottom)
{
    std::printf("Saves reset...\n");
    const int cellW = (right - left) / 4, rowH = (bottom - top) / 2;
    for (size_t i = 0; i < Frames.size(); ++i) {
        FRAME* f = Frames[i];
        const int s = static_cast<int>(i % kFramesPerPage) + 1;
        const float wobble = (s % 2 ? 0.1f : -0.1f) * cellW;
        const int col = s <= 4 ? s : s - 4;
        f->Pos.x = left + cellW * col - cellW / 2 + wobble;
        // The two rows are pulled a tenth of a row towards each other.
        if (s <= 4) f->Pos.y = top + rowH - rowH / 2 + 0.1f * rowH + C_COUNTPIXELFORFRAMESOFFSET;
        else f->Pos.y = top + 2 * rowH - rowH / 2 - 0.1f * rowH + C_COUNTPIXELFORFRAMESOFFSET;
        const float L = cellW * SIZEOFFRAMESINBOOKPSNT;
        const int w = f->ImageSize.x > 0 ? f->ImageSize.x : 1, h = f->ImageSize.y > 0 ? f->ImageSize.y : 1;
        if (w > h) f->SetSizePix(static_cast<int>(L), static_cast<int>(h * L / w));
        else f->SetSizePix(static_cast<int>(w * L / h), static_cast<int>(L));
        f->CalculateHotSpot(QOR::JENUM::HOT_SPOT_CENTER);
        f->HitW = static_cast<int>(f->HitW * C_FRAMES_EXTRA_BOUNDBOX);
        f->HitH = static_cast<int>(f->HitH * C_FRAMES_EXTRA_BOUNDBOX);
    }
}

bool FRAME_PAGES::TurnPages()
{
    bool turned = false;
    // NOTE: a disabled button still reports its click; only an enabled one turns the page.
    if (NextButton && NextButton->Update(0, 0) == 1 && NextButton->Active) {
        ++Page;
        Selected = FirstOnPage();
        CheckButtons();
        turned = true;
    }
    if (PrevButton && PrevButton->Update(0, 0) == 1 && PrevButton->Active) {
        --Page;
        Selected = FirstOnPage();
        CheckButtons();
        turned = true;
    }
    return turned;
}

void FRAME_PAGES::Clamp()
{
    const int n = Count();
    Selected = n ? std::clamp(Selected, 0, n - 1) : 0;
    Page = n ? std::clamp(Page, 0, Pages() - 1) : 0;
    // The selection shows on the page it belongs to.
    if (n && (Selected < FirstOnPage() || Selected >= EndOfPage())) Selected = FirstOnPage();
    CheckButtons();
}

void FRAME_PAGES::RenderPage()
{
    if (qor) qor->SetAnisotropic(true);
    for (int i = FirstOnPage(); i < EndOfPage(); ++i) {
        FRAME* f = Frames[static_cast<size_t>(i)];
        Current = f;
        if (i == Selected && shadowSplain) DrawPlate(shadowSplain, f, 10, 10);
        if (whiteSplain) {
            whiteSplain->Scale = ZRM::fPOINT(1, 1);
            DrawPlate(whiteSplain, f, 0, 0);
        }
        f->Render(0);
        f->RenderHint(false);
    }
    if (NextButton) NextButton->Render(0);
    if (PrevButton) PrevButton->Render(0);
}

void FRAME_PAGES::EndRender()
{
    if (qor) qor->SetAnisotropic(false);
    if (shadowSplain) shadowSplain->Angle = 0;
    if (whiteSplain) whiteSplain->Angle = 0;
}

// ---- FRAME_CHOISE_GROUP ------------------------------------------------------------------------

FRAME_CHOISE_GROUP::FRAME_CHOISE_GROUP(pugi::xml_node category)
{
    Build(ReadCatalogueCategory(category));
}

FRAME_CHOISE_GROUP::FRAME_CHOISE_GROUP(CATALOGUE_CATEGORY const& pictures)
{
    Build(pictures);
}

void FRAME_CHOISE_GROUP::Build(CATALOGUE_CATEGORY const& pictures)
{
    MakeButtons();
    Selected = 1;
    GAME::SetPack(C_NAME_PACK_IMAGE_PREV, C_PAS_IMAGE);
    Frames.reserve(pictures.size());
    // A picture whose thumbnail does not load keeps its slot with the default texture, so the
    // pictures after it stay where they are.
    for (CATALOGUE_PICTURE const& p : pictures) {
        FRAME* f = new FRAME(p.Thumb.c_str(), p.Amount, p.Rotation);
        f->ImagePath = p.Image;
        Frames.push_back(f);
    }
    GAME::ClearPack();
    // A category of one picture starts with that picture selected, not past its end.
    if (Selected >= Count()) Selected = 0;
    CheckButtons();
    PageCount = Pages();
}

FRAME_CHOISE_GROUP::~FRAME_CHOISE_GROUP()
{
    DeleteAll();
}

void FRAME_CHOISE_GROUP::Reset(int width, int height)
{
    if (Frames.empty()) return;
    const PAGE_RECT r = FramesRect(width, height);
    Reset(r.Left, r.Top, r.Right, r.Bottom);
}

void FRAME_CHOISE_GROUP::Reset(int left, int top, int right, int bottom)
{
    PlaceFrames(left, top, right, bottom);
    NextButton->Pos = ZRM::fPOINT(0.78f * right, static_cast<float>(static_cast<int>(0.98f * bottom)));
    PrevButton->Pos = ZRM::fPOINT(0.38f * right, static_cast<float>(static_cast<int>(0.98f * bottom)));
    PageLabelX = static_cast<int>(0.565f * right);
    PageLabelY = bottom - 32;
}

int FRAME_CHOISE_GROUP::Update()
{
    if (Frames.empty()) return PAGE_EMPTY;
    for (int i = FirstOnPage(); i < EndOfPage(); ++i) {
        Current = Frames[static_cast<size_t>(i)];
        const int r = Current->Update(0, 0);
        if (r == 1 || r == 2) {
            Selected = i;
            QOR::PlaySound(ePuzzleSelection);
            return i;
        }
    }
    TurnPages();
    return PAGE_NONE;
}

void FRAME_CHOISE_GROUP::Render()
{
    if (Frames.empty()) return;
    RenderPage();
    if (PageCount > 1 && big) big->Render(PageLabelX, PageLabelY, "%i/%i", Page + 1, PageCount);
    EndRender();
}

} // namespace GAME
