// The .pzl document: the bytes written, the distortion round trip, hostile files refused with
// the right code, the slot a new save takes, and a save killed part-way through.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "GAME/board/save_file.h"
#include "ST/file/file_test_util.h"

namespace {

using filetest::ReadBytes;
using filetest::WriteBytes;

GAME::PZL_DOC SmallGame()
{
    GAME::PZL_DOC d;
    d.ImgAdr = "sea.jpg";
    d.ImgSmAdr = "sea_sm.jpg";
    d.ImgPkAdr = "DATA/low";
    d.Min = 3;
    d.Distort = 57;
    d.RegT = 1.5;
    d.RegTa = 754.25;
    d.RegH = 1;
    d.RegCg = 2;
    d.RegSc = 120;
    d.RegPf = 30;
    d.RegBr = 7;
    d.RegF = 10;
    d.Rt = true;
    d.RegGVN = 1;
    d.RegFastGlue = 1;
    d.RegRes = 786432;
    d.Cstr = 2;
    for (int i = 0; i < 12; ++i) d.Pieces.push_back({100.5 + i, 200.0 / 3, i % 4, i < 3 ? 1 + i % 2 : 0, i == 11});
    return d;
}

TEST(SaveFile, TextIsTheFormatByteForByte)
{
    GAME::PZL_DOC d = SmallGame();
    d.Pieces.resize(2);
    EXPECT_EQ(GAME::FormatSave(d),
              "<?xml version=\"1.0\"?>\n"
              "<Save ImgAdr=\"sea.jpg\" ImgSmAdr=\"sea_sm.jpg\" ImgPkAdr=\"DATA/low\" ImgPss=\"6047\" Min=\"3\" "
              "distort=\"57\" typeborder=\"0\" fly=\"false\" frame=\"false\" regT=\"1.5\" regTa=\"754.25\" regH=\"1\" "
              "regCg=\"2\" regSc=\"120\" regPf=\"30\" regBr=\"7\" regF=\"10\" rt=\"true\" regGVN=\"1\" regGVN2=\"0\" "
              "regFastGlue=\"1\" regFinishP=\"0\" regRes=\"786432\" cstr=\"2\">\n"
              "\t<Piece posx=\"100.5\" posy=\"66.6667\" trt=\"0\" nstr=\"1\" BK=\"0\" />\n"
              "\t<Piece posx=\"101.5\" posy=\"66.6667\" trt=\"1\" nstr=\"2\" BK=\"0\" />\n"
              "</Save>\n");
    d.Pieces.clear();
    EXPECT_NE(GAME::FormatSave(d).find("cstr=\"2\" />\n"), std::string::npos) << "a board never cut has no pieces";
}

TEST(SaveFile, WrittenFileReadsBackTheSame)
{
    filetest::TempDir dir;
    const GAME::PZL_DOC d = SmallGame();
    ASSERT_EQ(GAME::WriteSaveFile((dir / "1.pzl").c_str(), d), 0);
    GAME::PZL_DOC back;
    std::string why;
    ASSERT_EQ(GAME::ReadSaveFile((dir / "1.pzl").c_str(), &back, &why), GAME::SAVE_OK) << why;
    EXPECT_EQ(GAME::FormatSave(back), GAME::FormatSave(d));
    EXPECT_EQ(GAME::CheckSaveFitsCut(back, 4, 3, &why), GAME::SAVE_OK) << why;
    ASSERT_EQ(back.Pieces.size(), 12u);
    EXPECT_EQ(back.Pieces[11].Pocket, 1);
    EXPECT_EQ(back.Pieces[3].Quarter, 3);

    GAME::SAVE_HEADER h;
    ASSERT_TRUE(GAME::ReadSaveHeader((dir / "1.pzl").c_str(), &h));
    EXPECT_EQ(h.ImgAdr, "sea.jpg");
    EXPECT_EQ(h.ImgSmAdr, "sea_sm.jpg");
    EXPECT_TRUE(h.Rt);
    EXPECT_EQ(h.Min, 3);
    EXPECT_EQ(h.RegCg, 2);
    EXPECT_FALSE(GAME::ReadSaveHeader((dir / "2.pzl").c_str(), &h));
}

// Every distortion the strip can set (its percent over 100, held as a float) is stored as that
// percent and loads as the same float.
TEST(SaveFile, EveryDistortionComesBackExactly)
{
    for (int v = 0; v <= 100; ++v) {
        const float board = static_cast<float>(v / 100.0);
        EXPECT_EQ(GAME::DistortPercent(board), v);
        EXPECT_EQ(static_cast<float>(GAME::DistortPercent(board)) / 100.0f, board) << v;
    }
    EXPECT_EQ(GAME::DistortPercent(0.57f), 57);
    EXPECT_EQ(GAME::DistortPercent(0.7f), 70);
    EXPECT_EQ(GAME::DistortPercent(1.0f), 100);
    EXPECT_EQ(GAME::DistortPercent(3.0f), 100);
}

TEST(SaveFile, HostileFilesAreRefusedWithTheirReason)
{
    const std::string good = GAME::FormatSave(SmallGame());
    struct Case {
        const char* name;
        const char* from;
        const char* to;
        int code;
    } cases[] = {
        {"not XML", "<Save ", "<Save <", GAME::SAVE_ERR_READ},
        {"cut off", "</Save>", "", GAME::SAVE_ERR_READ},
        {"missing attribute", " regF=\"10\"", "", GAME::SAVE_ERR_FORMAT},
        {"missing ImgPss", " ImgPss=\"6047\"", "", GAME::SAVE_ERR_FORMAT},
        {"text for a number", "regSc=\"120\"", "regSc=\"lots\"", GAME::SAVE_ERR_FORMAT},
        {"number with junk", "Min=\"3\"", "Min=\"3x\"", GAME::SAVE_ERR_FORMAT},
        {"number too big", "regH=\"1\"", "regH=\"99999999999\"", GAME::SAVE_ERR_FORMAT},
        {"Min 0", "Min=\"3\"", "Min=\"0\"", GAME::SAVE_ERR_VALUE},
        {"Min 2", "Min=\"3\"", "Min=\"2\"", GAME::SAVE_ERR_VALUE},
        {"Min 16", "Min=\"3\"", "Min=\"16\"", GAME::SAVE_ERR_VALUE},
        {"distort 101", "distort=\"57\"", "distort=\"101\"", GAME::SAVE_ERR_VALUE},
        {"negative time", "regTa=\"754.25\"", "regTa=\"-1\"", GAME::SAVE_ERR_VALUE},
        {"endless time", "regTa=\"754.25\"", "regTa=\"1e300\"", GAME::SAVE_ERR_VALUE},
        {"infinite time", "regT=\"1.5\"", "regT=\"inf\"", GAME::SAVE_ERR_FORMAT},
        {"negative score", "regSc=\"120\"", "regSc=\"-5\"", GAME::SAVE_ERR_VALUE},
        {"negative cstr", "cstr=\"2\"", "cstr=\"-1\"", GAME::SAVE_ERR_VALUE},
        {"trt 4", "trt=\"1\"", "trt=\"4\"", GAME::SAVE_ERR_VALUE},
        {"trt -1", "trt=\"1\"", "trt=\"-1\"", GAME::SAVE_ERR_VALUE},
        {"BK 2", "BK=\"1\"", "BK=\"2\"", GAME::SAVE_ERR_VALUE},
        {"group above cstr", "nstr=\"2\"", "nstr=\"3\"", GAME::SAVE_ERR_VALUE},
        {"negative group", "nstr=\"2\"", "nstr=\"-2\"", GAME::SAVE_ERR_VALUE},
        {"NaN position", "posx=\"100.5\"", "posx=\"nan\"", GAME::SAVE_ERR_FORMAT},
        {"far position", "posx=\"100.5\"", "posx=\"1e9\"", GAME::SAVE_ERR_VALUE},
        {"piece attribute missing", " trt=\"1\"", "", GAME::SAVE_ERR_FORMAT},
        {"picture in a folder", "ImgAdr=\"sea.jpg\"", "ImgAdr=\"../../etc/passwd\"", GAME::SAVE_ERR_NAME},
        {"thumbnail with backslash", "ImgSmAdr=\"sea_sm.jpg\"", "ImgSmAdr=\"a\\b.jpg\"", GAME::SAVE_ERR_NAME},
        {"empty picture", "ImgAdr=\"sea.jpg\"", "ImgAdr=\"\"", GAME::SAVE_ERR_NAME},
    };
    for (const Case& c : cases) {
        std::string text = good;
        const size_t at = text.find(c.from);
        ASSERT_NE(at, std::string::npos) << c.name;
        text.replace(at, std::string(c.from).size(), c.to);
        GAME::PZL_DOC d;
        std::string why;
        EXPECT_EQ(GAME::ParseSave(text.data(), text.size(), &d, &why), c.code) << c.name << ": " << why;
        EXPECT_FALSE(why.empty()) << c.name;
    }
}

TEST(SaveFile, PiecesAndCountersMustFitTheCut)
{
    struct Case {
        const char* name;
        void (*edit)(GAME::PZL_DOC&);
        int code;
    } cases[] = {
        {"as saved", [](GAME::PZL_DOC&) {}, GAME::SAVE_OK},
        {"a piece short", [](GAME::PZL_DOC& d) { d.Pieces.pop_back(); }, GAME::SAVE_ERR_PIECES},
        {"a piece over", [](GAME::PZL_DOC& d) { d.Pieces.push_back({}); }, GAME::SAVE_ERR_PIECES},
        {"regF 0", [](GAME::PZL_DOC& d) { d.RegF = 0; }, GAME::SAVE_ERR_PIECES},
        {"regF above the count", [](GAME::PZL_DOC& d) { d.RegF = 13; }, GAME::SAVE_ERR_PIECES},
        {"regF complete", [](GAME::PZL_DOC& d) { d.RegF = 1; }, GAME::SAVE_OK},
        {"regBr 0", [](GAME::PZL_DOC& d) { d.RegBr = 0; }, GAME::SAVE_ERR_PIECES},
        {"regBr the whole ring", [](GAME::PZL_DOC& d) { d.RegBr = 10; }, GAME::SAVE_OK},
        {"regBr above the ring", [](GAME::PZL_DOC& d) { d.RegBr = 11; }, GAME::SAVE_ERR_PIECES},
        {"regFinishP above the count", [](GAME::PZL_DOC& d) { d.RegFinishP = 13; }, GAME::SAVE_ERR_PIECES},
        {"regFinishP negative", [](GAME::PZL_DOC& d) { d.RegFinishP = -1; }, GAME::SAVE_ERR_PIECES},
        {"joins above the count", [](GAME::PZL_DOC& d) { d.RegCg = 13; }, GAME::SAVE_ERR_PIECES},
        {"cstr near the top", [](GAME::PZL_DOC& d) { d.Cstr = INT32_MAX; }, GAME::SAVE_ERR_PIECES},
        {"saved before its cut", [](GAME::PZL_DOC& d) { d.Pieces.clear(); d.RegCg = 0; }, GAME::SAVE_OK},
        {"no pieces but joins", [](GAME::PZL_DOC& d) { d.Pieces.clear(); }, GAME::SAVE_ERR_PIECES},
    };
    for (const Case& c : cases) {
        GAME::PZL_DOC d = SmallGame();
        c.edit(d);
        std::string why;
        EXPECT_EQ(GAME::CheckSaveFitsCut(d, 4, 3, &why), c.code) << c.name << ": " << why;
    }
}

TEST(SaveFile, PictureAndPackMustBeTheCataloguesOwn)
{
    filetest::TempDir dir;
    WriteBytes(dir / "pzls.xml", "<?xml version=\"1.0\"?>\n<puzzles><category>"
                                 "<picture adrSm=\"sea_sm.jpg\" amount=\"12\" rot=\"1\" adrFm=\"sea.jpg\"/>"
                                 "<picture adrSm=\"hill_sm.jpg\" amount=\"0\" rot=\"0\" adrFm=\"hill.jpg\"/>"
                                 "</category><category/></puzzles>");
    const auto cat = GAME::LoadCatalogue((dir / "pzls.xml").c_str());
    ASSERT_EQ(cat.size(), 2u);
    ASSERT_EQ(cat[0].size(), 2u);
    struct Case {
        const char *full, *thumb, *pack;
        int code;
    } cases[] = {
        {"sea.jpg", "sea_sm.jpg", "DATA/low", GAME::SAVE_OK},
        {"sea.jpg", "sea_sm.jpg", "", GAME::SAVE_OK},
        {"hill.jpg", "hill_sm.jpg", "DATA/low", GAME::SAVE_OK},
        {"sea.jpg", "hill_sm.jpg", "DATA/low", GAME::SAVE_ERR_NAME},
        {"moon.jpg", "sea_sm.jpg", "DATA/low", GAME::SAVE_ERR_NAME},
        {"sea.jpg", "sea_sm.jpg", "/etc/shadow", GAME::SAVE_ERR_NAME},
        {"sea.jpg", "sea_sm.jpg", "DATA/gui", GAME::SAVE_ERR_NAME},
    };
    for (const Case& c : cases) {
        GAME::PZL_DOC d = SmallGame();
        d.ImgAdr = c.full;
        d.ImgSmAdr = c.thumb;
        d.ImgPkAdr = c.pack;
        std::string why;
        EXPECT_EQ(GAME::CheckSaveNames(d, cat, "DATA/low", &why), c.code) << c.full << " " << c.thumb << " " << c.pack;
    }
}

TEST(SaveFile, NewSaveTakesTheFirstFreeNumber)
{
    filetest::TempDir dir;
    const std::string folder = dir.path + "/";
    EXPECT_EQ(GAME::NewSavePath(folder.c_str(), 150), folder + "1.pzl");
    WriteBytes(folder + "1.pzl", "x");
    WriteBytes(folder + "3.pzl", "x");
    EXPECT_EQ(GAME::NewSavePath(folder.c_str(), 150), folder + "2.pzl");
    for (int i = 1; i <= 149; ++i) WriteBytes(folder + std::to_string(i) + ".pzl", "x");
    EXPECT_EQ(GAME::NewSavePath(folder.c_str(), 150), folder + "149.pzl");
    EXPECT_EQ(GAME::NewSavePath(folder.c_str(), 12), folder + "11.pzl");
}

// A game killed while it saves leaves the previous save or the new one, whole.
TEST(SaveFile, KillDuringSaveLeavesOneWholeFile)
{
    filetest::TempDir dir;
    const std::string path = dir / "5.pzl";
    GAME::PZL_DOC a = SmallGame(), b = SmallGame();
    for (int i = 0; i < 3000; ++i) b.Pieces.push_back({1.25 * i, 2.5, 0, 0, 0});
    b.Pieces.resize(3000);
    const std::string textA = GAME::FormatSave(a), textB = GAME::FormatSave(b);
    ASSERT_EQ(GAME::WriteSaveFile(path.c_str(), a), 0);
    std::mt19937 rng(11);
    for (int round = 0; round < 40; ++round) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int i = 0;; ++i) GAME::WriteSaveFile(path.c_str(), i % 2 ? a : b);
        }
        usleep(200 + rng() % 5000);
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        const std::string now = ReadBytes(path);
        ASSERT_TRUE(now == textA || now == textB) << "round " << round << ": " << now.size() << " bytes";
    }
}

} // namespace
