// PUZZLE_SAVEPANEL, the saves tab of the picture book: the current player's saved puzzles as
// frames eight to a page, each badge with the piece count, the rotation icon and the percent
// assembled, page buttons and a trash button that deletes the selected save at once.
// Refilling re-reads only the .pzl files that changed since they were last read; a file the
// game would refuse to load is skipped with a console line, never shown and never deleted.
// Depends on the frame pages, the saved puzzle reader, the file service (listing, deleting)
// and the settings globals.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "GAME/board/save_file.h"
#include "GAME/players/category_page.h"

class BUTTONACT;

namespace GAME {

// Percent assembled of a puzzle of count pieces after joins joins, or -1 when it has no sense
// (a count of 1 or less).
int SavePercent(int joins, int count);

} // namespace GAME

class PUZZLE_SAVEPANEL : public GAME::FRAME_PAGES {
public:
    BUTTONACT* TrashButton;

    PUZZLE_SAVEPANEL();
    ~PUZZLE_SAVEPANEL();
    PUZZLE_SAVEPANEL(PUZZLE_SAVEPANEL const&) = delete;
    PUZZLE_SAVEPANEL& operator=(PUZZLE_SAVEPANEL const&) = delete;

    // The saves of a player folder (a path ending in a separator); how many were added. The
    // selection and page are brought within the new list.
    int Fill(char const* folder);
    void Clear();
    void SetPos(int width, int height);
    void Reset(int left, int top, int right, int bottom);
    // PAGE_EMPTY when there are no saves (also right after the last was deleted), else
    // PAGE_NONE.
    int Update();
    void Render();
    // Deletes save k (-1: the selected one); -1 when the panel is empty afterwards, else 0.
    // An index outside the list deletes nothing.
    int DeleteSave(int k);

    // How many .pzl files the last Fill read from disk (the others were unchanged).
    int FilesRead = 0;
    // Set by the owner: true for a save the game would load. Fill lists no other (and keeps
    // the file); unset, every readable save is listed.
    std::function<bool(char const* path)> CanLoad;

private:
    struct KNOWN {
        int64_t Size = -1;
        int64_t Stamp = 0;
        bool Usable = false;
        GAME::SAVE_HEADER Header;
    };
    std::map<std::string, KNOWN> Known;   // by path, from the last Fill
};
