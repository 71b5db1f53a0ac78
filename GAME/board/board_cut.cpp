// The cutter as the board runs it: the grid drawn into the mask, one texture per piece built
// in parallel out of the picture, then the piece records in grid order with their random
// quarter turns, scatter points and start points, all from the generator seeded with 0.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <future>
#include <memory>
#include <system_error>
#include <thread>
#include <vector>

#include "GAME/board/board.h"
#include "GAME/board/cut_pieces.h"
#include "ST/base/globals.h"
#include "ST/render/render.h"
#include "ST/shell/shell.h"
#include "ST/sprite/sprite.h"

namespace GAME {

namespace {

int g_cutThreads = 0;

struct FILL {
    uint32_t* Pixels;
    size_t Count, Chunk;
    uint32_t Colour;
};

void FillChunk(int i, void* arg)
{
    const FILL& f = *static_cast<const FILL*>(arg);
    const size_t from = static_cast<size_t>(i) * f.Chunk, to = std::min(f.Count, from + f.Chunk);
    std::fill(f.Pixels + from, f.Pixels + to, f.Colour);
}

// Large pictures are filled in slices on the cut's threads.
void Fill(uint32_t* px, ZRM::iPOINT size, uint32_t colour, int threads = 1)
{
    const size_t count = static_cast<size_t>(size.x) * size.y;
    const size_t chunk = 1 << 18;
    FILL f{px, count, chunk, colour};
    ParallelFor(static_cast<int>((count + chunk - 1) / chunk), threads, FillChunk, &f);
}

void Widen(uint32_t* px, ZRM::iPOINT size, uint32_t key)
{
    const uint32_t side = 0x77FFFFFFu;
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x) {
            if (px[static_cast<size_t>(y) * size.x + x] != key) continue;
            auto set = [&](int xx, int yy) {
                if (xx < 0 || yy < 0 || xx >= size.x || yy >= size.y) return;
                uint32_t& p = px[static_cast<size_t>(yy) * size.x + xx];
                if (p != key) p = side;
            };
            set(x + 1, y);
            set(x - 1, y);
            set(x, y + 1);
            set(x, y - 1);
        }
}

// Where the pieces of a cut go: each piece's texture, and what an upload learns of its
// pixels, worked out on the thread that built it.
struct CUT_OUTPUT {
    std::vector<uint32_t> Textures;
    std::vector<QOR::TEXTURE_INK> Inks;
    ZRM::iPOINT Size;
};

void SurveyPiece(int i, const uint32_t* pixels, void* arg)
{
    CUT_OUTPUT& out = *static_cast<CUT_OUTPUT*>(arg);
    QOR::SurveyInk(pixels, out.Size.x, out.Size.y, out.Inks[i]);
}

// Hands a finished piece to its texture: straight to GL when the renderer can, so the
// texture keeps no copy of its own in memory.
void Deliver(int i, const uint32_t* pixels, void* arg)
{
    CUT_OUTPUT& out = *static_cast<CUT_OUTPUT*>(arg);
    if (out.Textures[i]) qor->TextureWrite(out.Textures[i], pixels, false, &out.Inks[i]);
}

// The picture goes to GL at the end of the cut; what the upload must know of its pixels is
// worked out by a builder meanwhile.
struct PICTURE_SURVEY {
    const uint32_t* Pixels;
    ZRM::iPOINT Size;
    QOR::TEXTURE_INK Ink;
    bool Done;
};

void SurveyPicture(void* arg)
{
    PICTURE_SURVEY& p = *static_cast<PICTURE_SURVEY*>(arg);
    if (!p.Pixels) return;
    QOR::SurveyInk(p.Pixels, p.Size.x, p.Size.y, p.Ink);
    p.Done = true;
}

} // namespace

void SetCutThreads(int threads) { g_cutThreads = threads > 0 ? threads : 0; }

CUT_LAYOUT PUZZLE_PIECES_SYSTEM::DrawGridInto(uint32_t colour, uint32_t* pixels, ZRM::iPOINT size,
                                              std::vector<ZRM::iPOINT>* nodesOut)
{
    const CUT_LAYOUT l = ComputeCutLayout(size.x, size.y, MinCount, Distortion);
    Cols = l.Cols;
    Rows = l.Rows;
    std::vector<ZRM::iPOINT> nodes = ComputeCutNodes(l);
    delete[] Outlines;
    Outlines = new ZRM::iPOINT[static_cast<size_t>(Cols) * Rows * kOutlinePoints]();
    DrawCutGrid(l, nodes, colour, pixels, size, Outlines, g_cutThreads);
    if (nodesOut) *nodesOut = std::move(nodes);
    return l;
}

void PUZZLE_PIECES_SYSTEM::DrawGrid(uint32_t colour, int thick, uint32_t texture)
{
    const uint32_t tex = texture ? texture : (GridMask ? GridMask->GetTexture() : 0);
    if (!qor || !tex) return;
    const ZRM::iPOINT size = qor->GetTextureWH(tex);
    if (size.x <= 0 || size.y <= 0) return;
    uint32_t* px = qor->TextureLock(tex);
    if (!px) return;
    if (!texture) Fill(px, size, 0x00FFFFFFu);
    DrawGridInto(colour, px, size, nullptr);
    if (!texture && thick == 1) Widen(px, size, colour);
    qor->TextureUnlock(tex);
}

void PUZZLE_PIECES_SYSTEM::DrawGrid3px(uint32_t key)
{
    const uint32_t tex = GridMask ? GridMask->GetTexture() : 0;
    if (!qor || !tex) return;
    const ZRM::iPOINT size = qor->GetTextureWH(tex);
    uint32_t* px = qor->TextureLock(tex);
    if (!px) return;
    Widen(px, size, key);
    qor->TextureUnlock(tex);
}

void PUZZLE_PIECES_SYSTEM::FitMaskToPicture(ZRM::iPOINT size)
{
    if (GridMask && qor->GetTextureWH(GridMask->GetTexture()).x == size.x &&
        qor->GetTextureWH(GridMask->GetTexture()).y == size.y)
        return;
    // A mask of another size (the picture failed to load, say) would be drawn and read past
    // its end; it is replaced by one of the picture's size where the old one stood.
    const uint32_t tex = qor->TextureCreate(size.x, size.y);
    JSPRITE* mask = new JSPRITE(tex);
    if (GridMask) {
        mask->Pos = GridMask->Pos;
        mask->Scale = GridMask->Scale;
        mask->Angle = GridMask->Angle;
        delete GridMask;
    }
    GridMask = mask;
}

uint32_t PUZZLE_PIECES_SYSTEM::CutGrid(int x, int y, uint32_t source, ZRM::iPOINT size, ZRM::iPOINT cell, int col,
                                       int row)
{
    (void)cell;
    if (!qor || !GridMask) return 0;
    const ZRM::iPOINT ps(size.x + 1, size.y + 1);
    const uint32_t tex = qor->TextureCreate(ps.x, ps.y);
    const ZRM::iPOINT ss = qor->GetTextureWH(source);
    const uint32_t maskTex = GridMask->GetTexture();
    const ZRM::iPOINT ms = qor->GetTextureWH(maskTex);
    if (!tex || ss.x <= 0 || ss.x != ms.x || ss.y != ms.y) return tex;
    const CUT_LAYOUT l = ComputeCutLayout(ss.x, ss.y, MinCount, Distortion);
    // The picture and the mask are only read: their GL copies stay valid.
    const uint32_t* src = qor->TextureLockRead(source);
    const uint32_t* mask = qor->TextureLockRead(maskTex);
    uint32_t* dst = qor->TextureLock(tex);
    if (src && mask && dst) {
        const CUT_SOURCE from{src, mask, ss};
        const std::vector<PIECE_JOB> job{{ZRM::iPOINT(x, y), CellCentre(l, col, row), dst}};
        BuildPieceTextures(from, job, ps, 1);
    }
    qor->TextureUnlock(tex);
    return tex;
}

int32_t PUZZLE_PIECES_SYSTEM::Narezator()
{
    std::printf("narezator \n");
    QOR::ST_RANDOM& rng = GameRandom();
    rng.Seed(0);
    if (!qor || !Picture) return 0;

    // Every size is taken from the textures themselves: a picture that failed to load is the
    // renderer's 8 x 8 default, whatever size the last load left behind.
    const uint32_t picTex = Picture->GetTexture();
    const ZRM::iPOINT ps = qor->GetTextureWH(picTex);
    if (ps.x <= 0 || ps.y <= 0) return 0;
    FitMaskToPicture(ps);
    const uint32_t maskTex = GridMask->GetTexture();
    // NOTE: the mask is drawn over whole in the memory the preview drew its grid in: those
    // pages are written already, so none is given back, mapped and faulted in again.
    uint32_t* mask = qor->TextureLock(maskTex);
    if (!mask) return 0;

    // The layout and the piece size come first: the piece textures are made on this thread
    // (their GL storage is the slow part) while the other threads draw the mask and build the
    // first pieces.
    const CUT_LAYOUT l = ComputeCutLayout(ps.x, ps.y, MinCount, Distortion);
    const std::vector<ZRM::iPOINT> nodes = ComputeCutNodes(l);
    const ZRM::iPOINT tex = FitTextureSize(l, nodes);
    const ZRM::iPOINT pieceSize(tex.x + 1, tex.y + 1);
    const int count = l.Cols * l.Rows;
    // Where each piece can have ink: GL keeps only that much of each texture.
    std::vector<QOR::TEXTURE_INK> reach(count);
    const std::vector<PIECE_REACH> boxes = PieceTexelBoxes(l, nodes, pieceSize);
    for (int i = 0; i < count; ++i) reach[i] = {false, boxes[i].X0, boxes[i].Y0, boxes[i].X1, boxes[i].Y1};
    std::vector<PIECE_JOB> jobs(count);
    // Read only: a picture already on screen is not uploaded again.
    const uint32_t* picture = qor->TextureLockRead(picTex);
    CUT_OUTPUT out{std::vector<uint32_t>(count, 0u), std::vector<QOR::TEXTURE_INK>(count), pieceSize};
    const CUT_SOURCE source{picture, mask, ps};
    auto makeBuild = [&](int threads) {
        return std::make_unique<PIECE_BUILD>(source, jobs, pieceSize, threads, SurveyPiece, Deliver, &out);
    };
    std::unique_ptr<PIECE_BUILD> build = makeBuild(g_cutThreads);
    PICTURE_SURVEY survey{picture, ps, {}, false};
    // The mask the board keeps, opaque white with transparent black cut lines, and the flood
    // seed of every piece, read off the drawn mask. The flood reads the same lines (alpha 0)
    // and treats the picture's outer frame as a line too.
    auto drawMask = [this, mask, ps, &l, &jobs] {
        Fill(mask, ps, 0xFFFFFFFFu, g_cutThreads);
        DrawGridInto(0, mask, ps, nullptr);
        for (int i = 0; i < static_cast<int>(jobs.size()); ++i) {
            const int c = i % l.Cols, r = i / l.Cols;
            jobs[i].Seed = CheckedPieceSeed(l, &Outlines[static_cast<size_t>(i) * kOutlinePoints], c, r, mask, ps);
            jobs[i].Centre = CellCentre(l, c, r);
            jobs[i].Pixels = nullptr;
        }
    };
    // Play never shows the mask (the piece-count screen draws its own grid into it first):
    // once every piece is built it gives up its memory, on the builders' thread when there is
    // one, so that this thread does not wait for it.
    auto releaseMask = [maskTex] {
        qor->TextureUnlock(maskTex);
        qor->TextureEmpty(maskTex);
    };
    // Set once the mask is drawn (the outlines, Cols and Rows with it) and the builders are done
    // with the picture and the mask.
    std::promise<void> built;
    std::thread helper;
    if (build->Threads() > 1) {
        try {
            helper = std::thread([&] {
                drawMask();
                build->Build(SurveyPicture, &survey);
                built.set_value();
                releaseMask();
            });
        } catch (const std::system_error&) {
            build = makeBuild(1);
        }
    }
    if (!helper.joinable()) {
        drawMask();
        SurveyPicture(&survey);
        built.set_value();
    }

    if (qor->TextureCreateMany(pieceSize.x, pieceSize.y, count, out.Textures.data(), reach.data()) != count)
        std::fill(out.Textures.begin(), out.Textures.end(), 0u);
    build->Deliver();
    // Every piece is delivered: the builders are at most finishing the picture's survey.
    built.get_future().wait();
    const std::vector<uint32_t>& textures = out.Textures;

    // The random draws per piece, in grid order: quarter (only with rotation), scatter x and y,
    // start angle, then the flight factor inside InitPiece.
    const int hw = l.CellW / 2, hh = l.CellH / 2;
    const ZRM::iPOINT mid = Game ? Game->Middle : ZRM::iPOINT(0, 0);
    const int radius = std::max(mid.x, mid.y) + 200;
    auto scatter = [&rng](int lo, int hi, int a, int b) {
        // A cell wider than the play rectangle leaves no range: the piece goes to its middle.
        if (hi < lo) lo = hi = (a + b) / 2;
        return rng.GetRandomI(lo, hi, 0);
    };
    for (int r = 0; r < Rows; ++r)
        for (int c = 0; c < Cols; ++c) {
            const int i = r * Cols + c;
            PIECE_OPT opt;
            opt.Texture = textures[i];
            opt.Cell = ZRM::iPOINT(c, r);
            opt.CellSize = ZRM::iPOINT(l.CellW, l.CellH);
            opt.Border = r == 0 || c == 0 || c == Cols - 1 || r == Rows - 1;
            opt.Quarter = Rotation ? rng.GetRandomI(0, 3, 0) : 0;
            const int dx = scatter(ClipLeft + hw, ClipRight - hw, ClipLeft, ClipRight);
            const int dy = scatter(ClipTop + hh, ClipBottom - hh, ClipTop, ClipBottom);
            opt.Dest = ZRM::iPOINT(dx, dy);
            const float a = rng.GetRandomF(0.0f, 6.2831855f, 0);
            opt.Start = ZRM::iPOINT(mid.x + static_cast<int>(std::cos(a) * radius),
                                    mid.y + static_cast<int>(std::sin(a) * radius));
            QOR::QORCUTVECTOR* outline = new QOR::QORCUTVECTOR{};
            GAMETOOLS::IpointToCutVector(&Outlines[static_cast<size_t>(i) * kOutlinePoints], outline, kOutlinePoints);
            PUZZLE_PIECES* piece = new PUZZLE_PIECES();
            piece->SetPoints(outline);
            piece->InitPiece(opt);
            ZOrder.push_back(piece);
            Grid.push_back(piece);
        }

    ResetRegistr();
    CompleteVectorBorder();
    WaveStep = 0.4f / (Cols + Rows - 2) * 2;
    FlashesLeft = 12;
    if (!helper.joinable()) releaseMask();
    // Only another cut reads the picture's pixels (back from GL, which keeps the copy that play
    // draws).
    qor->TextureKeepOnlyCopy(picTex, survey.Done ? &survey.Ink : nullptr);
    if (helper.joinable()) helper.join();
    return 0;
}

void PUZZLE_PIECES_SYSTEM::ChangeCoordFromVector(int x1, int y1, int x2, int y2, ZRM::iPOINT* p, bool flip)
{
    PlaceEarOnEdge(x1, y1, x2, y2, p, flip);
}

void PUZZLE_PIECES_SYSTEM::InitPuzzleEar(ZRM::iPOINT* p) { InitEarTemplate(p); }

void PUZZLE_PIECES_SYSTEM::DrawBeauty(uint32_t texture, ZRM::iPOINT size)
{
    if (!qor) return;
    const ZRM::iPOINT real = qor->GetTextureWH(texture);
    if (real.x != size.x || real.y != size.y) return;
    uint32_t* px = qor->TextureLock(texture);
    if (!px) return;
    DrawBeautyBuffer(px, size);
    qor->TextureUnlock(texture);
}

void PUZZLE_PIECES_SYSTEM::SmoothAlpha(uint32_t texture)
{
    if (!qor) return;
    const ZRM::iPOINT size = qor->GetTextureWH(texture);
    uint32_t* px = qor->TextureLock(texture);
    if (!px) return;
    std::vector<int> list;
    SmoothAlphaBuffer(px, size, list);
    qor->TextureUnlock(texture);
}

int PUZZLE_PIECES_SYSTEM::GetPowerPixel(uint32_t* pixels, ZRM::iPOINT size, int y, int x, unsigned char alpha)
{
    return GetPowerPixelBuffer(pixels, size, y, x, alpha);
}

uint32_t PUZZLE_PIECES_SYSTEM::GetAnyPix(uint32_t* pixels, ZRM::iPOINT size, int y, int x)
{
    return GetAnyPixBuffer(pixels, size, y, x);
}

} // namespace GAME
