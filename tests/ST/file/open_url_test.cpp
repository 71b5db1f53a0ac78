// Opening a file or an address: xdg-open is started directly with the text as one argument
// (a stand-in xdg-open on PATH records what it got), and a missing program is a failure.
#include <gtest/gtest.h>

#include "ST/file/file.h"
#include "ST/file/file_test_util.h"

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

using namespace filetest;

namespace {

struct PathVar {
    std::string old;
    explicit PathVar(const std::string& value)
    {
        if (const char* v = std::getenv("PATH")) old = v;
        setenv("PATH", value.c_str(), 1);
    }
    ~PathVar() { setenv("PATH", old.c_str(), 1); }
};

// Waits for the stand-in to finish writing what it was given.
std::string WaitFor(const std::string& path)
{
    for (int i = 0; i < 500 && !fs::exists(path); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return ReadBytes(path);
}

TEST(FileOpenURL, PassesTheTextAsOneArgumentWithoutAShell)
{
    TempDir dir;
    std::string bin = dir / "bin";
    fs::create_directory(bin);
    std::string script = bin + "/xdg-open";
    WriteBytes(script, "#!/bin/sh\nn=$(ls '" + dir.path + "' | grep -c '^got') \n"
                       "printf '%s|%s' \"$#\" \"$1\" > '" + dir.path + "/tmp.$$' && mv '" + dir.path +
                       "/tmp.$$' '" + dir.path + "/got'$n\n");
    chmod(script.c_str(), 0755);
    PathVar path(bin + ":/usr/bin:/bin");

    struct Case { std::string arg; std::string want; };
    const Case cases[] = {
        {"https://example.org/a\\b?x=1&y=2", "1|https://example.org/a\\b?x=1&y=2"},
        {"/tmp/some file; touch " + dir.path + "/pwned", "1|/tmp/some file; touch " + dir.path + "/pwned"},
        {"C:\\games\\$(id)\\read me.txt", "1|C:/games/$(id)/read me.txt"},
        {"--version", "1|./--version"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arg);
        EXPECT_EQ(QOR::ifile.fOpenURL(c.arg.c_str()), 1);
        EXPECT_EQ(WaitFor(dir / ("got" + std::to_string(n++))), c.want);
    }
    EXPECT_FALSE(fs::exists(dir / "pwned"));
}

TEST(FileOpenURL, MissingProgramOrTextFails)
{
    TempDir dir;
    PathVar path(dir.path);
    EXPECT_EQ(QOR::ifile.fOpenURL("https://example.org"), 0);
    EXPECT_EQ(QOR::ifile.fOpenURL(""), 0);
    EXPECT_EQ(QOR::ifile.fOpenURL(nullptr), 0);
}

} // namespace
