// Helpers for the settings tests: a private working folder that the test runs in, whole-file
// reads and writes, text replacement in a written default file, and stdout capture.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace settingstest {

namespace fs = std::filesystem;

inline std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void WriteBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Replaces the one occurrence of `from` in the file; fails the test when it is not there.
inline void Edit(const std::string& path, const std::string& from, const std::string& to)
{
    std::string text = ReadBytes(path);
    size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
    WriteBytes(path, text);
}

// A fresh temporary folder made the working folder for the test's lifetime.
class WorkFolder : public ::testing::Test {
protected:
    std::string path;
    fs::path previous;

    void SetUp() override
    {
        previous = fs::current_path();
        std::string tmpl = (fs::temp_directory_path() / "jigsaw-settings-XXXXXX").string();
        path = mkdtemp(tmpl.data());
        fs::current_path(path);
    }
    void TearDown() override
    {
        fs::current_path(previous);
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

} // namespace settingstest
