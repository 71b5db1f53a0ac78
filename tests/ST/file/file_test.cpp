// File helpers: raw records byte for byte, line prepend and append, reads, truncation,
// deletion, the working folder and the dormant log.
#include <gtest/gtest.h>

#include "ST/file/file.h"
#include "ST/file/file_test_util.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <string>

using namespace filetest;

namespace {

TEST(FileRecord, SaveAndLoadKeepEveryByte)
{
    TempDir dir;
    const unsigned char record[8] = {0x01, 0x0A, 0x02, 0x0D, 0x0A, 0x03, 0x1A, 0x04};
    std::string path = dir / "set.bin";
    unsigned char copy[8];
    std::memcpy(copy, record, 8);
    ASSERT_EQ(QOR::ifile.SaveData(path.c_str(), copy, 8), 0);
    EXPECT_EQ(ReadBytes(path), std::string((const char*)record, 8));

    unsigned char back[8] = {};
    ASSERT_EQ(QOR::ifile.LoadData(path.c_str(), back, 8), 0);
    EXPECT_EQ(std::memcmp(back, record, 8), 0);

    // Saving replaces the file: a shorter record leaves no old tail behind.
    ASSERT_EQ(QOR::ifile.SaveData(path.c_str(), copy, 3), 0);
    EXPECT_EQ(ReadBytes(path).size(), 3u);
    // A short file fills the front of the record and leaves the rest as it was.
    unsigned char partial[8];
    std::memset(partial, 0xEE, 8);
    ASSERT_EQ(QOR::ifile.LoadData(path.c_str(), partial, 8), 0);
    EXPECT_EQ(std::memcmp(partial, record, 3), 0);
    for (int i = 3; i < 8; ++i) EXPECT_EQ(partial[i], 0xEE);

    // Backslashes are separators; a missing folder cannot be opened.
    std::string back_path = dir.path + "\\win.bin";
    EXPECT_EQ(QOR::ifile.SaveData(back_path.c_str(), copy, 8), 0);
    EXPECT_EQ(ReadBytes(dir / "win.bin").size(), 8u);
    EXPECT_EQ(QOR::ifile.SaveData((dir / "no/such.bin").c_str(), copy, 8), 1);
    EXPECT_EQ(QOR::ifile.LoadData((dir / "missing.bin").c_str(), back, 8), 1);
}

TEST(FileLines, PrependAndAppend)
{
    struct Case { const char* name; bool exists; const char* before; const char* first; const char* back; };
    const Case cases[] = {
        {"missing", false, "", "new", "new"},
        {"empty", true, "", "new", "new"},
        {"text", true, "old", "new\nold", "old\nnew"},
        {"two lines", true, "a\nb", "new\na\nb", "a\nb\nnew"},
    };
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string f = dir / (std::string(c.name) + ".first");
        std::string b = dir / (std::string(c.name) + ".back");
        if (c.exists) {
            WriteBytes(f, c.before);
            WriteBytes(b, c.before);
        }
        EXPECT_EQ(QOR::ifile.WriteInFileFirst(f.c_str(), "new"), 0);
        EXPECT_EQ(ReadBytes(f), c.first);
        EXPECT_EQ(QOR::ifile.WriteInFileBack(b.c_str(), "new"), 0);
        EXPECT_EQ(ReadBytes(b), c.back);
    }
    EXPECT_EQ(QOR::ifile.WriteInFileFirst((dir / "no/x").c_str(), "t"), 1);
    EXPECT_EQ(QOR::ifile.WriteInFileBack((dir / "no/x").c_str(), "t"), 1);
}

TEST(FileWhole, ReadTruncateDeleteAndExist)
{
    TempDir dir;
    std::string text = dir / "text.txt";
    WriteBytes(text, "line 1\r\nline 2");

    char* got = QOR::ifile.FileRead(text.c_str());
    ASSERT_NE(got, nullptr);
    EXPECT_STREQ(got, "line 1\r\nline 2");
    delete[] got;

    // A missing file is created empty first.
    std::string fresh = dir / "fresh.txt";
    got = QOR::ifile.FileRead(fresh.c_str());
    ASSERT_NE(got, nullptr);
    EXPECT_STREQ(got, "");
    delete[] got;
    EXPECT_TRUE(QOR::ifile.CheckFileExist(fresh.c_str()));
    EXPECT_EQ(QOR::ifile.FileRead((dir / "no/such.txt").c_str()), nullptr);
    EXPECT_EQ(QOR::ifile.FileRead(dir.path.c_str()), nullptr);

    EXPECT_EQ(QOR::ifile.CreateNewEmptyFile(text.c_str()), 0);
    EXPECT_EQ(ReadBytes(text), "");
    EXPECT_EQ(QOR::ifile.CreateNewEmptyFile((dir / "never.txt").c_str()), 1);
    EXPECT_FALSE(QOR::ifile.CheckFileExist((dir / "never.txt").c_str()));

    EXPECT_TRUE(QOR::ifile.CheckFileExist(dir.path.c_str()));
    EXPECT_EQ(QOR::ifile.FileDel(text.c_str()), 0);
    EXPECT_FALSE(QOR::ifile.CheckFileExist(text.c_str()));
    EXPECT_EQ(QOR::ifile.FileDel(text.c_str()), 1);
    EXPECT_EQ(QOR::ifile.FileDel(dir.path.c_str()), 1);
    EXPECT_TRUE(QOR::ifile.CheckFileExist(dir.path.c_str()));
}

TEST(FileGuard, OnlyRegularFilesWithinTheLimitAreRead)
{
    TempDir dir;
    WriteBytes(dir / "ten", "0123456789");
    ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0600), 0);
    ASSERT_EQ(symlink((dir / "ten").c_str(), (dir / "link").c_str()), 0);
    const struct {
        const char* name;
        size_t limit;
        int result;
        const char* bytes;
    } cases[] = {
        {"ten", 10, QOR::READ_OK, "0123456789"},  {"ten", 100, QOR::READ_OK, "0123456789"},
        {"ten", 9, QOR::READ_TOO_LONG, "012345678"}, {"ten", 0, QOR::READ_TOO_LONG, ""},
        {"none", 10, QOR::READ_MISSING, ""},       {"fifo", 10, QOR::READ_NOT_PLAIN, ""},
        {"link", 10, QOR::READ_NOT_PLAIN, ""},     {"", 10, QOR::READ_NOT_PLAIN, ""},
        {"link/x", 10, QOR::READ_NOT_PLAIN, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.limit));
        std::string out = "old";
        uint64_t size = 99;
        EXPECT_EQ(QOR::ReadRegularFile((dir / c.name).c_str(), c.limit, &out, &size), c.result);
        EXPECT_EQ(out, c.bytes);
        EXPECT_EQ(size, c.result == QOR::READ_OK || c.result == QOR::READ_TOO_LONG ? 10u : 0u);
    }
    // Outside the guarded folder a folder on the way may be a link; below it none may.
    ASSERT_EQ(symlink(dir.path.c_str(), (dir / "self").c_str()), 0);
    std::string out;
    EXPECT_EQ(QOR::ReadRegularFile((dir / "self/ten").c_str(), 10, &out), QOR::READ_OK);
    QOR::SetGuardedFolder(dir.path.c_str());
    EXPECT_EQ(QOR::ReadRegularFile((dir / "self/ten").c_str(), 10, &out), QOR::READ_NOT_PLAIN);
    EXPECT_EQ(QOR::ReadRegularFile((dir / "ten").c_str(), 10, &out), QOR::READ_OK);
    EXPECT_EQ(QOR::ReadRegularFile((dir / "self/../ten").c_str(), 10, &out), QOR::READ_NOT_PLAIN);
    EXPECT_EQ(QOR::GetPathKind((dir / "self").c_str()), QOR::PATH_LINK);
    EXPECT_EQ(QOR::GetPathKind((dir / "self/ten").c_str()), QOR::PATH_OTHER);
    QOR::SetGuardedFolder(nullptr);
}

TEST(FileWorkingFolder, SetAndGet)
{
    TempDir dir;
    std::string before = QOR::ifile.GetCurrentDir();
    char real[4096];
    ASSERT_NE(realpath(dir.path.c_str(), real), nullptr);
    EXPECT_EQ(QOR::ifile.SetCurrentDir(dir.path.c_str()), 0);
    EXPECT_STREQ(QOR::ifile.GetCurrentDir(), real);
    EXPECT_EQ(QOR::ifile.GetCurrentDir(), QOR::ifile.WorkBuf);
    EXPECT_EQ(QOR::ifile.SetCurrentDir((dir / "missing").c_str()), 0);
    EXPECT_STREQ(QOR::ifile.GetCurrentDir(), real);

    // A working folder too long for WorkBuf gives an empty text rather than a cut path.
    std::string deep = real;
    while (deep.size() < 300) {
        deep += "/" + std::string(60, 'x');
        ASSERT_EQ(QOR::ifile.CreateDir(deep.c_str()), 0);
    }
    QOR::ifile.SetCurrentDir(deep.c_str());
    EXPECT_STREQ(QOR::ifile.GetCurrentDir(), "");
    // The path of any length is there for callers that join names to it.
    EXPECT_EQ(QOR::CurrentDirPath(), deep);
    QOR::ifile.SetCurrentDir(before.c_str());
}

TEST(FileLog, DormantUntilOpened)
{
    TempDir dir;
    QOR::iFile f;
    EXPECT_FALSE(f.LogOpen);
    EXPECT_EQ(f.Log("text"), 1);
    EXPECT_EQ(f.Log(5), 1);
    EXPECT_EQ(f.Log(1.5f), 1);
    EXPECT_EQ(f.Log("label", "value"), 1);
    f << "nothing";
    EXPECT_FALSE(f.CheckFileExist((dir / "game.log").c_str()));

    ASSERT_EQ(f.LogInit("game", dir.path.c_str()), 0);
    EXPECT_TRUE(f.LogOpen);
    EXPECT_EQ(f.Log(7), 0);
    EXPECT_EQ(f.Log(0.5f), 0);
    EXPECT_EQ(f.Log("k", "v"), 0);
    f << "top";
    f >> "bottom";
    EXPECT_EQ(ReadBytes(dir / "game.log"), "top\nInit\n7\n0.500000\nk\tv\nbottom");
}

} // namespace
