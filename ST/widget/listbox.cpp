// JLISTBOX: entries, selection by the mouse, scrolling and drawing of the numbered rows.
#include "ST/widget/listbox.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "ST/font/font.h"
#include "ST/input/input.h"
#include "ST/sprite/sprite.h"
#include "ST/widget/slider.h"
#include "ST/widget/widget_local.h"
#include "ST/widget/widget_look.h"

void JLISTBOX::ELEMENT::Render(int x, int y)
{
    if (!Font) return;
    uint32_t saved = Font->GetColor();
    Font->Align = 7;
    // A player's name is never a format.
    Font->Rende(x, y, Name);
    Font->SetColor(saved);
}

JLISTBOX::JLISTBOX(char const*, char const*)
{
    Pos = ZRM::fPOINT(0, 0);
    Angle = 0;
    Scale = ZRM::fPOINT(100, 100);
    Rows = 0;
    Count = 0;
    SelectedIndex = 0;
    ScrollRows = 0;
    NameX = 100;
    NumberX = 45;
    TextY = 40;
    BarY = 35;
    BarX = 210;
    FontSize = 0;
    Input = QOR::widget::GameInput();

    Back = new JSPRITE(chPLAYERSBACK, 0);
    Back->SetHotSpot(0, 0);
    Back->Pos = Pos;
    Back->SetSizePix(static_cast<int>(Scale.x), static_cast<int>(Scale.y));
    Bar = new JSPRITE(chPLAYERSSTROKE, 0);
    RowH = Bar->ImageSize.y;
    Scroll = new JVSLIDER_E(chPTNS_GM_SLIDER, chBUTTONMINUS, chBUTTONPLUS);
    Scroll->SetMaxMin(0, 0);
    Scroll->SetPos(Pos.x + Scale.x + Scroll->TexW / 2, Pos.y + Scroll->TexH / 8);
    Scroll->SetTotalSize(Scale.x);
}

JLISTBOX::~JLISTBOX()
{
    delete Back;
    delete Bar;
    delete Scroll;
    for (ELEMENT* e : Elements) delete e;
}

int JLISTBOX::AddElement(QOR::JFONT* font, char* name)
{
    for (ELEMENT* e : Elements)
        if (e) e->Selected = false;
    Elements.push_back(new ELEMENT{font, name, true});
    SelectedIndex = static_cast<int>(Elements.size()) - 1;
    std::printf("Element added %d\n", SelectedIndex);
    return 0;
}

int JLISTBOX::DelElement()
{
    if (Elements.empty()) return 1;
    SelectedIndex = std::clamp(SelectedIndex, 0, static_cast<int>(Elements.size()) - 1);
    delete Elements[SelectedIndex];
    Elements.erase(Elements.begin() + SelectedIndex);
    if (SelectedIndex > 0) --SelectedIndex;
    // The rows scrolled are the truncated value: a drag can leave 0.4, which is the top.
    if (Scroll->GetValue() > Scroll->Min) Scroll->SetValue(Scroll->GetValue() - 1);
    if (!Elements.empty() && Elements[SelectedIndex]) Elements[SelectedIndex]->Selected = true;
    return 0;
}

char* JLISTBOX::GetSelectedString()
{
    if (SelectedIndex < 0 || SelectedIndex >= static_cast<int>(Elements.size())) return nullptr;
    ELEMENT* e = Elements[SelectedIndex];
    return e ? e->Name : nullptr;
}

bool JLISTBOX::SearchMatches(char const* name)
{
    if (!name) return false;
    for (ELEMENT* e : Elements)
        if (e && e->Name && std::strcmp(e->Name, name) == 0) return true;
    return false;
}

void JLISTBOX::SetPos(float x, float y)
{
    Pos = ZRM::fPOINT(x, y);
    Back->Pos = Pos;
    Scroll->SetPos(x + Scale.x + Scroll->TexH / 2, y + Scroll->TexW / 8);
}

void JLISTBOX::SetSize(int w, int h)
{
    Scale = ZRM::fPOINT(static_cast<float>(w), static_cast<float>(h));
    Back->SetSizePix(w, h);
    Scroll->SetPos(Pos.x + Scale.x + Scroll->TexH / 2, Pos.y + Scroll->TexW / 6);
    Scroll->SetTotalSize(0.6f * Back->ImageSize.y);
}

int JLISTBOX::SetSizeFont(float size)
{
    FontSize = size;
    return 1;
}

int JLISTBOX::VisibleRows() const
{
    return std::min(Count, Rows);
}

int JLISTBOX::Update(int, float)
{
    Count = static_cast<int>(Elements.size());
    float barH = Bar->Height();
    float backH = Back->Height();
    Rows = barH > 0 ? static_cast<int>(backH / barH) : 0;
    if (Rows < Count) {
        Scroll->Update(0, 0);
        Scroll->SetMax(Count - Rows);
        ScrollRows = Scroll->GetValue();
    } else {
        ScrollRows = 0;
    }
    int barW = Bar->ImageSize.x;
    for (int r = 0; r < VisibleRows(); ++r) {
        int c = IndexOfRow(r);
        if (c < 0 || c >= Count) continue;
        if (Input->Lkm() != 0 &&
            Input->IsMouseInFrame(static_cast<int>(Pos.x), static_cast<int>(Pos.y + r * RowH), barW, RowH)) {
            for (ELEMENT* e : Elements)
                if (e) e->Selected = false;
            if (Elements[c]) Elements[c]->Selected = true;
            SelectedIndex = c;
        }
    }
    return 0;
}

int JLISTBOX::Render(int)
{
    Count = static_cast<int>(Elements.size());
    Back->Render(0);
    Scroll->Render(0);
    if (Elements.empty()) return 0;
    for (int r = 0; r < VisibleRows(); ++r) {
        int c = IndexOfRow(r);
        if (c < 0) break;
        if (c >= Count) continue;
        ELEMENT* e = Elements[c];
        if (!e) break;
        if (e->Selected) {
            Bar->Pos = ZRM::fPOINT(Pos.x + BarX, Pos.y + r * RowH + BarY);
            Bar->Render(0);
        }
        int ty = static_cast<int>(Pos.y + TextY + r * RowH);
        if (e->Font) {
            e->Font->Align = 7;
            e->Font->SetColor(static_cast<uint32_t>(C_FONT_MAIN_COLOR));
            e->Font->Render(static_cast<int>(Pos.x + NumberX), ty, "%i", r + ScrollRows + 1);
        }
        e->Render(static_cast<int>(Pos.x + NameX), ty);
    }
    if (Elements[0] && Elements[0]->Font) Elements[0]->Font->SetColor(0xFFFFFFFFu);
    return 0;
}
