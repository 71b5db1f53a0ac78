// Progress file: byte layout of what is written, appends that keep every earlier record, an
// unreadable file kept aside, reading back as score board rows; leader board order.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>


#include "GAME/records/records.h"
#include "ST/file/file_test_util.h"

namespace {

using filetest::ReadBytes;
using filetest::WriteBytes;
namespace fs = std::filesystem;

GAME::PROGRESS_ENTRY Entry(const char* face, int score, int count, bool rot, double time)
{
    GAME::PROGRESS_ENTRY e;
    e.Face = face;
    e.Score = score;
    e.Count = count;
    e.Rotation = rot;
    e.Time = time;
    return e;
}

TEST(ProgressFile, FirstGameCreatesTheFileAndTheSecondAppends)
{
    filetest::TempDir dir;
    const std::string path = dir / "Progress.xml";
    ASSERT_EQ(GAME::AppendProgress(path.c_str(), Entry("a.jpg", 120, 48, false, 754.25)), 0);
    EXPECT_EQ(ReadBytes(path), "<?xml version=\"1.0\"?>\n<root>\n"
                               "\t<element face=\"a.jpg\" score=\"120\" count=\"48\" rotata=\"false\" time=\"754.25\" />\n"
                               "</root>\n");
    ASSERT_EQ(GAME::AppendProgress(path.c_str(), Entry("b & c.jpg", 7, 12, true, 4000.123456)), 0);
    EXPECT_EQ(ReadBytes(path), "<?xml version=\"1.0\"?>\n<root>\n"
                               "\t<element face=\"a.jpg\" score=\"120\" count=\"48\" rotata=\"false\" time=\"754.25\" />\n"
                               "\t<element face=\"b &amp; c.jpg\" score=\"7\" count=\"12\" rotata=\"true\" time=\"4000.12\" />\n"
                               "</root>\n");

    std::vector<GAME::PROGRESS_ENTRY> read;
    ASSERT_TRUE(GAME::ReadProgress(path.c_str(), &read));
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[1].Face, "b & c.jpg");
    EXPECT_TRUE(read[1].Rotation);
    EXPECT_EQ(GAME::IsThisPuzzleWasCollected(path.c_str(), "a.jpg"), 1);
    EXPECT_EQ(GAME::IsThisPuzzleWasCollected(path.c_str(), "A.jpg"), -1);
    // Paths may be written with backslashes.
    std::string back = path;
    std::replace(back.begin(), back.end(), '/', '\\');
    EXPECT_EQ(GAME::IsThisPuzzleWasCollected(back.c_str(), "b & c.jpg"), 1);
}

TEST(ProgressFile, ScoreBoardRowsShowWholeMinutesAndSeconds)
{
    struct Case {
        double time;
        int minutes, seconds;
    } cases[] = {{754.25, 12, 34}, {4000, 66, 40}, {59.99, 0, 59}, {-5, 0, 0}, {1e30, 35791394, 7}};
    for (const Case& c : cases) {
        GAME::REG* r = GAME::RegFromProgress(Entry("x", 5, 48, true, c.time));
        EXPECT_EQ(r->Hours, 0) << c.time;
        EXPECT_EQ(r->Minutes, c.minutes) << c.time;
        EXPECT_EQ(r->Seconds, c.seconds) << c.time;
        EXPECT_EQ(r->Score, 5);
        EXPECT_EQ(r->Pieces, 48);
        delete r;
    }
}

TEST(ProgressFile, UnreadableFileIsKeptAsideAndANewOneStarts)
{
    filetest::TempDir dir;
    const std::string path = dir / "Progress.xml";
    const std::string junk = "<root><element face=\"a\" score=\"1\"";   // cut off mid-write by an old crash
    for (int round = 1; round <= 2; ++round) {
        WriteBytes(path, junk + std::to_string(round));
        ASSERT_EQ(GAME::AppendProgress(path.c_str(), Entry("n.jpg", 3, 12, false, 1)), 0);
        std::vector<GAME::PROGRESS_ENTRY> read;
        ASSERT_TRUE(GAME::ReadProgress(path.c_str(), &read));
        ASSERT_EQ(read.size(), 1u);
        EXPECT_EQ(read[0].Face, "n.jpg");
    }
    EXPECT_EQ(ReadBytes(path + ".unreadable"), junk + "1");
    EXPECT_EQ(ReadBytes(path + ".unreadable-2"), junk + "2");
}

TEST(ProgressFile, ForeignDocumentIsLeftAlone)
{
    filetest::TempDir dir;
    const std::string path = dir / "Progress.xml";
    const std::string foreign = "<?xml version=\"1.0\"?>\n<other><element face=\"q\"/></other>\n";
    WriteBytes(path, foreign);
    EXPECT_EQ(GAME::AppendProgress(path.c_str(), Entry("n.jpg", 3, 12, false, 1)), 1);
    EXPECT_EQ(ReadBytes(path), foreign);
    std::vector<GAME::PROGRESS_ENTRY> read;
    EXPECT_TRUE(GAME::ReadProgress(path.c_str(), &read));
    EXPECT_TRUE(read.empty());
}


TEST(ProgressFile, MissingFileReadsAsNothing)
{
    filetest::TempDir dir;
    std::vector<GAME::PROGRESS_ENTRY> read;
    EXPECT_FALSE(GAME::ReadProgress((dir / "none.xml").c_str(), &read));
    EXPECT_EQ(GAME::IsThisPuzzleWasCollected((dir / "none.xml").c_str(), "a"), -1);
    // Missing attributes read as empty or 0.
    const std::string bare = "<root><element/></root>";
    ASSERT_TRUE(GAME::ParseProgress(bare.data(), bare.size(), &read));
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].Face, "");
    EXPECT_EQ(read[0].Score, 0);
}

std::vector<GAME::LIDER_OPT> Board(std::initializer_list<GAME::LIDER_OPT> adds)
{
    std::vector<GAME::LIDER_OPT> v;
    for (const GAME::LIDER_OPT& a : adds) {
        v.push_back(a);
        GAME::SortVect(v);
    }
    return v;
}

std::string Names(const std::vector<GAME::LIDER_OPT>& v)
{
    std::string s;
    for (const auto& e : v) s += e.Name + ":" + std::to_string(e.Score) + " ";
    return s;
}

TEST(LiderBoard, EqualScoresKeepTheBoardsOrder)
{
    EXPECT_EQ(Names(Board({{"A", 5}, {"B", 5}, {"N", 9}})), "N:9 B:5 A:5 ");
    EXPECT_EQ(Names(Board({{"A", 5}, {"B", 5}, {"N", 9}, {"S", 7}})), "N:9 S:7 A:5 B:5 ");
}

TEST(LiderBoard, AnyListingOrderGivesEveryPlayerOnceHighestFirst)
{
    std::mt19937 rng(7);
    for (int round = 0; round < 300; ++round) {
        std::vector<GAME::LIDER_OPT> players;
        const int n = 1 + static_cast<int>(rng() % 12);
        for (int i = 0; i < n; ++i) players.push_back({"p" + std::to_string(i), static_cast<int32_t>(rng() % 6) - 1});
        std::vector<GAME::LIDER_OPT> board;
        for (const auto& p : players) {
            board.push_back(p);
            GAME::SortVect(board);
        }
        ASSERT_EQ(board.size(), players.size());
        for (size_t i = 1; i < board.size(); ++i) ASSERT_GE(board[i - 1].Score, board[i].Score) << Names(board);
        std::vector<std::string> a, b;
        for (const auto& p : players) a.push_back(p.Name);
        for (const auto& p : board) b.push_back(p.Name);
        std::sort(a.begin(), a.end());
        std::sort(b.begin(), b.end());
        ASSERT_EQ(a, b) << Names(board);
    }
}

} // namespace
