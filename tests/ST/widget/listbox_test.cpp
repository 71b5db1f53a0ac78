// The player list: newest first, numbering, selection by the mouse, scrolling, deleting and
// name matching.
#include <string>
#include <vector>

#include "GAME/settings/settings_globals.h"
#include "ST/font/font.h"
#include "ST/widget/listbox.h"
#include "ST/widget/slider.h"
#include "tests/ST/widget/widget_fixture.h"

namespace {

class ListBox : public widget_test::WidgetTest {
protected:
    static void SetUpTestSuite()
    {
        WidgetTest::SetUpTestSuite();
        toolkit_test::WriteStrip("bar.png", 200, 20, {0xFF0000FFu});
        widget_test::UseListPictureNames();
    }

    // The list at (100, 100), 100 high: five rows of 20.
    void Fill(JLISTBOX& list, std::vector<std::string>& names)
    {
        list.SetPos(100, 100);
        for (std::string& n : names) list.AddElement(&font, n.data());
        list.Update(0, 0);
    }
    // Selects the entry shown in row r by a click and returns its name.
    std::string Row(JLISTBOX& list, int r)
    {
        Mouse(150, 100 + r * 20 + 10, 1);
        list.Update(0, 0);
        Mouse(150, 100 + r * 20 + 10, 0);
        char* s = list.GetSelectedString();
        return s ? s : "";
    }

    QOR::JFONT font{"fixture.fnt", 0};
};

TEST_F(ListBox, NewestOnTopAndSelected)
{
    JLISTBOX list(nullptr, nullptr);
    std::vector<std::string> names = {"A", "B", "C"};
    testing::internal::CaptureStdout();
    Fill(list, names);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Element added 2\n"), std::string::npos);
    EXPECT_EQ(list.Rows, 5);
    EXPECT_STREQ(list.GetSelectedString(), "C");
    EXPECT_EQ(list.SelectedIndex, 2);
    EXPECT_EQ(list.GetSelectedString(), names[2].data());   // the owner's pointer, not a copy
    EXPECT_EQ(Row(list, 1), "B");
    EXPECT_EQ(Row(list, 2), "A");
    EXPECT_EQ(Row(list, 3), "A");                            // below the last entry: no change
    EXPECT_EQ(Row(list, 0), "C");
    int selected = 0;
    for (JLISTBOX::ELEMENT* e : list.Elements) selected += e->Selected ? 1 : 0;
    EXPECT_EQ(selected, 1);
}

TEST_F(ListBox, ScrollsWhenNamesOverflow)
{
    JLISTBOX list(nullptr, nullptr);
    std::vector<std::string> names = {"N0", "N1", "N2", "N3", "N4", "N5", "N6", "N7"};
    Fill(list, names);
    EXPECT_FLOAT_EQ(list.Scroll->Max, 3);
    EXPECT_EQ(Row(list, 0), "N7");
    list.Scroll->SetValue(2);
    list.Update(0, 0);
    EXPECT_EQ(list.ScrollRows, 2);
    EXPECT_EQ(Row(list, 0), "N5");   // the third newest, numbered 3
    EXPECT_EQ(Row(list, 4), "N1");

    // A drag that stops just past the top still counts as the top: deleting keeps row 0 filled.
    list.Scroll->SetValue(0);
    list.Scroll->Value = 0.4f;
    list.DelElement();
    list.Update(0, 0);
    EXPECT_EQ(list.ScrollRows, 0);
    EXPECT_EQ(Row(list, 0), "N7");

    // Shrinking back to fit: rows show from the top again, the scroll bar keeps its range.
    for (int i = 0; i < 3; ++i) list.DelElement();
    list.Update(0, 0);
    EXPECT_EQ(list.ScrollRows, 0);
    EXPECT_FLOAT_EQ(list.Scroll->Max, 2);
}

TEST_F(ListBox, DeletingSelectsTheEntryBefore)
{
    JLISTBOX list(nullptr, nullptr);
    std::vector<std::string> names = {"A", "B", "C"};
    Fill(list, names);
    EXPECT_EQ(list.DelElement(), 0);   // C, the top row
    EXPECT_STREQ(list.GetSelectedString(), "B");
    list.Update(0, 0);
    EXPECT_EQ(Row(list, 0), "B");
    EXPECT_EQ(Row(list, 1), "A");
    list.DelElement();
    list.DelElement();
    EXPECT_EQ(list.GetSelectedString(), nullptr);
    EXPECT_EQ(list.DelElement(), 1);
    EXPECT_EQ(names[2], "C");   // names are never freed or changed
}

TEST_F(ListBox, SearchIsExactAndCaseSensitive)
{
    JLISTBOX list(nullptr, nullptr);
    std::vector<std::string> names = {"Anna", "\xD0\x91\xD0\xBE\xD0\xB1"};
    Fill(list, names);
    EXPECT_TRUE(list.SearchMatches("Anna"));
    EXPECT_FALSE(list.SearchMatches("anna"));
    EXPECT_FALSE(list.SearchMatches("Ann"));
    EXPECT_TRUE(list.SearchMatches("\xD0\x91\xD0\xBE\xD0\xB1"));
}

} // namespace
