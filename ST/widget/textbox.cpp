// JTEXTBOX: editing rules, refused characters, mouse placement of the cursor and drawing in
// fixed cells.
#include "ST/widget/textbox.h"

#include <cstdio>
#include <cstring>

#include "ST/font/font.h"
#include "ST/font/utf8.h"
#include "ST/input/input.h"
#include "ST/widget/widget_local.h"

namespace {
constexpr int kVkBack = QOR::JVK_BACK;
constexpr int kVkLeft = QOR::JVK_LEFT;
constexpr int kVkRight = QOR::JVK_RIGHT;
constexpr int kVkDelete = QOR::JVK_DELETE;

// Characters a folder name may not hold or that would confuse the file system or a shell.
constexpr char16_t kRefused[] = u" .%'*^&,=+\"|!@$#\u2116<>:;/?\\`~[]{}";
} // namespace

bool JTEXTBOX::IsRefused(char16_t c)
{
    // Control characters (C0, DEL, C1) and surrogate halves never become part of a name.
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) return true;
    if (c >= 0xD800 && c <= 0xDFFF) return true;
    for (char16_t r : kRefused)
        if (r && r == c) return true;
    return false;
}

JTEXTBOX::JTEXTBOX(char const* image, QOR::JFONT* font)
{
    Font = font;
    Input = QOR::widget::GameInput();
    ZRM::iPOINT mid = QOR::widget::GameMiddle();
    X = static_cast<float>(mid.x);
    Y = static_cast<float>(mid.y);
    Width = 200;
    CellW = font ? static_cast<int>(font->LineHeight * font->GetSize()) : 0;
    Height = CellW * 1.7f;
    UpdateMaxChars();
    Focused = true;
    TextLeft = 20;
    Back = new JSPRITE(image, 0);
    Back->SetHotSpot(0, 0);
    Back->Pos = ZRM::fPOINT(X, Y);
    Back->SetSizePix(static_cast<int>(Width), static_cast<int>(Height));
}

JTEXTBOX::~JTEXTBOX()
{
    delete Back;
}

void JTEXTBOX::UpdateMaxChars()
{
    // A font that failed to load has no cell width; such a field takes nothing.
    MaxChars = CellW > 0 ? static_cast<int>(Width / CellW - 1) : 0;
    if (MaxChars < 0) MaxChars = 0;
}

void JTEXTBOX::SetPos(float x, float y)
{
    X = x;
    Y = y;
    Back->Pos = ZRM::fPOINT(x, y);
}

void JTEXTBOX::SetWidth(int w)
{
    Width = static_cast<float>(w);
    Back->SetSizePix(w, static_cast<int>(Height));
    UpdateMaxChars();
}

void JTEXTBOX::SetHeigth(int h)
{
    Height = static_cast<float>(h);
    Back->SetSizePix(static_cast<int>(Width), h);
}

int JTEXTBOX::AddElementBack(std::u16string const& s)
{
    if (static_cast<int>(Text.size()) >= MaxChars) return 1;
    Text.append(s, 0, static_cast<std::size_t>(MaxChars) - Text.size());
    return 0;
}

int JTEXTBOX::AddElement(std::u16string const& s, int pos)
{
    if (static_cast<int>(Text.size()) >= MaxChars) return 1;
    if (s.empty() || pos < 0 || pos > static_cast<int>(Text.size())) return 0;
    Text.insert(Text.begin() + pos, s[0]);
    return 0;
}

int JTEXTBOX::DelElement(bool back)
{
    int& p = Cursor.Position;
    if (back) {
        if (p <= 0 || p > static_cast<int>(Text.size())) return 1;
        Text.erase(static_cast<std::size_t>(p - 1), 1);
        --p;
        return 0;
    }
    if (p < 0 || p >= static_cast<int>(Text.size())) return 1;
    Text.erase(static_cast<std::size_t>(p), 1);
    return 0;
}

void JTEXTBOX::TrimEndSpaces(std::u16string& s)
{
    while (!s.empty() && s.back() == u' ') s.pop_back();
}

char* JTEXTBOX::GetString()
{
    std::u16string t = Text;
    TrimEndSpaces(t);
    if (t.empty()) return nullptr;
    std::string utf8 = QOR::Utf16ToUtf8(t);
    char* out = new char[utf8.size() + 1];
    std::memcpy(out, utf8.c_str(), utf8.size() + 1);
    return out;
}

void JTEXTBOX::DelAllElement()
{
    Text.clear();
    Cursor.Position = 0;
}

int JTEXTBOX::Update(int, float)
{
    Cursor.BlinkTimer += QOR::widget::GameDt();
    if (Cursor.BlinkTimer < 0.5f) Cursor.Visible = true;
    else if (Cursor.BlinkTimer < 1.0f) Cursor.Visible = false;
    else Cursor.BlinkTimer = 0;

    int len = static_cast<int>(Text.size());
    // The cursor is a public field: whatever it holds, edits stay inside the text.
    if (Cursor.Position < 0) Cursor.Position = 0;
    if (Cursor.Position > len) Cursor.Position = len;
    if (Input->Lkm() != 0) {
        int x = static_cast<int>(X), y = static_cast<int>(Y);
        int w = static_cast<int>(Width), h = static_cast<int>(Height);
        if (!Input->IsMouseInFrame(x, y, w, h)) {
            Focused = false;
        } else {
            Focused = true;
            // Later hits override earlier ones: cells, then the left strip, then the tail.
            for (int i = 0; i < len; ++i)
                if (Input->IsMouseInFrame(x + TextLeft + CellW * i, y, CellW, h)) Cursor.Position = i + 1;
            if (Input->IsMouseInFrame(x, y, TextLeft + CellW / 2, h)) Cursor.Position = 0;
            if (Input->IsMouseInFrame(x + TextLeft + CellW * len, y, w - TextLeft + CellW * len, h))
                Cursor.Position = len;
        }
    }
    if (!Focused) return 0;

    if (Input->Key(kVkRight) == 1 && Cursor.Position < len) ++Cursor.Position;
    if (Input->Key(kVkLeft) == 1 && Cursor.Position > 0) --Cursor.Position;
    if (Input->Key(kVkBack) == 1) {
        DelElement(true);
        Typed.clear();
        return 2;
    }
    if (Input->Key(kVkDelete) == 1) {
        DelElement(false);
        Typed.clear();
        return 3;
    }

    if (!Input->Event()) return 0;
    if (len >= MaxChars) return 1;
    Typed.clear();
    for (int i = 0; i < 30 && Input->Text[i]; ++i) {
        auto cp = static_cast<char32_t>(Input->Text[i]);
        // Characters beyond the BMP arrive as surrogate pairs, which the field refuses.
        if (cp > 0xFFFF) {
            Typed.push_back(static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10)));
            Typed.push_back(static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
        } else {
            Typed.push_back(static_cast<char16_t>(cp));
        }
    }

    // NOTE: one event may carry several characters; each is checked and the limit holds. A
    // character the font has no glyph for would show as a blank wherever the name is drawn.
    std::u16string accepted;
    for (char16_t c : Typed)
        if (!IsRefused(c) && Font && Font->FindLetter(c)) accepted.push_back(c);
    if (accepted.empty()) return 1;
    std::printf("maxEl= %d\n", MaxChars);
    for (char16_t c : accepted) {
        if (static_cast<int>(Text.size()) >= MaxChars) break;
        if (Cursor.Position >= static_cast<int>(Text.size())) {
            Text.push_back(c);
            Cursor.Position = static_cast<int>(Text.size());
        } else {
            Text.insert(Text.begin() + Cursor.Position, c);
            ++Cursor.Position;
        }
    }
    return 1;
}

int JTEXTBOX::Render(int)
{
    Back->Render(0);
    if (!Font) return 0;
    int ty = static_cast<int>(Y + (Height - CellW) / 2);
    // A signed index: a font of negative size gives a negative cell width.
    for (int i = 0; i < static_cast<int>(Text.size()); ++i)
        Font->RenderLetter(Text[i], static_cast<int>(X + TextLeft + i * CellW), ty);
    if (Focused && Cursor.Visible)
        Font->Rende(static_cast<int>(X + Cursor.Position * CellW + TextLeft), ty, "|");
    return 0;
}
