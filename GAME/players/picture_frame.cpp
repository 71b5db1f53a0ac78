// FRAME and FRAME_INFO: thumbnails from the shared store, piece-count rules, the badge.
#include "GAME/players/picture_frame.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <map>
#include <mutex>

#include "GAME/settings/settings_globals.h"
#include "GAME/settings/shared_objects.h"
#include "ST/base/globals.h"
#include "ST/file/file.h"
#include "ST/font/font.h"
#include "ST/render/render.h"
#include "ST/shell/shell.h"

namespace GAME {

namespace {

struct THUMB_STORE {
    std::mutex Lock;
    QOR::QORGFX* Gfx = nullptr;   // the renderer the textures belong to
    std::map<std::string, THUMBNAIL> Kept;
    int Loads = 0;
};

THUMB_STORE& Store()
{
    static THUMB_STORE s;
    return s;
}

// The texture a frame shows for thumb, loading it into the store on first use.
uint32_t ThumbTexture(char const* thumb)
{
    THUMBNAIL const* t = GetThumbnail(thumb);
    if (t) return t->Texture;
    return qor ? qor->DefaultTexture : 0;
}

} // namespace

THUMBNAIL const* GetThumbnail(char const* name)
{
    if (!qor || !name) return nullptr;
    THUMB_STORE& s = Store();
    std::lock_guard<std::mutex> lock(s.Lock);
    // NOTE: a store made for another renderer (tests open several) is dropped unfreed: its
    // textures went with that renderer.
    if (s.Gfx != qor) {
        s.Kept.clear();
        s.Gfx = qor;
    }
    char const* pack = QOR::ifile.CurrentPack;
    std::string key = std::string(pack ? pack : "") + '\n' + name;
    auto it = s.Kept.find(key);
    if (it == s.Kept.end()) {
        ++s.Loads;
        uint32_t tex = pack ? qor->TextureLoadZip(const_cast<char*>(pack), const_cast<char*>(name), QOR::ifile.CurrentPass)
                            : qor->TextureLoad(name);
        THUMBNAIL t;
        if (tex && tex != qor->DefaultTexture) {
            t.Texture = tex;
            t.W = qor->GetTextureW(tex);
            t.H = qor->GetTextureH(tex);
        }
        it = s.Kept.emplace(key, t).first;
    }
    return it->second.Texture ? &it->second : nullptr;
}

int ThumbnailLoads()
{
    return Store().Loads;
}

void ForgetThumbnails()
{
    THUMB_STORE& s = Store();
    std::lock_guard<std::mutex> lock(s.Lock);
    if (s.Gfx == qor && qor)
        for (auto& [key, t] : s.Kept)
            if (t.Texture) qor->TextureFree(t.Texture);
    s.Kept.clear();
    s.Gfx = nullptr;
}

namespace {

// The shorter side over the longer one; a side of zero counts as a square.
float ShortOverLong(int w, int h)
{
    if (w <= 0 || h <= 0) return 1.0f;
    return w > h ? static_cast<float>(h) / static_cast<float>(w) : static_cast<float>(w) / static_cast<float>(h);
}

// The longer side over the shorter one, likewise.
float LongOverShort(int w, int h)
{
    if (w <= 0 || h <= 0) return 1.0f;
    return w > h ? static_cast<float>(w) / static_cast<float>(h) : static_cast<float>(h) / static_cast<float>(w);
}

} // namespace

int CountFromMin(int m, int w, int h)
{
    if (m <= 0) return 0;
    // NOTE: worked in float: in double, odd thumbnail sizes round the other way (105x100 with 10
    // along the shorter side gives 10 x 10 instead of 10 x 11).
    const float r = LongOverShort(w, h);
    const float longSide = std::floor(static_cast<float>(m) * r + 0.5f);
    const double total = static_cast<double>(m) * static_cast<double>(longSide);
    return total > INT_MAX ? INT_MAX : static_cast<int>(total);
}

int MinFromCountRaw(int n, int w, int h)
{
    if (n <= 0) return 0;
    const float d = ShortOverLong(w, h);
    const float e = 4.0f * d * static_cast<float>(n);
    std::printf("%f\n", static_cast<double>(e));
    // NOTE: a very thin picture gives a longer side beyond the int range; n / L is 0 there.
    const double l = std::floor(static_cast<double>(std::sqrt(e) / (2.0f * d)));
    if (l < 1.0) return 0;
    if (l > n) return 0;
    const int longSide = static_cast<int>(l);
    return std::min(longSide, n / longSide);
}

int MinFromCount(int n, int w, int h)
{
    return std::clamp(MinFromCountRaw(n, w, h), kMinShortSide, kMaxShortSide);
}

// ---- FRAME_INFO ------------------------------------------------------------------------------

FRAME_INFO::FRAME_INFO(int count, int percent, bool rot)
    : Percent(percent), Count(count), Rotation(rot), BoxHeight(8), BoxWidth(25), PercentWidth(0)
{
    if (comix) {
        BoxHeight = comix->GetStringHeight("9990") + 8;
        BoxWidth = comix->GetStringLenght("9990") + 25;
    }
}

void FRAME_INFO::SetPercent(int p)
{
    Percent = p;
    if (p >= 0) PercentWidth = (comix ? comix->GetStringLenght("99%%") : 0) + 10;
}

void FRAME_INFO::Render(JBUTTON* frame)
{
    if (!frame) return;
    const float fw = (frame->Quad.V[3].x - frame->Quad.V[0].x) * frame->Scale.x;
    const float fh = (frame->Quad.V[1].y - frame->Quad.V[0].y) * frame->Scale.y;
    const float x = frame->Pos.x, y = frame->Pos.y;
    const int ax = static_cast<int>(x + fw / 2 + 10), ay = static_cast<int>(y + fh / 2 + 48);
    using QOR::JENUM::HOT_SPOT_RIGHT_BOTTOM;
    using QOR::JENUM::HOT_SPOT_RIGHT_TOP;
    if (sprInfoBack) {
        sprInfoBack->SetSizePix(BoxWidth, BoxHeight);
        sprInfoBack->CalculateHotSpot(HOT_SPOT_RIGHT_BOTTOM);
        sprInfoBack->Render(static_cast<float>(ax), static_cast<float>(ay));
    }
    if (JSPRITE* icon = Rotation ? sprRotPzl : sprNotRotPzl) {
        icon->SetSizePix(BoxHeight, BoxHeight);
        icon->CalculateHotSpot(HOT_SPOT_RIGHT_BOTTOM);
        icon->Render(static_cast<float>(ax), static_cast<float>(ay));
    }
    if (comix) {
        comix->SetColor(static_cast<uint32_t>(C_FONT_MAIN_COLOR));
        comix->Align = HOT_SPOT_RIGHT_BOTTOM;
        comix->Render(ax - BoxHeight - 5, ay - 5, "%i", Count);
    }
    if (Percent < 0) return;
    const int top = static_cast<int>(y - fh / 2);
    if (sprInfoBack) {
        sprInfoBack->SetSizePix(PercentWidth, BoxHeight);
        sprInfoBack->CalculateHotSpot(HOT_SPOT_RIGHT_TOP);
        sprInfoBack->Render(static_cast<float>(ax), static_cast<float>(top));
    }
    if (comix) {
        comix->SetColor(static_cast<uint32_t>(C_FONT_MAIN_COLOR));
        comix->Align = HOT_SPOT_RIGHT_TOP;
        comix->Render(ax - 5, top + 5, "%i %%", Percent);
    }
}

// ---- FRAME -----------------------------------------------------------------------------------

void FRAME::Load(char const* thumb)
{
    ThumbName = thumb ? thumb : "";
    THUMBNAIL const* t = GetThumbnail(ThumbName.c_str());
    Loaded = t != nullptr;
    const uint32_t tex = Quad.Texture;
    const int w = t ? t->W : (Gfx ? Gfx->GetTextureW(tex) : 0);
    const int h = t ? t->H : (Gfx ? Gfx->GetTextureH(tex) : 0);
    Setup(tex, w, h, 1.0f, 1.0f);
    HitW = w;
    HitH = h;
    CompressTexture();
    Angle = Game ? Game->Random.GetRandomF(-C_BOOKMAXFRAMEROTATION, C_BOOKMAXFRAMEROTATION, 0) : 0.0f;
}

FRAME::FRAME(char const* thumb, int amount, bool rot) : JBUTTON(ThumbTexture(thumb)), ShortSide(0), Rotation(rot)
{
    Load(thumb);
    if (amount != 0) {
        ShortSide = GetMinFromCount(amount);
        // A count the strip cannot play is shown as the count that will be played.
        const int raw = MinFromCountRaw(amount, ImageSize.x, ImageSize.y);
        if (raw != ShortSide) amount = GetCountFromMin(ShortSide);
    } else {
        ShortSide = Game ? Game->Random.GetRandomI(3, 12, 0) : 3;
        amount = GetCountFromMin(ShortSide);
    }
    Info = new FRAME_INFO(amount, -1, rot);
}

FRAME::FRAME(char const* thumb, bool rot, int shortSide) : JBUTTON(ThumbTexture(thumb)), ShortSide(shortSide), Rotation(rot)
{
    Load(thumb);
    Info = new FRAME_INFO(GetCountFromMin(shortSide), -1, rot);
}

FRAME::~FRAME()
{
    delete Info;
    // The texture belongs to the thumbnail store (or is the renderer's default one).
    Quad.Texture = 0;
}

int FRAME::GetCountFromMin(int m) const
{
    return CountFromMin(m, ImageSize.x, ImageSize.y);
}

int FRAME::GetMinFromCount(int n) const
{
    return MinFromCount(n, ImageSize.x, ImageSize.y);
}

void FRAME::RenderHint(bool)
{
    Info->Render(this);
}

} // namespace GAME
