// FRAME, a thumbnail of the picture book: a clickable picture that carries what is needed to
// start its picture (full image, pieces along the shorter side, rotation) and draws a badge
// (FRAME_INFO) with the piece count, the rotation icon and, for a saved game, the percent
// assembled. Thumbnails are loaded once per pack and name and shared by every frame that
// shows them, for the life of the program.
// Depends on the button widget, the game's random generator (shell), the shared sprites and
// fonts, and the settings globals.
#pragma once

#include <cstdint>
#include <string>

#include "ST/widget/button.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"

namespace GAME {

// The range of the piece-count strip: pieces along a picture's shorter side.
constexpr int kMinShortSide = 3;
constexpr int kMaxShortSide = 15;

// A thumbnail texture kept for the program's life; Texture 0 when it could not be loaded.
struct THUMBNAIL {
    uint32_t Texture = 0;
    int W = 0, H = 0;
};

// The thumbnail of name from the current pack (the file system when none is current), loaded
// on the first request and kept. Null when it cannot be loaded.
THUMBNAIL const* GetThumbnail(char const* name);
// How many thumbnail loads were made so far (not cache hits); for tests and benchmarks.
int ThumbnailLoads();
// Frees every kept thumbnail; only for tests and tools, with no frame alive.
void ForgetThumbnails();

// Total pieces for m pieces along the shorter side of a w x h picture.
int CountFromMin(int m, int w, int h);
// Pieces along the shorter side for a total of n pieces on a w x h picture, always within
// kMinShortSide..kMaxShortSide.
int MinFromCount(int n, int w, int h);
// The same before the strip's range is applied (0 when there is no sensible count).
int MinFromCountRaw(int n, int w, int h);

class FRAME_INFO {
public:
    int Percent;        // -1: none shown
    int Count;
    bool Rotation;
    int BoxHeight;
    int BoxWidth;
    int PercentWidth;   // 0 while no percent is shown

    FRAME_INFO(int count, int percent, bool rot);
    void SetPercent(int p);
    // The badge beside frame: count box at its bottom right, percent box at its top right.
    void Render(JBUTTON* frame);
};

class FRAME : public JBUTTON {
public:
    std::string ImagePath;
    std::string ThumbName;
    std::string SavePath;
    int ShortSide;
    bool Rotation;
    FRAME_INFO* Info;   // owned

    // Catalogue picture: amount 0 draws a count of 3..12 along the shorter side.
    FRAME(char const* thumb, int amount, bool rot);
    // Saved game with shortSide pieces along the shorter side.
    FRAME(char const* thumb, bool rot, int shortSide);
    ~FRAME() override;
    FRAME(FRAME const&) = delete;
    FRAME& operator=(FRAME const&) = delete;

    int GetCountFromMin(int m) const;
    int GetMinFromCount(int n) const;
    void RenderHint(bool);
    // False when the thumbnail could not be loaded (the frame shows the default texture).
    bool HasThumbnail() const { return Loaded; }

    int DrawnW() const { return static_cast<int>((Quad.V[3].x - Quad.V[0].x) * Scale.x); }
    int DrawnH() const { return static_cast<int>((Quad.V[1].y - Quad.V[0].y) * Scale.y); }

private:
    bool Loaded = false;
    void Load(char const* thumb);
};

} // namespace GAME

#pragma GCC diagnostic pop
