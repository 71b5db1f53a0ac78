// editions.xml from the encrypted pack DATA/editions (made with Debian's zip), from disk when
// there is no pack, and the console lines of missing children.
#include <pugixml.hpp>

#include "GAME/settings/edition.h"
#include "GAME/settings/settings_globals.h"
#include "ST/file/file.h"
#include "settings_test_util.h"

using namespace settingstest;

namespace {

const char* kFull = "<edition>\n"
                    "  <splash2 param=\"DATA/s2.png\"/>\n"
                    "  <url_file param=\"site.url\"/>\n"
                    "  <other param=\"x\"/>\n"
                    "  <exe_file param=\"tool.sh\"/>\n"
                    "  <splash1 param=\"DATA/s1.png\"/>\n"
                    "</edition>\n";

class Edition : public WorkFolder {
protected:
    char password[16] = "kelp7";

    void SetUp() override
    {
        WorkFolder::SetUp();
        gEdition = EDITION_CONF();
        C_PAS_EDITION = password;
        fs::create_directory("DATA");
    }
    void TearDown() override
    {
        C_PAS_EDITION = nullptr;
        WorkFolder::TearDown();
    }
    // Packs editions.xml (with this content) into DATA/editions under the given password.
    void MakePack(const std::string& xml, const char* pass, const char* entry = "editions.xml")
    {
        fs::create_directory("src");
        WriteBytes(std::string("src/") + entry, xml);
        const std::string cmd = "cd src && zip -q -P " + std::string(pass) + " ../DATA/editions.zip " + entry +
                                " && mv ../DATA/editions.zip ../DATA/editions";
        ASSERT_EQ(std::system(cmd.c_str()), 0) << "zip must be installed";
        fs::remove_all("src");
    }
    std::string Run()
    {
        testing::internal::CaptureStdout();
        LoadEdition();
        return testing::internal::GetCapturedStdout();
    }
    void ExpectNoPackLeftCurrent()
    {
        EXPECT_EQ(QOR::ifile.CurrentPack, nullptr);
        EXPECT_EQ(QOR::ifile.CurrentPass, nullptr);
        EXPECT_EQ(QOR::ifile.Pack, nullptr);
        EXPECT_EQ(QOR::ifile.ZipData, nullptr);
    }
};

TEST_F(Edition, PackWithAllFourChildrenFillsTheRecord)
{
    MakePack(kFull, "kelp7");
    EXPECT_EQ(Run(), "LoadEdition...\nLoadEdition... OK\n");
    EXPECT_EQ(gEdition.url_file, "site.url");
    EXPECT_EQ(gEdition.exe_file, "tool.sh");
    EXPECT_EQ(gEdition.splash1, "DATA/s1.png");
    EXPECT_EQ(gEdition.splash2, "DATA/s2.png");
    ExpectNoPackLeftCurrent();
}

TEST_F(Edition, MissingChildLeavesTheRecordEmpty)
{
    const struct {
        const char* child;
        const char* line;
    } cases[] = {
        {"url_file", " node \"url_file\" not found\n"},
        {"exe_file", " node \"exe_file\" not found\n"},
        {"splash1", " node \"nodeSplash1\" not found\n"},
        {"splash2", " node \"nodeSplash2\" not found\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.child);
        std::string xml = kFull;
        const size_t at = xml.find(std::string("<") + c.child);
        xml.erase(at, xml.find('\n', at) + 1 - at);
        fs::remove("DATA/editions");
        MakePack(xml, "kelp7");
        EXPECT_EQ(Run(), std::string("LoadEdition...\n") + c.line);
        EXPECT_EQ(gEdition.url_file, "");
        EXPECT_EQ(gEdition.splash1, "");
        ExpectNoPackLeftCurrent();
    }
}

TEST_F(Edition, ChildWithoutParamGivesAnEmptyField)
{
    std::string xml = kFull;
    xml.replace(xml.find("<exe_file param=\"tool.sh\"/>"), 27, "<exe_file/>");
    MakePack(xml, "kelp7");
    EXPECT_EQ(Run(), "LoadEdition...\nLoadEdition... OK\n");
    EXPECT_EQ(gEdition.exe_file, "");
    EXPECT_EQ(gEdition.url_file, "site.url");
}

TEST_F(Edition, WithoutPackTheDiskFileIsRead)
{
    EXPECT_EQ(Run(), "LoadEdition...\n node \"url_file\" not found\n");
    WriteBytes("editions.xml", kFull);
    EXPECT_EQ(Run(), "LoadEdition...\nLoadEdition... OK\n");
    EXPECT_EQ(gEdition.splash2, "DATA/s2.png");
    ExpectNoPackLeftCurrent();
}

TEST_F(Edition, UnreadableEntryGivesNoDocumentAndNoDiskFallBack)
{
    WriteBytes("editions.xml", kFull);
    MakePack(kFull, "wrong-pass");
    const std::string out = Run();
    EXPECT_EQ(out.rfind("LoadEdition...\n", 0), 0u);
    EXPECT_EQ(out.find("OK"), std::string::npos);
    EXPECT_EQ(out.find("kelp7"), std::string::npos);
    EXPECT_EQ(gEdition.url_file, "");

    fs::remove("DATA/editions");
    MakePack(kFull, "kelp7", "other.xml");
    EXPECT_EQ(Run(), "LoadEdition...\nZip not find editions.xml\n");
    EXPECT_EQ(gEdition.url_file, "");
    ExpectNoPackLeftCurrent();
}

TEST_F(Edition, GetXmlReadsFromTheCurrentPack)
{
    MakePack("<a><b/></a>", "kelp7");
    QOR::ifile.ZipSetCurrentPack(C_NAME_PACK_EDITION);
    QOR::ifile.ZipSetCurrentPass(C_PAS_EDITION);
    pugi::xml_document* doc = GetXML("editions.xml");
    ASSERT_NE(doc, nullptr);
    EXPECT_TRUE(doc->first_child().child("b"));
    delete doc;
    testing::internal::CaptureStdout();
    EXPECT_EQ(GetXML("absent.xml"), nullptr);
    testing::internal::GetCapturedStdout();
    QOR::ifile.ZipSetCurrentPack(nullptr);
    QOR::ifile.ZipSetCurrentPass(nullptr);
}

} // namespace
