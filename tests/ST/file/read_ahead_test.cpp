// Pictures read ahead from packs: a later read and decode gives exactly what reading and
// decoding the pack gives, again and again, also for pictures that could not be read ahead
// (a wrong password, a damaged entry) and for a pack changed on disk after it was read ahead.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "ST/file/file.h"
#include "ST/file/file_test_util.h"
#include "ST/platform/image_sdl.h"

using namespace filetest;

namespace {

const char* kPass = "ahead-pass";

struct PICTURE {
    int W = 0, H = 0;
    std::vector<uint32_t> Pixels;
    bool operator==(const PICTURE& o) const { return W == o.W && H == o.H && Pixels == o.Pixels; }
};

void SavePicture(const std::string& path, int w, int h, uint32_t seed)
{
    std::vector<uint32_t> px(static_cast<size_t>(w) * h);
    for (size_t i = 0; i < px.size(); ++i) px[i] = 0xFF000000u | (seed * 2654435761u + static_cast<uint32_t>(i) * 40503u);
    ASSERT_TRUE(platform::SavePng(path.c_str(), w, h, px.data()));
}

// One colour all over: pictures of one size in other colours make files of one length.
void SavePlain(const std::string& path, int w, int h, uint32_t colour)
{
    std::vector<uint32_t> px(static_cast<size_t>(w) * h, colour);
    ASSERT_TRUE(platform::SavePng(path.c_str(), w, h, px.data()));
}

// The picture as the renderer's loader reads it: open, find, read, decode, free, close.
bool Load(const std::string& pack, const char* name, const char* pass, PICTURE* out)
{
    QOR::iFile& f = QOR::ifile;
    bool ok = f.ZipOpen(pack.c_str()) == 1 && f.ZipFindFile(name) == 1 && f.ZipReadFile(pass) == 1 &&
              platform::DecodeImage(f.ZipData, static_cast<size_t>(f.ZipFileInfo.uncompressed_size), &out->W, &out->H,
                                    &out->Pixels);
    f.ZipClearData();
    f.ZipCloze();
    return ok;
}

class ReadAhead : public ::testing::Test {
protected:
    TempDir dir;
    std::string pack = dir / "pack.zip";

    int Zip(const std::string& args) { return std::system(("cd '" + dir.path + "' && zip -q -X " + args).c_str()); }

    void SetUp() override
    {
        SavePicture(dir / "a.png", 40, 30, 1);
        SavePicture(dir / "b.png", 64, 64, 2);
        SavePicture(dir / "c.png", 7, 90, 3);
        ASSERT_EQ(Zip(std::string("-9 -P ") + kPass + " pack.zip a.png b.png c.png"), 0) << "zip must be installed";
    }
    void TearDown() override { QOR::EndReadAhead(); }

    // What the pack gives without any read-ahead.
    std::vector<PICTURE> Direct()
    {
        std::vector<PICTURE> out(3);
        const char* names[] = {"a.png", "b.png", "c.png"};
        for (int i = 0; i < 3; ++i) EXPECT_TRUE(Load(pack, names[i], kPass, &out[static_cast<size_t>(i)])) << names[i];
        return out;
    }
};

TEST_F(ReadAhead, ReadsAndDecodesGiveWhatThePackHolds)
{
    const std::vector<PICTURE> direct = Direct();
    const struct {
        const char* what;
        const char* pass;
    } cases[] = {{"right password", kPass}, {"wrong password ahead", "not-it"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QOR::PACK_KEY key{pack.c_str(), c.pass};
        QOR::ReadAheadPictures(&key, 1);
        // Each twice and interleaved: a picture lent for freed bytes must never reach another.
        for (int round = 0; round < 2; ++round)
            for (const char* name : {"c.png", "a.png", "b.png"}) {
                PICTURE p;
                ASSERT_TRUE(Load(pack, name, kPass, &p)) << name;
                EXPECT_TRUE(p == direct[static_cast<size_t>(name[0] - 'a')]) << name;
                // The wrong password is still refused, whatever was read ahead.
                EXPECT_FALSE(Load(pack, name, "not-it", &p)) << name;
            }
        QOR::EndReadAhead();
    }
}

TEST_F(ReadAhead, APackChangedOnDiskIsReadAnew)
{
    SavePlain(dir / "a.png", 40, 30, 0xFF112233u);
    SavePlain(dir / "b.png", 64, 64, 0xFF445566u);
    const size_t sizes[] = {ReadBytes(dir / "a.png").size(), ReadBytes(dir / "b.png").size()};
    ASSERT_EQ(Zip(std::string("-9 -P ") + kPass + " pack.zip a.png b.png"), 0);
    const QOR::PACK_KEY key{pack.c_str(), kPass};
    QOR::ReadAheadPictures(&key, 1);
    PICTURE before[2];
    ASSERT_TRUE(Load(pack, "a.png", kPass, &before[0]));
    ASSERT_TRUE(Load(pack, "b.png", kPass, &before[1]));
    // Overwritten in place (the same file, its time given back) with other pictures under
    // the same names, while what was read ahead is still there.
    SavePlain(dir / "a.png", 40, 30, 0xFF332211u);
    SavePlain(dir / "b.png", 64, 64, 0xFF665544u);
    ASSERT_EQ(Zip(std::string("-9 -P ") + kPass + " other.zip a.png b.png c.png"), 0);
    // Entries of the same lengths as before.
    ASSERT_EQ(ReadBytes(dir / "a.png").size(), sizes[0]);
    ASSERT_EQ(ReadBytes(dir / "b.png").size(), sizes[1]);
    ASSERT_EQ(std::system(("cd '" + dir.path + "' && touch -r pack.zip stamp && cat other.zip > pack.zip && touch -r stamp pack.zip").c_str()), 0);
    PICTURE after[2];
    ASSERT_TRUE(Load(pack, "a.png", kPass, &after[0]));
    ASSERT_TRUE(Load(pack, "b.png", kPass, &after[1]));
    QOR::EndReadAhead();
    const std::vector<PICTURE> now = Direct();
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(after[i] == now[static_cast<size_t>(i)]) << i;
        EXPECT_FALSE(after[i] == before[i]) << i;
    }
}

TEST_F(ReadAhead, DamagedEntriesFailAsWithoutIt)
{
    // One byte of b's data changed: its CRC no longer holds.
    std::string bytes = ReadBytes(pack);
    const size_t at = bytes.find("b.png");
    ASSERT_NE(at, std::string::npos);
    bytes[at + 5 + 40] ^= 0x5A;
    WriteBytes(pack, bytes);
    const QOR::PACK_KEY key{pack.c_str(), kPass};
    QOR::ReadAheadPictures(&key, 1);
    PICTURE p;
    testing::internal::CaptureStdout();
    const bool loaded = Load(pack, "b.png", kPass, &p);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_FALSE(loaded);
    EXPECT_NE(out.find("ReadError"), std::string::npos) << out;
    EXPECT_TRUE(Load(pack, "a.png", kPass, &p));
    EXPECT_TRUE(Load(pack, "c.png", kPass, &p));
}

} // namespace
