// Folder helpers: listing order and masks, creation results, recursive deletion that must
// never follow a symbolic link out of the folder, and the documents folder.
#include <gtest/gtest.h>

#include "ST/file/file.h"
#include "ST/file/file_test_util.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

using namespace filetest;

namespace {

// The list as "index:name" in list order; frees it.
std::vector<std::string> Take(QOR::QORVECPTR<char*>* list)
{
    std::vector<std::string> out;
    while (list) {
        out.push_back(std::to_string(list->Index) + ":" + list->Value);
        QOR::QORVECPTR<char*>* next = list->Next;
        delete[] list->Value;
        delete list;
        list = next;
    }
    return out;
}

using Names = std::vector<std::string>;

TEST(FolderList, ModesMasksAndOrder)
{
    TempDir dir;
    // Made in an order unlike the sorted one; readdir order must not leak through.
    for (const char* d : {"second", "first"}) ASSERT_EQ(QOR::ifile.CreateDir((dir / d).c_str()), 0);
    WriteBytes(dir / "b.txt", "x");
    WriteBytes(dir / "Player", "x");
    WriteBytes(dir / "a.pzl", "x");

    struct Case { const char* mask; int mode; Names want; };
    const Case cases[] = {
        {"*", 1, {"1:second", "0:first"}},
        {"*.*", 1, {"1:second", "0:first"}},
        {"*", 0, {"4:second", "3:first", "2:b.txt", "1:a.pzl", "0:Player"}},
        {"*.*", 0, {"4:second", "3:first", "2:b.txt", "1:a.pzl", "0:Player"}},
        {"*.txt", 0, {"0:b.txt"}},
        {"?.*", 0, {"1:b.txt", "0:a.pzl"}},
        {"f*", 1, {"0:first"}},
        {"*", 2, {}},
        {"*.none", 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mask) + " mode " + std::to_string(c.mode));
        Names got = Take(QOR::ifile.FindDir(dir.path.c_str(), c.mask, c.mode));
        EXPECT_EQ(got, c.want);
    }
}

TEST(FolderList, PathFormsAndFailures)
{
    TempDir dir;
    ASSERT_EQ(QOR::ifile.CreateDir((dir / "sub").c_str()), 0);
    ASSERT_EQ(QOR::ifile.CreateDir((dir / "sub/inner").c_str()), 0);
    const Names inner = {"0:inner"};
    // Trailing separators of either kind, and backslashes inside the path.
    EXPECT_EQ(Take(QOR::ifile.FindDir((dir / "sub/").c_str(), "*", 1)), inner);
    EXPECT_EQ(Take(QOR::ifile.FindDir((dir.path + "\\sub\\").c_str(), "*", 1)), inner);
    EXPECT_EQ(Take(QOR::ifile.FindDir((dir.path + "\\sub").c_str(), "*", 0)), inner);
    EXPECT_EQ(QOR::ifile.FindDir((dir / "missing").c_str(), "*", 0), nullptr);
    EXPECT_EQ(QOR::ifile.FindDir((dir / "sub/inner").c_str(), "*", 0), nullptr);
    // The joined path must fit in 259 characters.
    std::string longDir = dir.path + "/" + std::string(259 - dir.path.size() - 3, 'n');
    ASSERT_EQ(QOR::ifile.CreateDir(longDir.c_str()), 0);
    WriteBytes(longDir + "/f", "x");
    EXPECT_EQ(Take(QOR::ifile.FindDir(longDir.c_str(), "*", 0)), Names{"0:f"});
    EXPECT_EQ(QOR::ifile.FindDir(longDir.c_str(), "**", 0), nullptr);
}

TEST(FolderCreate, Results)
{
    TempDir dir;
    WriteBytes(dir / "file", "keep");
    struct Case { std::string path; int want; bool isDir; };
    const Case cases[] = {
        {dir / "new", 0, true},
        {dir / "new", 1, true},
        {dir / "file", 1, false},
        {dir.path + "\\win", 0, true},
        {dir / "no/parent", 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(QOR::ifile.CreateDir(c.path.c_str()), c.want);
    }
    EXPECT_TRUE(fs::is_directory(dir / "new"));
    EXPECT_TRUE(fs::is_directory(dir / "win"));
    EXPECT_EQ(ReadBytes(dir / "file"), "keep");
    EXPECT_FALSE(fs::exists(dir / "no"));
}

TEST(FolderDelete, RecursiveWithReadOnlyFilesAndLinksNotFollowed)
{
    TempDir dir;
    std::string outside = dir / "outside";
    fs::create_directories(outside + "/deep");
    WriteBytes(outside + "/deep/precious", "keep");
    WriteBytes(outside + "/file", "keep");

    std::string tree = dir / "profile";
    fs::create_directories(tree + "/saves/old");
    WriteBytes(tree + "/set.bin", "x");
    WriteBytes(tree + "/saves/old/LC.pzl", "x");
    WriteBytes(tree + "/saves/readonly", "x");
    chmod((tree + "/saves/readonly").c_str(), 0444);
    fs::create_directory_symlink(outside, tree + "/saves/link-to-folder");
    fs::create_symlink(outside + "/file", tree + "/link-to-file");
    fs::create_symlink(dir / "gone", tree + "/dangling");

    EXPECT_EQ(QOR::ifile.DirDel((dir.path + "\\profile\\").c_str()), 1);
    EXPECT_FALSE(fs::exists(fs::symlink_status(tree)));
    EXPECT_EQ(ReadBytes(outside + "/deep/precious"), "keep");
    EXPECT_EQ(ReadBytes(outside + "/file"), "keep");

    // A path that is itself a link to a folder is not a folder to empty.
    std::string link = dir / "link";
    fs::create_directory_symlink(outside, link);
    EXPECT_EQ(QOR::ifile.DirDel(link.c_str()), 0);
    EXPECT_EQ(QOR::ifile.DirDel((link + "/").c_str()), 0);
    EXPECT_EQ(ReadBytes(outside + "/deep/precious"), "keep");

    EXPECT_EQ(QOR::ifile.DirDel(nullptr), 0);
    EXPECT_EQ(QOR::ifile.DirDel((dir / "missing").c_str()), 0);
    EXPECT_EQ(QOR::ifile.DirDel((outside + "/file").c_str()), 0);
}

TEST(FolderDelete, StopsAtAnEntryThatCannotGo)
{
    if (geteuid() == 0) GTEST_SKIP() << "root may delete anything";
    TempDir dir;
    std::string tree = dir / "t";
    fs::create_directories(tree + "/locked");
    WriteBytes(tree + "/locked/f", "x");
    chmod((tree + "/locked").c_str(), 0555);
    EXPECT_EQ(QOR::ifile.DirDel(tree.c_str()), 0);
    EXPECT_TRUE(fs::exists(tree + "/locked/f"));
}

// Sets or clears an environment variable for one test and puts it back afterwards.
struct EnvVar {
    std::string name;
    std::optional<std::string> old;
    EnvVar(const char* n, const char* value) : name(n)
    {
        if (const char* v = std::getenv(n)) old = v;
        if (value) setenv(n, value, 1);
        else unsetenv(n);
    }
    ~EnvVar()
    {
        if (old) setenv(name.c_str(), old->c_str(), 1);
        else unsetenv(name.c_str());
    }
};

TEST(FolderDocuments, FromUserDirsOrHome)
{
    TempDir dir;
    std::string home = dir / "home";
    std::string conf = dir / "conf";
    fs::create_directories(conf);
    struct Case { const char* name; const char* userDirs; std::string want; };
    const Case cases[] = {
        {"no file", nullptr, home + "/Documents"},
        {"home relative", "# comment\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n", home + "/Dokumente"},
        {"absolute with trailing slash", "XDG_DOCUMENTS_DIR=\"/srv/docs/\"\n", "/srv/docs"},
        {"relative is ignored", "XDG_DOCUMENTS_DIR=\"docs\"\n", home + "/Documents"},
        {"escaped quote", "XDG_DOCUMENTS_DIR=\"$HOME/My \\\"Docs\\\"\"\n", home + "/My \"Docs\""},
    };
    EnvVar h("HOME", home.c_str());
    EnvVar x("XDG_CONFIG_HOME", conf.c_str());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(conf + "/user-dirs.dirs");
        if (c.userDirs) WriteBytes(conf + "/user-dirs.dirs", c.userDirs);
        char* got = QOR::ifile.GetFolderPath();
        ASSERT_NE(got, nullptr);
        EXPECT_EQ(std::string(got), c.want);
        delete[] got;
    }
    EXPECT_FALSE(fs::exists(home)) << "nothing is created";
    {
        // Without XDG_CONFIG_HOME the file is looked for in ~/.config.
        EnvVar none("XDG_CONFIG_HOME", nullptr);
        fs::create_directories(home + "/.config");
        WriteBytes(home + "/.config/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/D\"\n");
        char* got = QOR::ifile.GetFolderPath();
        ASSERT_NE(got, nullptr);
        EXPECT_EQ(std::string(got), home + "/D");
        delete[] got;
    }
    {
        EnvVar longHome("HOME", (dir.path + "/" + std::string(260, 'h')).c_str());
        EXPECT_EQ(QOR::ifile.GetFolderPath(), nullptr);
        const std::string longHomeDir = dir.path + "/" + std::string(260, 'h') + "/";
        EXPECT_EQ(QOR::DocumentsPath().compare(0, longHomeDir.size(), longHomeDir), 0) << QOR::DocumentsPath();
    }
    EnvVar noHome("HOME", nullptr);
    EXPECT_EQ(QOR::ifile.GetFolderPath(), nullptr);
    EXPECT_EQ(QOR::DocumentsPath(), "");
}

} // namespace
