// The saved-game page: reading the saves' headers (kept while the files are unchanged),
// frames, paging, deleting.
#include "GAME/players/saves_page.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "GAME/settings/pack_bracket.h"
#include "GAME/settings/settings_globals.h"
#include "ST/file/file.h"
#include "ST/shell/shell.h"
#include "ST/widget/button.h"

namespace GAME {

int SavePercent(int joins, int count)
{
    if (count <= 1) return -1;
    const double p = std::floor(static_cast<double>(joins) / (count - 1) * 100 + 0.5);
    // NOTE: a damaged join count would show beyond the badge's range.
    return static_cast<int>(std::clamp(p, 0.0, 100.0));
}

} // namespace GAME

PUZZLE_SAVEPANEL::PUZZLE_SAVEPANEL()
{
    std::printf("SavePanel created\n");
    MakeButtons();
    GAME::SetPack(C_NAME_PACK_MENU, C_PAS_MENY);
    TrashButton = new BUTTONACT(chGUI_BUTTON_TRASH, nullptr);
    GAME::ClearPack();
    Selected = Page = 0;
}

PUZZLE_SAVEPANEL::~PUZZLE_SAVEPANEL()
{
    DeleteAll();
    delete TrashButton;
}

void PUZZLE_SAVEPANEL::Clear()
{
    std::printf("Clear start... \n");
    if (!Frames.empty()) {
        std::printf("Clearing...%d\n", Count());
        for (GAME::FRAME* f : Frames) {
            std::printf("Deleting...\n");
            delete f;
            std::printf("Erasing...\n");
        }
        Frames.clear();
    }
    Current = nullptr;
    std::printf("Clear ok\n");
}

int PUZZLE_SAVEPANEL::Fill(char const* folder)
{
    std::printf("Adr in fill%s\n", folder ? folder : "");
    FilesRead = 0;
    if (!folder) return 0;
    std::map<std::string, KNOWN> seen;
    int added = 0;
    QOR::QORVECPTR<char*>* list = QOR::ifile.FindDir(folder, "*.pzl", 0);
    for (QOR::QORVECPTR<char*>* node = list; node; node = node->Next) {
        std::printf("detected save %s\n", node->Value);
        const std::string path = std::string(folder) + node->Value;
        KNOWN k;
        // NOTE: only plain files are read, never through a link: a folder named like a save
        // opens as a file of nonsense size.
        int64_t size = 0, stamp = 0;
        const bool plain = QOR::RegularFileStamp(path.c_str(), &size, &stamp);
        if (plain) {
            k.Size = size;
            k.Stamp = stamp;
        }
        auto old = Known.find(path);
        if (plain && old != Known.end() && old->second.Size == k.Size && old->second.Stamp == k.Stamp) {
            k = old->second;
        } else if (plain) {
            ++FilesRead;
            k.Usable = GAME::ReadSaveHeader(path.c_str(), &k.Header) && (!CanLoad || CanLoad(path.c_str()));
        }
        if (!k.Usable) std::printf("File not opened %s\n", path.c_str());
        seen[path] = k;
        if (!k.Usable) continue;
        GAME::SetPack(C_NAME_PACK_IMAGE_PREV, C_PAS_IMAGE);
        auto* f = new GAME::FRAME(k.Header.ImgSmAdr.c_str(), k.Header.Rt, k.Header.Min);
        GAME::ClearPack();
        f->ImagePath = k.Header.ImgAdr;
        f->SavePath = path;
        f->Info->SetPercent(GAME::SavePercent(k.Header.RegCg, f->Info->Count));
        Frames.push_back(f);
        ++added;
    }
    while (list) {
        QOR::QORVECPTR<char*>* next = list->Next;
        delete[] list->Value;
        delete list;
        list = next;
    }
    Known.swap(seen);
    // Clear keeps the old selection and page; a shorter list must not leave them past its end.
    Clamp();
    return added;
}

void PUZZLE_SAVEPANEL::SetPos(int width, int height)
{
    if (Frames.empty()) return;
    const GAME::PAGE_RECT r = GAME::FramesRect(width, height);
    Reset(r.Left, r.Top, r.Right, r.Bottom);
}

void PUZZLE_SAVEPANEL::Reset(int left, int top, int right, int bottom)
{
    PlaceFrames(left, top, right, bottom);
    const float y = static_cast<float>(static_cast<int>(0.98f * bottom));
    NextButton->Pos = ZRM::fPOINT(0.65f * right, y);
    PrevButton->Pos = ZRM::fPOINT(0.51f * right, y);
    TrashButton->Pos = ZRM::fPOINT(static_cast<float>(static_cast<int>(0.95f * right)),
                                   static_cast<float>(static_cast<int>(0.9f * bottom)));
}

int PUZZLE_SAVEPANEL::Update()
{
    if (Frames.empty()) return GAME::PAGE_EMPTY;
    for (int i = FirstOnPage(); i < EndOfPage(); ++i) {
        Current = Frames[static_cast<size_t>(i)];
        const int r = Current->Update(0, 0);
        if (r == 1 || r == 2) Selected = i;
    }
    TurnPages();
    if (TrashButton->Update(0, 0) == 1 && DeleteSave(-1) == -1) return GAME::PAGE_EMPTY;
    return GAME::PAGE_NONE;
}

void PUZZLE_SAVEPANEL::Render()
{
    if (Frames.empty()) return;
    RenderPage();
    TrashButton->Render(0);
    EndRender();
}

int PUZZLE_SAVEPANEL::DeleteSave(int k)
{
    if (k == -1) k = Selected;
    if (k < 0 || k >= Count()) return Frames.empty() ? -1 : 0;
    std::printf("Deleting...\n");
    GAME::FRAME* f = Frames[static_cast<size_t>(k)];
    QOR::ifile.FileDel(f->SavePath.c_str());
    Known.erase(f->SavePath);
    delete f;
    std::printf("Erasing...\n");
    Frames.erase(Frames.begin() + k);
    Current = nullptr;

    --Selected;
    if (Selected < 0) {
        Selected = 0;
        if (Frames.empty()) return -1;
    }
    if (Selected < FirstOnPage()) --Page;
    QOR::ST_GAME* g = QOR::GetGame();
    SetPos(g->GetScreenWidth(), g->GetScreenHeight());
    Clamp();
    return 0;
}
