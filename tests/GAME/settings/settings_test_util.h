// Helpers for the settings tests: the file tests' whole-file reads and writes, text
// replacement in a written default file, and a private working folder that the test runs in.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ST/file/file_test_util.h"

namespace settingstest {

namespace fs = std::filesystem;
using filetest::ReadBytes;
using filetest::WriteBytes;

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
    filetest::TempDir dir;
    std::string path = dir.path;
    fs::path previous;

    void SetUp() override
    {
        previous = fs::current_path();
        fs::current_path(path);
    }
    void TearDown() override { fs::current_path(previous); }
};

} // namespace settingstest
