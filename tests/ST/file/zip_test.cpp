// Reading packs made by Debian's zip with a password: stored and deflated entries, wrong
// passwords, damaged packs, missing and case-different names, long names, and that the
// entry buffer and the pack are released between uses.
#include <gtest/gtest.h>

#include "ST/file/file.h"
#include "ST/file/file_test_util.h"

#include <cstdio>
#include <cstdlib>
#include <string>

using namespace filetest;

namespace {

const char* kPass = "s3cret-pack";

std::string Compressible()
{
    std::string s;
    for (int i = 0; i < 20000; ++i) s += "row " + std::to_string(i % 97) + "\n";
    return s;
}

const char kStoredBytes[] = "raw\0bytes\n\r\x1a\xff end";
const std::string kStored(kStoredBytes, sizeof kStoredBytes - 1);
const std::string kLongDir(200, 'd');
const std::string kLongFile(100, 'f');

class ZipPack : public ::testing::Test {
protected:
    static TempDir* dir;
    static std::string pack;

    static void SetUpTestSuite()
    {
        dir = new TempDir;
        WriteBytes(*dir / "stored.bin", kStored);
        WriteBytes(*dir / "deflated.txt", Compressible());
        WriteBytes(*dir / "Picture.png", "case");
        std::filesystem::create_directory(*dir / kLongDir);
        WriteBytes(*dir / (kLongDir + "/" + kLongFile), "long");
        pack = *dir / "pack.zip";
        std::string cd = "cd '" + dir->path + "' && ";
        std::string cmd = cd + "zip -q -0 -P " + kPass + " pack.zip stored.bin && " + cd + "zip -q -9 -P " + kPass +
                          " pack.zip deflated.txt Picture.png " + kLongDir + "/" + kLongFile;
        ASSERT_EQ(std::system(cmd.c_str()), 0) << "zip must be installed";
    }
    static void TearDownTestSuite() { delete dir; }

    // Copy of the pack with one byte changed or the tail cut off.
    static std::string Damaged(const std::string& name, long flipAt, size_t keep)
    {
        std::string bytes = ReadBytes(pack);
        if (flipAt >= 0) bytes[flipAt] ^= 0x55;
        bytes.resize(std::min(keep, bytes.size()));
        std::string p = *dir / name;
        WriteBytes(p, bytes);
        return p;
    }

    // Offset of the first data byte of the local entry with this name.
    static long DataOffset(const std::string& name)
    {
        std::string b = ReadBytes(pack);
        size_t at = b.find(std::string("PK\x03\x04", 4));
        while (at != std::string::npos) {
            auto u16 = [&](size_t o) { return (unsigned char)b[o] | ((unsigned char)b[o + 1] << 8); };
            size_t n = u16(at + 26), m = u16(at + 28);
            if (b.compare(at + 30, n, name) == 0) return (long)(at + 30 + n + m);
            at = b.find(std::string("PK\x03\x04", 4), at + 4);
        }
        return -1;
    }
};

TempDir* ZipPack::dir = nullptr;
std::string ZipPack::pack;

TEST_F(ZipPack, ReadsStoredAndDeflatedEntriesExactly)
{
    struct Case { const char* name; std::string bytes; };
    const Case cases[] = {
        {"stored.bin", kStored},
        {"deflated.txt", Compressible()},
        {"Picture.png", "case"},
    };
    QOR::iFile f;
    ASSERT_EQ(f.ZipOpen(pack.c_str()), 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(f.ZipFindFile(c.name), 1);
        EXPECT_STREQ(f.EntryName, c.name);
        ASSERT_EQ(f.ZipFileInfo.uncompressed_size, c.bytes.size());
        // Each read replaces the previous buffer; the sanitizer build catches a leak.
        ASSERT_EQ(f.ZipReadFile(kPass), 1);
        EXPECT_EQ(std::string((char*)f.ZipData, c.bytes.size()), c.bytes);
    }
    EXPECT_EQ(f.ZipClearData(), 1);
    EXPECT_EQ(f.ZipData, nullptr);
    EXPECT_EQ(f.ZipCloze(), 1);
    EXPECT_EQ(f.Pack, nullptr);
}

TEST_F(ZipPack, WrongOrMissingPasswordIsRefused)
{
    const char* wrong[] = {"", "S3CRET-PACK", "s3cret-pac", "s3cret-pack ", "x", nullptr};
    QOR::iFile f;
    ASSERT_EQ(f.ZipOpen(pack.c_str()), 1);
    for (const char* entry : {"stored.bin", "deflated.txt"}) {
        ASSERT_EQ(f.ZipFindFile(entry), 1);
        for (const char* pw : wrong) {
            SCOPED_TRACE(std::string(entry) + " / " + (pw ? pw : "(null)"));
            EXPECT_EQ(f.ZipReadFile(pw), -1);
            EXPECT_EQ(f.ZipData, nullptr);
        }
        // The entry is still readable with the right password afterwards.
        EXPECT_EQ(f.ZipReadFile(kPass), 1);
    }
}

TEST_F(ZipPack, DamagedPacksAreFailuresNeverGarbage)
{
    long stored = DataOffset("stored.bin");
    long deflated = DataOffset("deflated.txt");
    ASSERT_GT(stored, 0);
    ASSERT_GT(deflated, 0);
    size_t whole = ReadBytes(pack).size();
    struct Case { const char* file; long flip; size_t keep; const char* entry; int open; };
    const Case cases[] = {
        // The 12-byte encryption header comes first; flip a byte of the content behind it.
        {"flip-stored.zip", stored + 12 + 5, whole, "stored.bin", 1},
        {"flip-deflated.zip", deflated + 12 + 40, whole, "deflated.txt", 1},
        {"flip-deflated-late.zip", deflated + 12 + 400, whole, "deflated.txt", 1},
        {"truncated.zip", -1, whole / 2, "stored.bin", -1},
        {"empty-file.zip", -1, 0, "stored.bin", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        QOR::iFile f;
        std::string p = Damaged(c.file, c.flip, c.keep);
        ASSERT_EQ(f.ZipOpen(p.c_str()), c.open);
        if (c.open != 1) {
            EXPECT_EQ(f.ZipFindFile(c.entry), -1);
            EXPECT_EQ(f.ZipReadFile(kPass), -1);
            continue;
        }
        ASSERT_EQ(f.ZipFindFile(c.entry), 1);
        EXPECT_EQ(f.ZipReadFile(kPass), -1);
        EXPECT_EQ(f.ZipData, nullptr);
    }
}

// Entries whose central record claims an absurd size or strong encryption are refused before
// anything is opened or allocated (the sanitizer build sees no leak and no huge allocation).
TEST_F(ZipPack, HostileSizesAndStrongEncryptionAreRefused)
{
    std::string bytes = ReadBytes(pack);
    size_t central = bytes.find(std::string("PK\x01\x02", 4));
    ASSERT_NE(central, std::string::npos);
    ASSERT_EQ(bytes.compare(central + 46, 10, "stored.bin"), 0);
    auto put32 = [](std::string& b, size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) b[at + i] = (char)(v >> (8 * i));
    };
    struct Case { const char* file; size_t at; uint32_t value; };
    const Case cases[] = {
        {"huge.zip", central + 24, 0xFFFFFFF0u},          // uncompressed size
        {"just-over.zip", central + 24, (64u << 20) + 1},
        {"strong.zip", central + 8, 0x0041},             // encrypted + strong encryption flags
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        std::string b = bytes;
        put32(b, c.at, c.value);
        if (c.at == central + 8) b[central + 10] = b[central + 11] = 0; // keep the method field
        std::string p = *dir / c.file;
        WriteBytes(p, b);
        QOR::iFile f;
        ASSERT_EQ(f.ZipOpen(p.c_str()), 1);
        ASSERT_EQ(f.ZipFindFile("stored.bin"), 1);
        testing::internal::CaptureStdout();
        EXPECT_EQ(f.ZipReadFile(kPass), -1);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "ReadError\n");
        EXPECT_EQ(f.ZipData, nullptr);
        // The other entries stay readable.
        ASSERT_EQ(f.ZipFindFile("Picture.png"), 1);
        EXPECT_EQ(f.ZipReadFile(kPass), 1);
    }
}

TEST_F(ZipPack, MissingAndCaseDifferentNamesAreNotFound)
{
    QOR::iFile f;
    ASSERT_EQ(f.ZipOpen(pack.c_str()), 1);
    for (const char* name : {"missing.txt", "picture.png", "PICTURE.PNG", "stored.bin ", "", "Picture"}) {
        SCOPED_TRACE(name);
        testing::internal::CaptureStdout();
        EXPECT_EQ(f.ZipFindFile(name), -1);
        std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(out, std::string("Zip not find ") + name + "\n");
        // A failed search leaves no entry to read.
        EXPECT_EQ(f.ZipReadFile(kPass), -1);
    }
}

TEST_F(ZipPack, NoPackNoEntryAndUnopenablePaths)
{
    QOR::iFile f;
    EXPECT_EQ(f.ZipFindFile("stored.bin"), -1);
    EXPECT_EQ(f.ZipReadFile(kPass), -1);
    EXPECT_EQ(f.ZipOpen((*dir / "nope.zip").c_str()), -1);
    EXPECT_EQ(f.ZipOpen(nullptr), -1);
    EXPECT_EQ(f.ZipOpen(dir->path.c_str()), -1);

    // An empty pack: only the end record.
    std::string empty = *dir / "empty.zip";
    WriteBytes(empty, std::string("PK\x05\x06", 4) + std::string(18, '\0'));
    ASSERT_EQ(f.ZipOpen(empty.c_str()), 1);
    testing::internal::CaptureStdout();
    EXPECT_EQ(f.ZipFindFile("stored.bin"), -1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST_F(ZipPack, ReopeningReplacesThePackAndBackslashesAreSeparators)
{
    std::string back = pack;
    back.replace(back.rfind('/'), 1, "\\");
    QOR::iFile f;
    ASSERT_EQ(f.ZipOpen(pack.c_str()), 1);
    ASSERT_EQ(f.ZipFindFile("Picture.png"), 1);
    ASSERT_EQ(f.ZipReadFile(kPass), 1);
    // A second open without a close releases the first pack and forgets its entry.
    ASSERT_EQ(f.ZipOpen(back.c_str()), 1);
    EXPECT_EQ(f.ZipReadFile(kPass), -1);
    ASSERT_EQ(f.ZipFindFile("stored.bin"), 1);
    ASSERT_EQ(f.ZipReadFile(kPass), 1);
    EXPECT_EQ(std::string((char*)f.ZipData, kStored.size()), kStored);
}

TEST_F(ZipPack, LongEntryNamesMatchInFullAndAreCutInEntryName)
{
    std::string full = kLongDir + "/" + kLongFile;
    QOR::iFile f;
    ASSERT_EQ(f.ZipOpen(pack.c_str()), 1);
    ASSERT_EQ(f.ZipFindFile(full.c_str()), 1);
    EXPECT_EQ(std::string(f.EntryName), full.substr(0, 249));
    ASSERT_EQ(f.ZipReadFile(kPass), 1);
    EXPECT_EQ(std::string((char*)f.ZipData, 4), "long");

    testing::internal::CaptureStdout();
    EXPECT_EQ(f.ZipFindFile(full.substr(0, 249).c_str()), -1);
    testing::internal::GetCapturedStdout();
}

TEST_F(ZipPack, CurrentPackIsThePointerItself)
{
    static char name[] = "gui.zip";
    static char pass[] = "pw";
    QOR::iFile f;
    EXPECT_EQ(f.CurrentPack, nullptr);
    f.ZipSetCurrentPack(name);
    f.ZipSetCurrentPass(pass);
    EXPECT_EQ(f.CurrentPack, name);
    EXPECT_EQ(f.CurrentPass, pass);
    f.ZipSetCurrentPack(nullptr);
    EXPECT_EQ(f.CurrentPack, nullptr);
}

} // namespace

// A closed pack's directory is kept for the next open; a pack changed on disk in between,
// even in place to the same size and time, is read anew, and two holders never share one.
TEST_F(ZipPack, ReopenedPacksFollowTheFileOnDisk)
{
    const std::string p = *dir / "changing.zip";
    const std::string cd = "cd '" + dir->path + "' && ";
    auto zip = [&](const char* text, const char* name) {
        WriteBytes(*dir / "entry.txt", text);
        std::filesystem::remove(*dir / name);
        return std::system((cd + "zip -q -X -0 -P " + kPass + " " + name + " entry.txt").c_str());
    };
    auto read = [&](QOR::iFile& f) {
        if (f.ZipOpen(p.c_str()) != 1 || f.ZipFindFile("entry.txt") != 1 || f.ZipReadFile(kPass) != 1) return std::string();
        std::string s(reinterpret_cast<char*>(f.ZipData), f.ZipFileInfo.uncompressed_size);
        f.ZipClearData();
        return s;
    };
    QOR::iFile f, g;
    ASSERT_EQ(zip("first", "changing.zip"), 0);
    EXPECT_EQ(read(f), "first");
    f.ZipCloze();
    EXPECT_EQ(read(f), "first");
    f.ZipCloze();

    // The same file (inode) overwritten with a pack of the same length, its time given back.
    ASSERT_EQ(zip("secnd", "other.zip"), 0);
    ASSERT_EQ(ReadBytes(*dir / "other.zip").size(), ReadBytes(p).size());
    ASSERT_EQ(std::system((cd + "touch -r changing.zip stamp && cat other.zip > changing.zip && touch -r stamp changing.zip").c_str()), 0);
    EXPECT_EQ(read(f), "secnd");

    // Held by f, opened by g: g gets a pack of its own, and both read.
    EXPECT_EQ(read(g), "secnd");
    ASSERT_EQ(f.ZipFindFile("entry.txt"), 1);
    ASSERT_EQ(f.ZipReadFile(kPass), 1);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(f.ZipData), 5), "secnd");
    f.ZipCloze();
    g.ZipCloze();

    // Replaced by another file, then gone.
    ASSERT_EQ(zip("third", "changing.zip"), 0);
    EXPECT_EQ(read(f), "third");
    f.ZipCloze();
    std::filesystem::remove(p);
    EXPECT_EQ(f.ZipOpen(p.c_str()), -1);
}
