// The leader board window, laid out once in its constructor around the screen centre.
#include "GAME/players/records_board.h"

#include <algorithm>
#include <cstdio>

#include "GAME/settings/game_codes.h"
#include "GAME/settings/settings_globals.h"
#include "GAME/settings/shared_objects.h"
#include "ST/base/globals.h"
#include "ST/font/font.h"
#include "ST/input/input.h"
#include "ST/shell/shell.h"
#include "ST/sound/sound.h"
#include "ST/widget/button.h"
#include "ST/widget/slider.h"

namespace GAME {

namespace {

constexpr int kRows = 5;

float QuadH(const JSPRITE& s)
{
    return s.Quad.V[2].y - s.Quad.V[0].y;
}

} // namespace

int LiderRowsShown(int firstRow, int count)
{
    return std::max(0, std::min(kRows, count - firstRow));
}

LIDER_BOARD::LIDER_BOARD(QOR::JFONT* font) : JSPRITE(chSTBACK, 0), Font(font)
{
    std::printf("LIDER_BARD::LIDER_BARD() \n");
    const ZRM::iPOINT c = Game->Middle;
    SetPos(c.x, c.y);
    Header = new JSPRITE(chLIDERPIC, 0);
    Header->SetPos(static_cast<int>(Pos.x + 55), static_cast<int>(Pos.y - 0.35f * ImageSize.y));
    Table = new JSPRITE(chLIDERTABLE, 0);
    Table->SetPos(static_cast<int>(Pos.x), static_cast<int>(Header->Pos.y + 100));
    Slider = new JVSLIDER_E(chPTNS_GM_SLIDER, chBUTTONMINUS, chBUTTONPLUS);
    Slider->SetTotalSize(static_cast<float>(kRows * Table->ImageSize.y));
    Slider->SetPos(Pos.x + Table->ImageSize.x / 1.8f, Header->Pos.y + 80);
    Under = new JSPRITE(chLIDERUNDER, 0);
    OkButton = new JBUTTONMAP4(chBUTTON_OK);
    OkButton->SetPos(c.x, static_cast<int>(c.y + QuadH(*this) * Scale.y / 2 - QuadH(*OkButton) * OkButton->Scale.y / 4));
    std::printf("LIDER_BARD::LIDER_BARD() OK\n");
}

LIDER_BOARD::~LIDER_BOARD()
{
    delete Slider;
    delete OkButton;
    delete Header;
    delete Table;
    delete Under;
}

void LIDER_BOARD::AddLider(LIDER_OPT entry)
{
    Entries.push_back(std::move(entry));
    Slider->SetMax(static_cast<int>(Entries.size()) - kRows);
    SortVect();
}

void LIDER_BOARD::SortVect()
{
    GAME::SortVect(Entries);
}

int LIDER_BOARD::Update(int, float)
{
    if (OkButton->Update(0, 0) == 1 || Game->GetInput()->Key(13) == 1) {
        if (eButton) eButton->Render(0);
        return RESULT_CANCEL;
    }
    const int count = static_cast<int>(Entries.size());
    if (count > kRows && Slider->Update(0, 0) == 1) {
        // NOTE: the slider's step buttons move its value past its range; the rows must not.
        FirstRow = std::clamp(Slider->GetValue(), 0, count - kRows);
    }
    return RESULT_NONE;
}

int LIDER_BOARD::Render(int)
{
    if (blackTranslucent) blackTranslucent->Render(0);
    JSPRITE::Render(0);
    Header->Render(0);
    if (big) {
        big->SetColor(static_cast<uint32_t>(C_FONT_MAIN_COLOR));
        big->Align = QOR::JENUM::HOT_SPOT_CENTER;
        big->Rende(static_cast<int>(Pos.x), static_cast<int>(Header->Pos.y - 10),
                   chTEXT_LIDER_BOARD_HEADER ? chTEXT_LIDER_BOARD_HEADER : "");
    }
    OkButton->Render(0);
    Slider->Render(0);
    const float step = QuadH(*Table) * Table->Scale.y + 5;
    auto rowY = [&](int k) { return static_cast<int>(Table->Pos.y + k * step); };
    for (int k = 0; k < kRows; ++k) {
        if (FirstRow + k + 1 <= 3) Under->Render(Pos.x, static_cast<float>(rowY(k)));
        Table->Render(Pos.x, static_cast<float>(rowY(k)));
    }
    if (!Font) return 0;
    const int shown = LiderRowsShown(FirstRow, static_cast<int>(Entries.size()));
    for (int k = 0; k < shown; ++k) {
        const LIDER_OPT& e = Entries[FirstRow + k];
        const int tx = static_cast<int>(Table->Pos.x);
        Font->Align = QOR::JENUM::HOT_SPOT_CENTER;
        Font->Render(tx - 260, rowY(k), "%i", FirstRow + k + 1);
        Font->Align = QOR::JENUM::HOT_SPOT_CENTER;
        Font->Rende(tx - 78, rowY(k), e.Name.c_str());
        Font->Align = QOR::JENUM::HOT_SPOT_CENTER;
        Font->Render(tx + 190, rowY(k), "%i", e.Score);
    }
    return 0;
}

} // namespace GAME
