// The settings record and set.bin: the byte layout, a byte-exact round trip, damaged and
// odd-sized files, and a save killed at many moments.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "GAME/records/profile_record.h"
#include "ST/file/file_test_util.h"

using GAME::PUZZLE_PLAYER_PROFILE;
using filetest::ReadBytes;
using filetest::TempDir;
using filetest::WriteBytes;

namespace {

constexpr int32_t kScreen = 786432;

std::string Image(PUZZLE_PLAYER_PROFILE const& r)
{
    uint8_t b[76];
    r.ToImage(b);
    return std::string(reinterpret_cast<char*>(b), 76);
}

PUZZLE_PLAYER_PROFILE Sample()
{
    PUZZLE_PLAYER_PROFILE r;
    r.SetDefaults(QOR::JENUM::SCREEN_RES_1440X900, true);
    r.FastCollector = true;
    r.Color = 0x0A0D1A7F;
    for (int k = 0; k < TROFEI_KIND_COUNT; ++k) r.Trofei[k] = GAME::kTrofeiMaxLevel[k];
    r.MusicVolume = 1.0f;
    r.SoundVolume = 0.0f;
    r.Cursor = false;
    r.TotalTime = 0x1A0A0D0A;
    r.FinishedCount = 10;
    r.TotalScore = 26;
    r.FramePieces = 0xFFFFFFFFu;
    return r;
}

} // namespace

TEST(ProfileRecord, NewRecordIsZeroAndDefaultsMatchTheFileLayout)
{
    PUZZLE_PLAYER_PROFILE r;
    EXPECT_EQ(Image(r), std::string(76, '\0'));
    r.SetDefaults(0, false);
    std::string b = Image(r);
    // Colour -1, both volumes 0.3 (bits 0x3E99999A), own pointer and help on.
    EXPECT_EQ(b.substr(8, 4), std::string("\xFF\xFF\xFF\xFF", 4));
    EXPECT_EQ(b.substr(20, 4), std::string("\x9A\x99\x99\x3E", 4));
    EXPECT_EQ(b.substr(24, 4), std::string("\x9A\x99\x99\x3E", 4));
    EXPECT_EQ(b[48], 1);
    EXPECT_EQ(b[49], 1);
    EXPECT_EQ(b[4], 0);
}

TEST(ProfileRecord, SaveAndLoadKeepEveryByte)
{
    TempDir dir;
    std::string path = dir / "set.bin";
    PUZZLE_PLAYER_PROFILE r = Sample();
    ASSERT_EQ(GAME::SaveProfileRecord(path.c_str(), r), 0);
    std::string bytes = ReadBytes(path);
    ASSERT_EQ(bytes.size(), 76u);
    EXPECT_EQ(bytes, Image(r));
    // Score 26 and 10 are the bytes 0x1A and 0x0A, which a text-mode file would change.
    EXPECT_EQ(bytes.substr(60, 4), std::string("\x1A\0\0\0", 4));
    EXPECT_EQ(bytes.substr(56, 4), std::string("\x0A\0\0\0", 4));
    EXPECT_EQ(bytes.substr(12, 7), std::string("\x05\x03\x04\x04\x04\x06\x01", 7));

    PUZZLE_PLAYER_PROFILE back;
    std::string mended = "x";
    EXPECT_EQ(GAME::LoadProfileRecord(path.c_str(), back, 0, false, &mended), GAME::PROFILE_RECORD_OK);
    EXPECT_EQ(mended, "");
    EXPECT_EQ(Image(back), bytes);
    ASSERT_EQ(GAME::SaveProfileRecord(path.c_str(), back), 0);
    EXPECT_EQ(ReadBytes(path), bytes);
}

TEST(ProfileRecord, DamagedRecordsKeepTheirSoundFields)
{
    std::string good = Image(Sample());
    auto with = [&](size_t at, std::string const& bytes) {
        std::string b = good;
        b.replace(at, bytes.size(), bytes);
        return b;
    };
    float nan = std::numeric_limits<float>::quiet_NaN();
    std::string nanBytes(4, 0), bigBytes(4, 0);
    std::memcpy(nanBytes.data(), &nan, 4);
    float big = 1.5f;
    std::memcpy(bigBytes.data(), &big, 4);
    struct CASE {
        char const* what;
        std::string file;
        char const* mended;
    } cases[] = {
        {"unknown screen", with(0, std::string("\x01\x02\x03\x04", 4)), "Screen"},
        {"bool 2", with(4, "\x02"), "Full"},
        {"bools 0xFF", with(48, "\xFF\xFF"), "Cursor ShowHelp"},
        {"trophy above max", with(12 + TROFEI_SAGE, "\x07"), "Trofei[5]"},
        {"overlord 2", with(12 + TROFEI_OVERLORD, "\x02"), "Trofei[6]"},
        {"NaN volume", with(20, nanBytes), "MusicVolume"},
        {"volume 1.5", with(24, bigBytes), "SoundVolume"},
        {"negative counters", with(52, std::string("\xFF\xFF\xFF\xFF\x00\x00\x00\x80", 8)), "TotalTime FinishedCount"},
        {"longer file", good + "tail", ""},
        {"cut in the volumes", good.substr(0, 22), "MusicVolume SoundVolume Name Cursor ShowHelp Padding3 TotalTime "
                                                   "FinishedCount TotalScore FramePieces Reserved1 Reserved2 Padding4"},
    };
    PUZZLE_PLAYER_PROFILE defaults;
    defaults.SetDefaults(kScreen, true);
    PUZZLE_PLAYER_PROFILE sample = Sample();
    TempDir dir;
    std::string path = dir / "set.bin";
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(path, c.file);
        PUZZLE_PLAYER_PROFILE r;
        std::string mended;
        EXPECT_EQ(GAME::LoadProfileRecord(path.c_str(), r, kScreen, true, &mended), GAME::PROFILE_RECORD_MENDED);
        EXPECT_EQ(mended, c.mended);
        // Mended fields hold the defaults, the others what the file held.
        EXPECT_EQ(r.Full, std::string(c.mended) == "Full" ? defaults.Full : sample.Full);
        EXPECT_EQ(r.Cursor, std::strstr(c.mended, "Cursor") ? defaults.Cursor : sample.Cursor);
        EXPECT_FALSE(std::isnan(r.MusicVolume));
        EXPECT_GE(r.MusicVolume, 0.0f);
        EXPECT_LE(r.SoundVolume, 1.0f);
        EXPECT_GE(r.TotalTime, 0);
        EXPECT_GE(r.FinishedCount, 0);
        for (int k = 0; k < TROFEI_KIND_COUNT; ++k) EXPECT_LE(r.Trofei[k], GAME::kTrofeiMaxLevel[k]);
        EXPECT_EQ(r.Color, sample.Color);
    }
    WriteBytes(path, "");
    PUZZLE_PLAYER_PROFILE empty;
    EXPECT_EQ(GAME::LoadProfileRecord(path.c_str(), empty, kScreen, true), GAME::PROFILE_RECORD_MENDED);
    EXPECT_EQ(Image(empty), Image(defaults));
}

TEST(ProfileRecord, LinksAndFoldersAreNotRead)
{
    TempDir dir;
    std::string target = dir / "elsewhere.bin";
    WriteBytes(target, Image(Sample()));
    std::string link = dir / "set.bin";
    ASSERT_EQ(symlink(target.c_str(), link.c_str()), 0);
    PUZZLE_PLAYER_PROFILE r;
    EXPECT_EQ(GAME::LoadProfileRecord(link.c_str(), r, 0, false), GAME::PROFILE_RECORD_MISSING);
    EXPECT_EQ(GAME::LoadProfileRecord(dir.path.c_str(), r, 0, false), GAME::PROFILE_RECORD_MISSING);
    EXPECT_EQ(GAME::LoadProfileRecord((dir / "none").c_str(), r, 0, false), GAME::PROFILE_RECORD_MISSING);
    EXPECT_EQ(Image(r), std::string(76, '\0'));
    // Saving replaces the link itself; the file it pointed at keeps its bytes.
    PUZZLE_PLAYER_PROFILE other;
    ASSERT_EQ(GAME::SaveProfileRecord(link.c_str(), other), 0);
    EXPECT_EQ(ReadBytes(target), Image(Sample()));
    EXPECT_EQ(ReadBytes(link), std::string(76, '\0'));
}

// A child process saves two records in turn without end; killed at many moments, it leaves
// set.bin as one of the two records, whole.
TEST(ProfileRecord, KilledSaveLeavesTheOldOrTheNewRecord)
{
    TempDir dir;
    std::string path = dir / "set.bin";
    PUZZLE_PLAYER_PROFILE a = Sample();
    PUZZLE_PLAYER_PROFILE b;
    b.SetDefaults(0, false);
    ASSERT_EQ(GAME::SaveProfileRecord(path.c_str(), a), 0);
    for (int round = 0; round < 60; ++round) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int i = 0;; ++i) GAME::SaveProfileRecord(path.c_str(), (i & 1) ? a : b);
        }
        usleep(200 + 397 * round % 5000);
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        std::string bytes = ReadBytes(path);
        ASSERT_TRUE(bytes == Image(a) || bytes == Image(b)) << "round " << round << ", " << bytes.size() << " bytes";
    }
}
