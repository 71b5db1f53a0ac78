// The player dialog: layout, the list's names (no doubles, nothing that could leave the
// profile folder, the default name after the last is deleted), the name entry, and the
// results of OK, Cancel and Delete; Enter in list mode does nothing.
#include <cstring>
#include <string>

#include "GAME/players/profile_manager.h"
#include "GAME/settings/game_codes.h"
#include "ST/widget/button.h"
#include "ST/widget/listbox.h"
#include "ST/widget/textbox.h"
#include "tests/GAME/players/pages_fixture.h"

namespace {

using GAME::PAZZLE_PROFILE_MANAGER;

class PlayerDialog : public pages_test::PagesTest {
protected:
    static void SetUpTestSuite()
    {
        PagesTest::SetUpTestSuite();
        chPLAYERSBACK = chPLAYERSSTROKE = chEDITBOX = pages_test::Text("part.png");
        chPTNS_GM_SLIDER = chBUTTONMINUS = chBUTTONPLUS = pages_test::Text("btn4.png");
    }

    PAZZLE_PROFILE_MANAGER dialog{nullptr, nullptr, nullptr, nullptr, "window.png", "part.png", comix};
    std::string anna = "Anna", boris = "Boris";

    int ClickOn(JBUTTONMAP4* b)
    {
        return Click(static_cast<int>(b->Pos.x), static_cast<int>(b->Pos.y), [&] { return dialog.Update(0, 0); });
    }

    // Opens the name entry, types name and confirms it with Enter.
    int Type(std::u16string const& name)
    {
        ClickOn(dialog.AddButton);
        EXPECT_FALSE(dialog.ListMode);
        EXPECT_TRUE(dialog.NameDialog->TextBox->Focused);
        dialog.NameDialog->TextBox->Text = name;
        In().Keys[QOR::JVK_RETURN] = 1;
        const int r = dialog.Update(0, 0);
        In().Keys[QOR::JVK_RETURN] = 0;
        return r;
    }
};

TEST_F(PlayerDialog, LayoutAroundTheScreenCentre)
{
    EXPECT_EQ(dialog.Window->Pos.x, 512);
    EXPECT_EQ(dialog.OkButton->Pos.x, 502);
    EXPECT_EQ(dialog.CancelButton->Pos.x, 522);
    EXPECT_FLOAT_EQ(dialog.OkButton->Pos.y, 431.5f);
    EXPECT_FLOAT_EQ(dialog.AddButton->Pos.x, 568);
    EXPECT_FLOAT_EQ(dialog.AddButton->Pos.y, 364);
    EXPECT_FLOAT_EQ(dialog.DeleteButton->Pos.y, 377);
    EXPECT_FLOAT_EQ(dialog.Plate->Pos.y, 349);
    // The list's top is a fraction of the window's width: 384 - 50 + 0.2 x 200.
    EXPECT_FLOAT_EQ(dialog.List->Pos.x, 422);
    EXPECT_FLOAT_EQ(dialog.List->Pos.y, 374);
    EXPECT_EQ(dialog.List->Scale.x, 100);
}

TEST_F(PlayerDialog, NamesAreListedOnceAndOnlyWhenTheyStayInTheProfileFolder)
{
    dialog.AddName(anna.data());
    dialog.AddName(boris.data());
    std::string again = "Anna";
    dialog.AddName(again.data());
    EXPECT_EQ(dialog.List->Elements.size(), 2u);
    EXPECT_STREQ(dialog.GetCurString(), "Boris");
    for (const char* bad : {"", ".", "..", "a/b", "..\\up", "tab\there"}) {
        std::string s = bad;
        dialog.AddName(s.data());
    }
    dialog.AddName(nullptr);
    EXPECT_EQ(dialog.List->Elements.size(), 2u);
    EXPECT_FALSE(GAME::IsSafePlayerName("../x"));
    EXPECT_TRUE(GAME::IsSafePlayerName("\xD0\x98\xD0\xB3\xD1\x80\xD0\xBE\xD0\xBA"));
}

TEST_F(PlayerDialog, DeletingTheLastNameLeavesTheDefaultPlayerSelected)
{
    dialog.AddName(anna.data());
    dialog.DelName();
    ASSERT_EQ(dialog.List->Elements.size(), 1u);
    EXPECT_STREQ(dialog.GetCurString(), chTEXT_DEFAULT_NAME);
    dialog.DelName();
    EXPECT_STREQ(dialog.GetCurString(), chTEXT_DEFAULT_NAME);
}

TEST_F(PlayerDialog, EmptyListHasNoSelectedName)
{
    EXPECT_EQ(dialog.GetCurString(), nullptr);
}

TEST_F(PlayerDialog, NameEntryAddsATypedNameOnceAndAlwaysReturnsToTheList)
{
    dialog.AddName(anna.data());
    EXPECT_EQ(Type(u"Gleb"), RESULT_NONE);
    EXPECT_TRUE(dialog.ListMode);
    EXPECT_STREQ(dialog.GetCurString(), "Gleb");
    EXPECT_EQ(Type(u"Anna"), RESULT_NONE);
    EXPECT_EQ(dialog.List->Elements.size(), 2u);
    EXPECT_STREQ(dialog.GetCurString(), "Gleb");
    // An empty name, or Escape, returns to the list unchanged.
    EXPECT_EQ(Type(u""), RESULT_NONE);
    EXPECT_TRUE(dialog.ListMode);
    ClickOn(dialog.AddButton);
    In().Keys[QOR::JVK_ESCAPE] = 1;
    EXPECT_EQ(dialog.Update(0, 0), RESULT_NONE);
    In().Keys[QOR::JVK_ESCAPE] = 0;
    EXPECT_TRUE(dialog.ListMode);
    EXPECT_EQ(dialog.List->Elements.size(), 2u);
}

TEST_F(PlayerDialog, ResultsOfTheButtonsAndNoKeysInListMode)
{
    dialog.AddName(anna.data());
    In().Keys[QOR::JVK_RETURN] = 1;
    EXPECT_EQ(dialog.Update(0, 0), RESULT_NONE);
    In().Keys[QOR::JVK_RETURN] = 0;
    In().Keys[QOR::JVK_ESCAPE] = 1;
    EXPECT_EQ(dialog.Update(0, 0), RESULT_NONE);
    In().Keys[QOR::JVK_ESCAPE] = 0;
    EXPECT_EQ(ClickOn(dialog.DeleteButton), RESULT_DELETE_PLAYER);
    EXPECT_TRUE(dialog.Visible);
    EXPECT_EQ(ClickOn(dialog.OkButton), RESULT_OK);
    EXPECT_FALSE(dialog.Visible);
    dialog.Visible = true;
    EXPECT_EQ(ClickOn(dialog.CancelButton), RESULT_CANCEL);
    EXPECT_FALSE(dialog.Visible);
}

} // namespace
