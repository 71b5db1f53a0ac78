// The name field: cell size and limit, editing with the arrows, Backspace and Delete, mouse
// placement of the cursor, focus, refused characters (checked one by one, limit kept), and
// the name dialog's Enter / Escape / OK results.
#include <cstring>
#include <string>

#include "GAME/settings/settings_globals.h"
#include "ST/font/font.h"
#include "ST/widget/button.h"
#include "ST/widget/textbox.h"
#include "tests/ST/widget/widget_fixture.h"

namespace {

// The glyphs of the name font: printable ASCII and the Russian alphabet.
std::u16string NameGlyphs()
{
    std::u16string g;
    for (char16_t c = 0x21; c < 0x7F; ++c) g += c;
    for (char16_t c = 0x410; c < 0x450; ++c) g += c;
    return g + u"\u0401\u0451";
}

class TextBox : public widget_test::WidgetTest {
protected:
    static void SetUpTestSuite()
    {
        WidgetTest::SetUpTestSuite();
        toolkit_test::WriteFixtureFont("font20.fnt", "fixture.png", 20, NameGlyphs());
    }

    // One frame with a character event carrying text.
    static int Type(JTEXTBOX& box, const wchar_t* text)
    {
        std::memset(In().Text, 0, sizeof In().Text);
        std::wcsncpy(In().Text, text, 29);
        In().CharEvent = true;
        int r = box.Update(0, 0);
        In().CharEvent = false;
        return r;
    }
    static int Key(JTEXTBOX& box, int vk)
    {
        In().Keys[vk] = 1;
        int r = box.Update(0, 0);
        In().Keys[vk] = 0;
        return r;
    }

    QOR::JFONT font{"font20.fnt", 0};
};

TEST_F(TextBox, CellWidthGivesTheLimit)
{
    JTEXTBOX box("field.png", &font);
    EXPECT_EQ(box.CellW, 20);
    EXPECT_FLOAT_EQ(box.Height, 34);
    EXPECT_EQ(box.MaxChars, 9);
    box.SetWidth(400);
    EXPECT_EQ(box.MaxChars, 19);
    EXPECT_FLOAT_EQ(box.X, 512);

    // A font that failed to load has no cell width: nothing can be typed, nothing divides by 0.
    QOR::JFONT broken("no-such.fnt", 0);
    JTEXTBOX none("field.png", &broken);
    none.SetWidth(400);
    EXPECT_EQ(none.CellW, 0);
    EXPECT_EQ(none.MaxChars, 0);
    EXPECT_EQ(Type(none, L"a"), 1);
    EXPECT_TRUE(none.Text.empty());
}

TEST_F(TextBox, EditsAtTheCursor)
{
    JTEXTBOX box("field.png", &font);
    for (const wchar_t* c : {L"a", L"b", L"c"}) EXPECT_EQ(Type(box, c), 1);
    Key(box, QOR::JVK_LEFT);
    Key(box, QOR::JVK_LEFT);
    Type(box, L"x");
    EXPECT_EQ(box.Text, u"axbc");
    EXPECT_EQ(box.Cursor.Position, 2);

    EXPECT_EQ(Key(box, QOR::JVK_BACK), 2);
    EXPECT_EQ(box.Text, u"abc");
    EXPECT_EQ(Key(box, QOR::JVK_DELETE), 3);
    EXPECT_EQ(box.Text, u"ac");
    Key(box, QOR::JVK_LEFT);
    EXPECT_EQ(Key(box, QOR::JVK_BACK), 2);   // at 0: nothing goes
    EXPECT_EQ(box.Text, u"ac");
    for (int i = 0; i < 5; ++i) Key(box, QOR::JVK_RIGHT);
    EXPECT_EQ(box.Cursor.Position, 2);
    EXPECT_EQ(Key(box, QOR::JVK_DELETE), 3); // at the end: nothing goes
    EXPECT_EQ(box.Text, u"ac");
    EXPECT_EQ(box.Update(0, 0), 0);          // no event
}

TEST_F(TextBox, CursorOutsideTheTextIsBroughtBackBeforeAnyEdit)
{
    struct Case { int position; const wchar_t* typed; std::u16string want; int cursor; };
    const Case cases[] = {
        {-5, L"x", u"xab", 1},
        {-2147483647 - 1, L"x", u"xab", 1},
        {99, L"x", u"abx", 3},
        {2147483647, L"xy", u"abxy", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        JTEXTBOX box("field.png", &font);
        Type(box, L"ab");
        box.Cursor.Position = c.position;
        EXPECT_EQ(Type(box, c.typed), 1);
        EXPECT_EQ(box.Text, c.want);
        EXPECT_EQ(box.Cursor.Position, c.cursor);
        box.Cursor.Position = c.position;
        Key(box, QOR::JVK_BACK);
        Key(box, QOR::JVK_DELETE);
        EXPECT_LE(box.Text.size(), c.want.size());
    }
}

TEST_F(TextBox, RefusesCharactersOneByOneAndKeepsTheLimit)
{
    struct Case { const wchar_t* typed; std::u16string kept; };
    const Case cases[] = {
        {L" ", u""}, {L"%", u""}, {L"/", u""}, {L"\\", u""}, {L"\u2116", u""}, {L"\t", u""},
        {L"\x07", u""}, {L"\x7F", u""}, {L"\x85", u""}, {L"\U0001F600", u""}, {L"", u""},
        {L"-", u"-"}, {L"_", u"_"}, {L"7", u"7"}, {L"\u0416", u"\u0416"}, {L"\u0451", u"\u0451"},
        // Letters the font cannot draw: Hebrew, Arabic, a combining mark, a Latin-1 letter.
        {L"\u05D0", u""}, {L"\u0639", u""}, {L"e\u0308", u"e"}, {L"\u00E9", u""},
        // Several characters in one event: each is checked.
        {L"a/b", u"ab"}, {L"x\ny", u"xy"}, {L"..", u""},
    };
    for (const Case& c : cases) {
        JTEXTBOX box("field.png", &font);
        EXPECT_EQ(Type(box, c.typed), 1);
        EXPECT_EQ(box.Text, c.kept) << std::string(c.kept.begin(), c.kept.end());
        EXPECT_EQ(box.Cursor.Position, static_cast<int>(c.kept.size()));
    }

    JTEXTBOX box("field.png", &font);   // MaxChars 9
    for (int i = 0; i < 8; ++i) Type(box, L"q");
    EXPECT_EQ(Type(box, L"xyz"), 1);
    EXPECT_EQ(box.Text, u"qqqqqqqqx");
    EXPECT_EQ(Type(box, L"z"), 1);
    EXPECT_EQ(box.Text.size(), 9u);
    EXPECT_EQ(box.AddElementBack(u"more"), 1);
    box.Text = u"qq";
    EXPECT_EQ(box.AddElementBack(u"0123456789"), 0);
    EXPECT_EQ(box.Text.size(), 9u);
}

TEST_F(TextBox, MousePlacesTheCursorAndTakesTheFocus)
{
    JTEXTBOX box("field.png", &font);
    box.SetWidth(400);
    box.SetPos(100, 100);   // cells from x 120, 20 wide; 34 high
    Type(box, L"abc");
    struct Case { int x, y, position; bool focused; };
    const Case cases[] = {
        {125, 110, 0, true},   // left half of the first cell
        {135, 110, 1, true},   // right half of the first cell
        {165, 110, 3, true},   // third cell
        {300, 110, 3, true},   // right of the text
        {150, 110, 2, true},
        {150, 90, 2, false},   // above the field
    };
    for (const Case& c : cases) {
        Mouse(c.x, c.y, 1);
        box.Update(0, 0);
        EXPECT_EQ(box.Cursor.Position, c.position) << c.x;
        EXPECT_EQ(box.Focused, c.focused) << c.x;
    }
    Mouse(150, 90, 0);
    EXPECT_EQ(Type(box, L"z"), 0);
    EXPECT_EQ(Key(box, QOR::JVK_BACK), 0);
    EXPECT_EQ(box.Text, u"abc");
}

TEST_F(TextBox, GetStringIsTrimmedUtf8)
{
    JTEXTBOX box("field.png", &font);
    EXPECT_EQ(box.GetString(), nullptr);
    box.Text = u"\u0416a  ";
    char* s = box.GetString();
    ASSERT_NE(s, nullptr);
    EXPECT_STREQ(s, "\xD0\x96" "a");
    delete[] s;
    box.Text = u"   ";
    EXPECT_EQ(box.GetString(), nullptr);
    box.DelAllElement();
    EXPECT_TRUE(box.Text.empty());
    EXPECT_EQ(box.Cursor.Position, 0);
}

TEST_F(TextBox, DialogReturnsTheNameOrCancels)
{
    chWINDOWMINI = const_cast<char*>("pic40x20.png");
    chBUTTON_OK = const_cast<char*>("btn4.png");
    chBUTTON_CANCEL = const_cast<char*>("btn4.png");
    QOR::JDIALOGEDIT d(nullptr, nullptr, "field.png", &font);
    EXPECT_EQ(d.TextBox->MaxChars, 19);

    auto press = [&](int vk) {
        In().Keys[vk] = 1;
        int r = d.Update(0, 0);
        In().Keys[vk] = 0;
        return r;
    };
    EXPECT_EQ(press(QOR::JVK_RETURN), -1);   // empty name
    Type(*d.TextBox, L"Bob");
    EXPECT_EQ(d.Update(0, 0), 0);
    EXPECT_EQ(press(QOR::JVK_RETURN), 1);
    ASSERT_NE(d.Result, nullptr);
    EXPECT_STREQ(d.Result, "Bob");
    EXPECT_TRUE(d.TextBox->Text.empty());
    delete[] d.Result;
    d.Result = nullptr;

    Type(*d.TextBox, L"Ann");
    EXPECT_EQ(press(QOR::JVK_ESCAPE), -1);
    EXPECT_TRUE(d.TextBox->Text.empty());
    EXPECT_EQ(d.Result, nullptr);

    // OK and Cancel sit either side of the centre line, 20 above the window's bottom edge.
    d.SetPos(300, 200);
    EXPECT_FLOAT_EQ(d.ButtonOk->Pos.x, 290);
    EXPECT_FLOAT_EQ(d.ButtonCancel->Pos.x, 310);
    EXPECT_FLOAT_EQ(d.ButtonOk->Pos.y, 190);
    EXPECT_FLOAT_EQ(d.TextBox->X, 100);
    EXPECT_FLOAT_EQ(d.TextBox->Y, 233);
}

TEST_F(TextBox, OldFieldTakesTenPrintableCharacters)
{
    JEDITTEXT e(&font);
    struct Case { const wchar_t* typed; const char* kept; };
    const Case cases[] = {
        {L"a", "a"}, {L".", "a"}, {L"%", "a"}, {L"'", "a"}, {L"\t", "a"}, {L"\u0416", "a"},
        {L"xy", "a"}, {L" ", "a "}, {L"7", "a 7"},
    };
    for (const Case& c : cases) {
        std::memset(In().Text, 0, sizeof In().Text);
        std::wcsncpy(In().Text, c.typed, 29);
        In().CharEvent = true;
        EXPECT_EQ(e.Update(0, 0), 1);
        EXPECT_EQ(e.Cells, c.kept);
    }
    for (int i = 0; i < 20; ++i) e.Update(0, 0);
    EXPECT_EQ(e.Cells, "a 77777777");   // ten at most
    In().CharEvent = false;
    In().Keys[QOR::JVK_BACK] = 1;
    EXPECT_EQ(e.Update(0, 0), 2);
    EXPECT_EQ(e.Cells, "a 7777777");
}

} // namespace
