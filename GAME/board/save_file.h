// The saved puzzle file (.pzl) as a document, free of the board and the renderer: its text as
// the game writes it, the reader that checks every value before a board is built from it, the
// slot a new save takes, and the few header attributes the saved-game page shows.
// Depends on pugixml, the file service (atomic replace) and the picture catalogue reader.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "GAME/records/catalogue.h"

namespace GAME {

// Pieces along the shorter side that the piece-count strip offers.
constexpr int kSaveMinCountLow = 3;
constexpr int kSaveMinCountHigh = 15;

struct PZL_PIECE {
    double X = 0, Y = 0;     // centre in logical pixels (a pocket piece: pocket coordinates)
    int32_t Quarter = 0;     // 0..3
    int32_t Group = 0;       // 0 = loose
    int32_t Pocket = 0;      // 1 in the pocket
};

// The 24 attributes of the document element, in file order, and the pieces in grid order.
struct PZL_DOC {
    std::string ImgAdr, ImgSmAdr, ImgPkAdr;
    int32_t Min = 0;
    int32_t Distort = 0;     // percent
    int32_t TypeBorder = 0;
    bool Fly = false, Frame = false;
    double RegT = 0, RegTa = 0;
    int32_t RegH = 0, RegCg = 0, RegSc = 0, RegPf = 0, RegBr = 0, RegF = 0;
    bool Rt = false;
    int32_t RegGVN = 0, RegGVN2 = 0, RegFastGlue = 0, RegFinishP = 0, RegRes = 0, Cstr = 0;
    std::vector<PZL_PIECE> Pieces;
};

// What the reader reports; anything but SAVE_OK leaves the file alone and starts no game.
enum SAVE_RESULT {
    SAVE_OK = 0,
    SAVE_ERR_READ = -1,       // missing, unreadable or not XML
    SAVE_ERR_FORMAT = -2,     // an attribute missing or not of its type
    SAVE_ERR_VALUE = -3,      // a value out of its range
    SAVE_ERR_NAME = -4,       // a picture or pack name with a path in it or unknown
    SAVE_ERR_PIECES = -5,     // pieces or counters that do not fit the cut
};

// The distortion percent stored for a board's distortion: rounded, so value / 100 comes back.
int32_t DistortPercent(float distortion);

// The file's text: declaration, "Save" with its 24 attributes, one "Piece" per piece, tabs.
std::string FormatSave(const PZL_DOC& doc);
// Writes the text through a temporary file renamed over path. 0 on success, 1 on failure.
int WriteSaveFile(char const* path, const PZL_DOC& doc);

// Parses and checks everything that does not need the cut. why gets a one-line reason.
int ParseSave(void const* data, size_t size, PZL_DOC* out, std::string* why);
int ReadSaveFile(char const* path, PZL_DOC* out, std::string* why);
// The checks that need the cut's grid: piece count, counters and group ids. A file without
// pieces and joins (a board saved before its cut) fits any grid: it loads as a fresh cut.
int CheckSaveFitsCut(const PZL_DOC& doc, int cols, int rows, std::string* why);

// The picture pair must be one of the catalogue's (pzls.xml as the catalogue reader gives it)
// and the pack empty or the picture pack.
int CheckSaveNames(const PZL_DOC& doc, const std::vector<CATALOGUE_CATEGORY>& catalogue, char const* picturePack,
                   std::string* why);

// The path a new save takes in folder (ending in a separator): the first free number from 1
// to maxSaves - 1; when all exist, the last one.
std::string NewSavePath(char const* folder, int maxSaves);

// What the saved-game page shows of a save. False (with a console line naming the file and
// the reason) for a file the game would refuse to load.
struct SAVE_HEADER {
    std::string ImgAdr, ImgSmAdr;
    bool Rt = false;
    int32_t Min = 0;
    int32_t RegCg = 0;
};
bool ReadSaveHeader(char const* path, SAVE_HEADER* out);

} // namespace GAME
