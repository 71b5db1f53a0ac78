// The player's settings record: defaults, the 76-byte little-endian image with a check of
// every field on the way in, and set.bin written atomically and read without following links.
#include "GAME/records/profile_record.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "ST/file/file.h"

namespace GAME {

namespace {

void Put32(uint8_t* p, uint32_t v)
{
    for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}

uint32_t Get32(uint8_t const* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

uint32_t FloatBits(float f)
{
    uint32_t v;
    std::memcpy(&v, &f, 4);
    return v;
}

float BitsFloat(uint32_t v)
{
    float f;
    std::memcpy(&f, &v, 4);
    return f;
}

// Length of the UTF-8 sequence at p (at most n bytes) and its code point; 0 when invalid.
int DecodeUtf8(unsigned char const* p, size_t n, uint32_t& cp)
{
    unsigned char c = p[0];
    int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (len == 0 || static_cast<size_t>(len) > n) return 0;
    cp = len == 1 ? c : c & (0x7F >> len);
    for (int i = 1; i < len; ++i) {
        if ((p[i] & 0xC0) != 0x80) return 0;
        cp = cp << 6 | (p[i] & 0x3F);
    }
    static const uint32_t minimum[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < minimum[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return len;
}

// Reads the image field by field; a field the image does not hold whole, or whose value is
// out of range, is named in the mended list and keeps the default already in the record.
class IMAGE_READER {
public:
    IMAGE_READER(uint8_t const* data, size_t size) : Data(data), Size(size) {}

    bool Has(size_t at, size_t len) const { return at + len <= Size; }

    void Mend(char const* field)
    {
        if (!Mended.empty()) Mended += ' ';
        Mended += field;
    }

    void Int(size_t at, int32_t& field, char const* name, bool nonNegative)
    {
        if (!Has(at, 4)) return Mend(name);
        int32_t v = static_cast<int32_t>(Get32(Data + at));
        if (nonNegative && v < 0) return Mend(name);
        field = v;
    }

    void Uint(size_t at, uint32_t& field, char const* name)
    {
        if (!Has(at, 4)) return Mend(name);
        field = Get32(Data + at);
    }

    void Bool(size_t at, bool& field, char const* name)
    {
        if (!Has(at, 1)) return Mend(name);
        if (Data[at] > 1) return Mend(name);
        field = Data[at] == 1;
    }

    void Volume(size_t at, float& field, char const* name)
    {
        if (!Has(at, 4)) return Mend(name);
        float v = BitsFloat(Get32(Data + at));
        // NOTE: written so that NaN fails the test too.
        if (!(v >= 0.0f && v <= 1.0f)) return Mend(name);
        field = v;
    }

    void Bytes(size_t at, uint8_t* field, size_t len, char const* name)
    {
        if (!Has(at, len)) return Mend(name);
        std::memcpy(field, Data + at, len);
    }

    uint8_t const* Data;
    size_t Size;
    std::string Mended;
};

} // namespace

PUZZLE_PLAYER_PROFILE::PUZZLE_PLAYER_PROFILE()
{
    std::memset(static_cast<void*>(this), 0, sizeof *this);
}

void PUZZLE_PLAYER_PROFILE::SetDefaults(int32_t screen, bool full)
{
    Screen = screen;
    Full = full;
    FastCollector = false;
    Cursor = true;
    ShowHelp = true;
    MusicVolume = 0.3f;
    SoundVolume = 0.3f;
    Color = -1;
}

void PUZZLE_PLAYER_PROFILE::Debug() const
{
    std::printf("screen %d\n", Screen);
    std::printf("Full? %d\n", Full ? 1 : 0);
    std::printf("FastCollector%d\n", FastCollector ? 1 : 0);
    std::printf("MusicVolum %f\n", MusicVolume);
    std::printf("Sound %f\n", SoundVolume);
    std::printf("Cursor %d\n", Cursor ? 1 : 0);
    std::printf("Color %d\n", Color);
    std::printf("trofei:\n");
    for (uint8_t level : Trofei) std::printf("%d\n", level);
}

void PUZZLE_PLAYER_PROFILE::ToImage(uint8_t out[kImageSize]) const
{
    std::memset(out, 0, kImageSize);
    Put32(out + 0, static_cast<uint32_t>(Screen));
    out[4] = Full ? 1 : 0;
    out[5] = FastCollector ? 1 : 0;
    std::memcpy(out + 6, Padding1, 2);
    Put32(out + 8, static_cast<uint32_t>(Color));
    std::memcpy(out + 12, Trofei, TROFEI_KIND_COUNT);
    out[19] = Padding2;
    Put32(out + 20, FloatBits(MusicVolume));
    Put32(out + 24, FloatBits(SoundVolume));
    std::memcpy(out + 28, Name, sizeof Name);
    out[48] = Cursor ? 1 : 0;
    out[49] = ShowHelp ? 1 : 0;
    std::memcpy(out + 50, Padding3, 2);
    Put32(out + 52, static_cast<uint32_t>(TotalTime));
    Put32(out + 56, static_cast<uint32_t>(FinishedCount));
    Put32(out + 60, TotalScore);
    Put32(out + 64, FramePieces);
    Put32(out + 68, static_cast<uint32_t>(Reserved1));
    out[72] = Reserved2;
    std::memcpy(out + 73, Padding4, 3);
}

std::string PUZZLE_PLAYER_PROFILE::FromImage(uint8_t const* data, size_t size, int32_t screen, bool full)
{
    *this = PUZZLE_PLAYER_PROFILE();
    SetDefaults(screen, full);
    IMAGE_READER r(data, size);

    if (!r.Has(0, 4)) {
        r.Mend("Screen");
    } else {
        int32_t code = static_cast<int32_t>(Get32(data));
        if (IsKnownScreen(code)) Screen = code;
        else r.Mend("Screen");
    }
    r.Bool(4, Full, "Full");
    r.Bool(5, FastCollector, "FastCollector");
    r.Bytes(6, Padding1, 2, "Padding1");
    r.Int(8, Color, "Color", false);
    for (int k = 0; k < TROFEI_KIND_COUNT; ++k) {
        static char const* const names[TROFEI_KIND_COUNT] = {"Trofei[0]", "Trofei[1]", "Trofei[2]", "Trofei[3]",
                                                             "Trofei[4]", "Trofei[5]", "Trofei[6]"};
        if (!r.Has(12 + k, 1) || data[12 + k] > kTrofeiMaxLevel[k]) r.Mend(names[k]);
        else Trofei[k] = data[12 + k];
    }
    r.Bytes(19, &Padding2, 1, "Padding2");
    r.Volume(20, MusicVolume, "MusicVolume");
    r.Volume(24, SoundVolume, "SoundVolume");
    r.Bytes(28, reinterpret_cast<uint8_t*>(Name), sizeof Name, "Name");
    r.Bool(48, Cursor, "Cursor");
    r.Bool(49, ShowHelp, "ShowHelp");
    r.Bytes(50, Padding3, 2, "Padding3");
    r.Int(52, TotalTime, "TotalTime", true);
    r.Int(56, FinishedCount, "FinishedCount", true);
    r.Uint(60, TotalScore, "TotalScore");
    r.Uint(64, FramePieces, "FramePieces");
    r.Int(68, Reserved1, "Reserved1", false);
    r.Bytes(72, &Reserved2, 1, "Reserved2");
    r.Bytes(73, Padding4, 3, "Padding4");
    return r.Mended;
}

bool IsPlainPlayerName(char const* name, size_t size)
{
    if (!name || size == 0) return false;
    if ((size == 1 && name[0] == '.') || (size == 2 && name[0] == '.' && name[1] == '.')) return false;
    auto const* p = reinterpret_cast<unsigned char const*>(name);
    int chars = 0;
    for (size_t i = 0; i < size;) {
        uint32_t cp = 0;
        int len = DecodeUtf8(p + i, size - i, cp);
        if (len == 0) return false;
        // Control characters (C0, DEL, C1) and the two separators.
        if (cp < 0x20 || (cp >= 0x7F && cp <= 0x9F) || cp == '/' || cp == '\\') return false;
        if (++chars > kPlayerNameMaxChars) return false;
        i += static_cast<size_t>(len);
    }
    return true;
}

int32_t DefaultScreen(int resPixels, int desktopW, int desktopH)
{
    if (static_cast<int64_t>(resPixels) == static_cast<int64_t>(desktopW) * desktopH)
        return QOR::JENUM::SCREEN_RES_DESKTOP;
    return resPixels;
}

bool IsKnownScreen(int32_t code)
{
    switch (code) {
    case QOR::JENUM::SCREEN_RES_DESKTOP:
    case QOR::JENUM::SCREEN_RES_800X600:
    case QOR::JENUM::SCREEN_RES_1024X768:
    case QOR::JENUM::SCREEN_RES_1440X900:
    case QOR::JENUM::SCREEN_RES_1920X1080:
        return true;
    default:
        return false;
    }
}

int SaveProfileRecord(char const* path, PUZZLE_PLAYER_PROFILE const& record)
{
    uint8_t image[PUZZLE_PLAYER_PROFILE::kImageSize];
    record.ToImage(image);
    return QOR::ReplaceFileAtomic(path, image, sizeof image);
}

PROFILE_RECORD_LOAD LoadProfileRecord(char const* path, PUZZLE_PLAYER_PROFILE& record, int32_t screen, bool full,
                                      std::string* mended)
{
    if (mended) mended->clear();
    if (!path) return PROFILE_RECORD_MISSING;
    // One byte more than the record tells a longer file from an exact one.
    std::string bytes;
    uint64_t fileSize = 0;
    const int read = QOR::ReadRegularFile(path, PUZZLE_PLAYER_PROFILE::kImageSize + 1, &bytes, &fileSize);
    if (read != QOR::READ_OK && read != QOR::READ_TOO_LONG) return PROFILE_RECORD_MISSING;
    const uint8_t* buf = reinterpret_cast<const uint8_t*>(bytes.data());
    const size_t got = bytes.size();

    std::string bad = record.FromImage(buf, got < PUZZLE_PLAYER_PROFILE::kImageSize ? got : PUZZLE_PLAYER_PROFILE::kImageSize,
                                       screen, full);
    bool sized = got == PUZZLE_PLAYER_PROFILE::kImageSize;
    if (bad.empty() && sized) return PROFILE_RECORD_OK;
    std::string size = sized ? "" : " holds " + std::to_string(fileSize) + " bytes, not 76;";
    std::printf("%s:%s fields that take their defaults: %s\n", path, size.c_str(), bad.empty() ? "none" : bad.c_str());
    if (mended) *mended = bad;
    return PROFILE_RECORD_MENDED;
}

} // namespace GAME
