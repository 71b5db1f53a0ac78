// Sounds for the game from a password-protected pack made at test time with `zip -P`, from a
// plain file, and the three ways a pack load fails (each with its console line, the pack
// closed and no entry bytes left behind). Runs on SDL's dummy audio driver.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "ST/file/file.h"
#include "ST/shell/shell_local.h"
#include "ST/sound/sound.h"
#include "ST/sound/tone_wav.h"

namespace {

char kPack[] = "shell_sounds.zip";
char kMissingPack[] = "no_such_pack.zip";
char kPass[] = "s3cr3t-pass";
char kWrongPass[] = "not-the-pass";

class ShellSound : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // Each test case runs as a process of its own, side by side: work in a private folder.
        char dir[] = "/tmp/shell_sound_XXXXXX";
        ASSERT_NE(mkdtemp(dir), nullptr);
        workDir = dir;
        ASSERT_EQ(chdir(dir), 0);
        std::vector<char> wav = soundtest::ToneWav(100);
        std::ofstream("click.wav", std::ios::binary).write(wav.data(), static_cast<std::streamsize>(wav.size()));
        std::remove(kPack);
        ASSERT_EQ(std::system("zip -q -P s3cr3t-pass shell_sounds.zip click.wav"), 0);
        device = new QOR::ST_SS;
    }
    static void TearDownTestSuite()
    {
        delete device;
        device = nullptr;
        if (!workDir.empty()) std::filesystem::remove_all(workDir);
    }
    static inline std::string workDir;
    void TearDown() override
    {
        QOR::ifile.CurrentPack = nullptr;
        QOR::ifile.CurrentPass = nullptr;
    }

    // Loads with the given pack and password; returns the console output.
    std::string Load(char* pack, char* pass, const char* name, QOR::ST_A** out)
    {
        QOR::ifile.CurrentPack = pack;
        QOR::ifile.CurrentPass = pass;
        testing::internal::CaptureStdout();
        *out = QOR::shell::LoadSound(*device, name);
        return testing::internal::GetCapturedStdout();
    }

    static QOR::ST_SS* device;
};

QOR::ST_SS* ShellSound::device = nullptr;

} // namespace

TEST_F(ShellSound, FromPackAndFromFile)
{
    ASSERT_TRUE(device->Ready);
    QOR::ST_A* s = nullptr;
    std::string out = Load(kPack, kPass, "click.wav", &s);
    ASSERT_NE(s, nullptr);
    EXPECT_NE(s->Chunk, nullptr);
    EXPECT_EQ(out, "");
    EXPECT_EQ(QOR::ifile.Pack, nullptr);
    EXPECT_EQ(QOR::ifile.ZipData, nullptr);
    delete s;

    out = Load(nullptr, nullptr, "click.wav", &s);
    ASSERT_NE(s, nullptr);
    EXPECT_NE(s->Chunk, nullptr);
    delete s;
}

TEST_F(ShellSound, PackFailuresPrintTheirLine)
{
    struct Case {
        char* pack;
        char* pass;
        const char* name;
        const char* line;
    } cases[] = {
        {kMissingPack, kPass, "click.wav", "\n\n ZipSound error open sound\n"},
        {kPack, kPass, "CLICK.wav", "\n\n ZIP ERROR FIND FILE\n"},
        {kPack, kWrongPass, "click.wav", "\n\n ZIP error read file\n"},
    };
    for (const Case& c : cases) {
        QOR::ST_A* s = reinterpret_cast<QOR::ST_A*>(1);
        std::string out = Load(c.pack, c.pass, c.name, &s);
        EXPECT_EQ(s, nullptr) << c.line;
        // The file service may add a line of its own before ours (the missing entry).
        ASSERT_GE(out.size(), std::string(c.line).size());
        EXPECT_EQ(out.substr(out.size() - std::string(c.line).size()), c.line);
        EXPECT_EQ(out.find(c.pass), std::string::npos);
        EXPECT_EQ(QOR::ifile.Pack, nullptr);
        EXPECT_EQ(QOR::ifile.ZipData, nullptr);
    }
}
