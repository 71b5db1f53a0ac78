// Packs written by the pack writer are read back by the game's file service with the right
// password and refused with a wrong one; every entry is deflated, encrypted and dated the
// same; bad requests fail without touching an existing pack or showing the password.
#include <gtest/gtest.h>

#include "ST/file/file.h"
#include "ST/file/file_test_util.h"
#include "tools/packgen/pack_writer.h"

#include <cstdlib>
#include <string>
#include <vector>

using namespace filetest;
using packgen::PackEntry;
using packgen::WritePack;

namespace {

const std::string kPass = "gen-Pass_42";

std::vector<uint8_t> Bytes(const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); }

std::vector<PackEntry> Sample()
{
    std::string big;
    for (int i = 0; i < 5000; ++i) big += "glyph " + std::to_string(i % 31) + ";";
    std::string raw;
    for (int i = 0; i < 256; ++i) raw += (char)i;
    return {
        {"gui/button.png", Bytes(raw)},
        {"fonts/comix.fnt", Bytes(big)},
        {"empty.txt", {}},
        {"Case.xml", Bytes("<a/>")},
    };
}

std::string Str(const uint8_t* p, uint64_t n) { return std::string((const char*)p, n); }

TEST(PackWriter, ReadBackWithTheRightPasswordOnly)
{
    TempDir dir;
    std::string pack = dir / "gui.zip";
    std::string error;
    auto entries = Sample();
    ASSERT_TRUE(WritePack(pack, entries, kPass, &error)) << error;

    QOR::iFile f;
    ASSERT_EQ(f.ZipOpen(pack.c_str()), 1);
    for (const PackEntry& e : entries) {
        SCOPED_TRACE(e.name);
        ASSERT_EQ(f.ZipFindFile(e.name.c_str()), 1);
        ASSERT_EQ(f.ZipReadFile(kPass.c_str()), 1);
        ASSERT_EQ(f.ZipFileInfo.uncompressed_size, e.data.size());
        EXPECT_EQ(Str(f.ZipData, e.data.size()), Str(e.data.data(), e.data.size()));
        // NOTE: an empty entry has no bytes to get wrong; a wrong password that passes the
        // one-byte check (1 in 256) reads it as empty, which is its content.
        if (e.data.empty()) continue;
        for (const char* wrong : {"gen-pass_42", "gen-Pass_4", "", "x"}) {
            SCOPED_TRACE(wrong);
            EXPECT_EQ(f.ZipReadFile(wrong), -1);
            EXPECT_EQ(f.ZipData, nullptr);
        }
        EXPECT_EQ(f.ZipReadFile(nullptr), -1);
    }
    // Deflated: the repetitive entry shrinks well below its size.
    ASSERT_EQ(f.ZipFindFile("fonts/comix.fnt"), 1);
    EXPECT_LT(f.ZipFileInfo.compressed_size, f.ZipFileInfo.uncompressed_size / 4);
    testing::internal::CaptureStdout();
    EXPECT_EQ(f.ZipFindFile("case.xml"), -1);
    testing::internal::GetCapturedStdout();
}

// Method, flags and DOS time and date of every central directory record.
struct Central { int flags, method, time, date; std::string name; };
std::vector<Central> CentralRecords(const std::string& bytes)
{
    auto u16 = [&](size_t o) { return (unsigned char)bytes[o] | ((unsigned char)bytes[o + 1] << 8); };
    std::vector<Central> out;
    for (size_t at = bytes.find("PK\x01\x02"); at != std::string::npos; at = bytes.find("PK\x01\x02", at + 4))
        out.push_back({u16(at + 8), u16(at + 10), u16(at + 12), u16(at + 14), bytes.substr(at + 46, u16(at + 28))});
    return out;
}

TEST(PackWriter, EveryEntryEncryptedDeflatedAndDatedAlike)
{
    TempDir dir;
    std::string error;
    ASSERT_TRUE(WritePack(dir / "a.zip", Sample(), kPass, &error)) << error;
    setenv("TZ", "Pacific/Auckland", 1);
    ASSERT_TRUE(WritePack(dir / "b.zip", Sample(), kPass, &error)) << error;
    unsetenv("TZ");
    std::string a = ReadBytes(dir / "a.zip");
    std::string b = ReadBytes(dir / "b.zip");
    EXPECT_EQ(a.size(), b.size());
    auto ca = CentralRecords(a);
    auto cb = CentralRecords(b);
    ASSERT_EQ(ca.size(), 4u);
    ASSERT_EQ(cb.size(), 4u);
    const int noon = 12 << 11, newYear2020 = (40 << 9) | (1 << 5) | 1;
    for (size_t i = 0; i < ca.size(); ++i) {
        SCOPED_TRACE(ca[i].name);
        EXPECT_EQ(ca[i].name, Sample()[i].name);
        EXPECT_EQ(ca[i].flags & 1, 1) << "encrypted";
        EXPECT_EQ(ca[i].method, 8) << "deflated";
        EXPECT_EQ(ca[i].time, noon);
        EXPECT_EQ(ca[i].date, newYear2020);
        EXPECT_EQ(cb[i].time, noon);
        EXPECT_EQ(cb[i].date, newYear2020);
    }
    EXPECT_EQ(a.find(kPass), std::string::npos);
}

TEST(PackWriter, BadRequestsFailAndKeepTheOldPack)
{
    TempDir dir;
    std::string pack = dir / "keep.zip";
    WriteBytes(pack, "old pack");
    struct Case { const char* why; std::vector<PackEntry> entries; std::string password; std::string path; };
    const Case cases[] = {
        {"empty password", Sample(), "", pack},
        {"no entries", {}, kPass, pack},
        {"repeated name", {{"a", Bytes("1")}, {"a", Bytes("2")}}, kPass, pack},
        {"empty name", {{"", Bytes("1")}}, kPass, pack},
        {"name too long", {{std::string(250, 'n'), Bytes("1")}}, kPass, pack},
        {"missing folder", Sample(), kPass, dir / "no/such.zip"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        std::string error;
        EXPECT_FALSE(WritePack(c.path, c.entries, c.password, &error));
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(error.find(kPass), std::string::npos);
        EXPECT_EQ(ReadBytes(pack), "old pack");
        EXPECT_FALSE(WritePack(c.path, c.entries, c.password, nullptr));
    }
    EXPECT_TRUE(WritePack(pack, {{std::string(249, 'n'), Bytes("1")}}, kPass, nullptr));
}

TEST(PackWriter, CommandLinePacksAFolder)
{
    TempDir dir;
    fs::create_directories(dir / "root/gui");
    WriteBytes(dir / "root/gui/b.png", "bee");
    WriteBytes(dir / "root/a.txt", "ay");
    WriteBytes(dir / "pass", kPass + "\n");
    std::string cmd = std::string(PACKGEN_EXE) + " '" + (dir / "out.zip") + "' '" + (dir / "pass") + "' '" + (dir / "root") + "'";
    ASSERT_EQ(std::system(cmd.c_str()), 0);

    QOR::iFile f;
    ASSERT_EQ(f.ZipOpen((dir / "out.zip").c_str()), 1);
    for (auto [name, bytes] : {std::pair{"a.txt", "ay"}, std::pair{"gui/b.png", "bee"}}) {
        SCOPED_TRACE(name);
        ASSERT_EQ(f.ZipFindFile(name), 1);
        ASSERT_EQ(f.ZipReadFile(kPass.c_str()), 1);
        EXPECT_EQ(Str(f.ZipData, f.ZipFileInfo.uncompressed_size), bytes);
    }
    // Named entries only, and a missing one is an error.
    std::string one = std::string(PACKGEN_EXE) + " '" + (dir / "one.zip") + "' '" + (dir / "pass") + "' '" + (dir / "root") + "' gui/b.png";
    ASSERT_EQ(std::system(one.c_str()), 0);
    std::string missing = one + " nope.txt 2>/dev/null";
    EXPECT_NE(std::system(missing.c_str()), 0);
}

} // namespace
