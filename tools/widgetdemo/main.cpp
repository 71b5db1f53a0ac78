// Widget demo: one window showing each toolkit widget, text in every font anchor, a nine-part
// frame and two running particle systems. Not part of the game; used to look at the toolkit.
//   widgetdemo [--font file.fnt] [--spacing N] [--screenshot out.png]
// With --screenshot the demo runs for a moment, saves the frame and quits. Without --font it
// uses a block font it writes itself. Depends on the shell, the toolkit and the settings
// globals (the list box reads its pictures from them).
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "GAME/settings/settings_globals.h"
#include "ST/base/globals.h"
#include "ST/font/font.h"
#include "ST/particle/particle.h"
#include "ST/platform/image_sdl.h"
#include "ST/shell/shell.h"
#include "ST/widget/widget.h"
#include "tools/widgetdemo/demo_assets.h"

namespace {

constexpr int kW = 960, kH = 640;

struct Demo {
    std::string dir;
    std::string shot;
    float clock = 0;
    QOR::JFONT* font = nullptr;
    JBUTTON* picture = nullptr;
    JBUTTONMAP4* map4 = nullptr;
    JBUTTONCHK* check = nullptr;
    BUTTONACT* act = nullptr;
    QOR::JSLIDER_E* slider = nullptr;
    JVSLIDER_E* vslider = nullptr;
    JTEXTBOX* text = nullptr;
    JLISTBOX* list = nullptr;
    GAME::JTILE_MAP_9* frame = nullptr;
    QOR::PARTIC* fountain = nullptr;
    PARTIC_CIRCLE* ring = nullptr;
    std::vector<std::string> names = {"Anna", "Boris", "%d percent", "\xD0\x98\xD0\xB3\xD1\x80\xD0\xBE\xD0\xBA", "Eve",
                                      "Fedor", "Gleb"};
};
Demo demo;

std::string Pic(const char* name) { return demo.dir + "/" + name; }

void Clicked() { std::printf("BUTTONACT clicked\n"); }

void Build()
{
    demo.font->SetColor(0xFFFFFFFFu);

    demo.picture = new JBUTTON(Pic("picture.png").c_str());
    demo.picture->Pos = ZRM::fPOINT(540, 60);
    demo.map4 = new JBUTTONMAP4(Pic("button4.png").c_str());
    demo.map4->Pos = ZRM::fPOINT(650, 60);
    demo.check = new JBUTTONCHK(Pic("check2.png").c_str());
    demo.check->Pos = ZRM::fPOINT(740, 60);
    demo.act = new BUTTONACT(Pic("button4.png").c_str(), Clicked);
    demo.act->Pos = ZRM::fPOINT(830, 60);
    demo.act->TipFont = demo.font;
    demo.act->TipText = "100% tip";

    demo.slider = new QOR::JSLIDER_E(Pic("slider.png").c_str(), Pic("small4.png").c_str(), Pic("small4.png").c_str());
    demo.slider->SetMax(10);
    demo.slider->SetPos(560, 140);
    demo.slider->SetTotalSize(240);
    demo.slider->SetValue(30);

    demo.text = new JTEXTBOX(Pic("field.png").c_str(), demo.font);
    demo.text->SetWidth(300);
    demo.text->SetPos(540, 190);
    demo.text->Text = u"\u0418\u0433\u0440\u043E\u043A-1";

    static std::string back = Pic("listback.png"), bar = Pic("bar.png"), strip = Pic("slider.png"), small = Pic("small4.png");
    chPLAYERSBACK = back.data();
    chPLAYERSSTROKE = bar.data();
    chPTNS_GM_SLIDER = strip.data();
    chBUTTONMINUS = small.data();
    chBUTTONPLUS = small.data();
    C_FONT_MAIN_COLOR = static_cast<int>(0xFFFFE080u);
    demo.list = new JLISTBOX(nullptr, nullptr);
    demo.list->SetSize(300, 120);
    demo.list->SetPos(540, 260);
    demo.list->NameX = 70;
    demo.list->NumberX = 20;
    demo.list->TextY = 12;
    demo.list->BarY = 12;
    demo.list->BarX = 150;
    for (std::string& n : demo.names) demo.list->AddElement(demo.font, n.data());

    demo.vslider = new JVSLIDER_E(Pic("slider.png").c_str(), Pic("small4.png").c_str(), Pic("small4.png").c_str());
    demo.vslider->SetMaxMin(0, 6);
    demo.vslider->SetPos(900, 420);
    demo.vslider->SetTotalSize(150);
    demo.vslider->SetValue(2);

    std::string c = Pic("corner.png"), e = Pic("edge.png"), m = Pic("centre.png");
    demo.frame = new GAME::JTILE_MAP_9(c.c_str(), e.c_str(), c.c_str(), e.c_str(), m.c_str(), e.c_str(), c.c_str(),
                                       e.c_str(), c.c_str());
    demo.frame->SetPos(180, 520);
    demo.frame->SetSizePix(300, 150);

    demo.fountain = new QOR::PARTIC(Pic("spark.png").c_str(), QOR::JENUM::IMGTYPE_DEFAULT, 400);
    demo.fountain->SetType(QOR::JP_PRESET_1);
    demo.fountain->Template.Vel[1] = -60;
    demo.fountain->Template.Acc[1] = 40;
    demo.fountain->Sys.Spread = 1.2f;
    demo.fountain->SetPos(500, 590);
    demo.fountain->Feuer();
    demo.ring = new PARTIC_CIRCLE(Pic("spark.png").c_str(), QOR::JENUM::IMGTYPE_DEFAULT, 300);
    demo.ring->SetType(QOR::JP_PRESET_2);
    demo.ring->SetZone(700, 530, 60);
    demo.ring->SetEmission(200);
    demo.ring->Feuer();
}

int Update()
{
    float dt = QOR::GetGame()->GetDt();
    demo.clock += dt;
    // A screenshot shows the hover state and the tooltip of the callback button.
    if (!demo.shot.empty()) QOR::GetGame()->Input.Pos = ZRM::iPOINT(830, 60);
    if (demo.picture->Update(0, 0)) std::printf("JBUTTON pressed\n");
    if (demo.map4->Update(0, 0)) std::printf("JBUTTONMAP4 clicked\n");
    if (demo.check->Update(0, 0)) std::printf("JBUTTONCHK %d\n", demo.check->Checked);
    demo.act->Update(0, 0);
    if (demo.slider->Update(0, 0)) std::printf("slider %g\n", demo.slider->GetValue());
    if (demo.vslider->Update(0, 0)) std::printf("scroll %d\n", demo.vslider->GetValue());
    demo.text->Update(0, 0);
    demo.list->Update(0, 0);
    demo.fountain->Update(0, 0);
    demo.ring->Update(0, 0);
    return 0;
}

void Marker(int x, int y)
{
    qor->RenderBox(static_cast<float>(x - 4), static_cast<float>(y), static_cast<float>(x + 5), static_cast<float>(y + 1),
                   0xFFFF4040u, 0xFFFF4040u);
    qor->RenderBox(static_cast<float>(x), static_cast<float>(y - 4), static_cast<float>(x + 1), static_cast<float>(y + 5),
                   0xFFFF4040u, 0xFFFF4040u);
}

void Render()
{
    QOR::JFONT* f = demo.font;
    struct Anchor { int align; const char* name; };
    const Anchor anchors[] = {{1, "left top"}, {0, "centre"}, {2, "right top"}, {4, "right bottom"},
                              {7, "left centre"}, {8, "right centre"}};
    int y = 40;
    for (const Anchor& a : anchors) {
        Marker(250, y);
        f->Align = a.align;
        f->Render(250, y, "%d: %s", a.align, a.name);
        y += 44;
    }
    Marker(250, y);
    f->Align = 0;
    f->Rende(250, y, "\xD0\x94\xD0\xB2\xD0\xB5 \xD1\x81\xD1\x82\xD1\x80\xD0\xBE\xD0\xBA\xD0\xB8\nsecond line");

    demo.picture->Render(0);
    demo.map4->Render(0);
    demo.check->Render(0);
    demo.act->Render(0);
    demo.slider->Render(0);
    demo.vslider->Render(0);
    demo.text->Render(0);
    demo.list->Render(0);
    demo.frame->Render(0);
    f->Align = 0;
    f->Rende(180, 520, "JTILE_MAP_9");
    demo.fountain->Render(0);
    demo.ring->Render(0);
}

void PostRender()
{
    demo.act->RenderTip();
    if (demo.shot.empty() || demo.clock < 1.5f) return;
    std::vector<uint32_t> px(static_cast<size_t>(kW) * kH);
    if (qor->ReadPixels(false, 0, 0, kW, kH, px.data()) && platform::SavePng(demo.shot.c_str(), kW, kH, px.data()))
        std::printf("saved %s\n", demo.shot.c_str());
    else
        std::printf("screenshot failed\n");
    QOR::GetGame()->Off();
}

} // namespace

int main(int argc, char** argv)
{
    std::string fontPath;
    // The game sets each font's letter spacing from its settings; --spacing does that here.
    const char* spacing = nullptr;
    for (int i = 1; i + 1 < argc; ++i) {
        if (!std::strcmp(argv[i], "--screenshot")) demo.shot = argv[++i];
        else if (!std::strcmp(argv[i], "--font")) fontPath = argv[++i];
        else if (!std::strcmp(argv[i], "--spacing")) spacing = argv[++i];
    }
    // A folder of this run's own, so two demos never write over each other's pictures.
    std::string tmpl = (std::filesystem::temp_directory_path() / "widgetdemo-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) {
        std::printf("cannot make a folder for the demo pictures\n");
        return 1;
    }
    demo.dir = tmpl;
    std::error_code ec;
    if (!widgetdemo::WriteDemoAssets(demo.dir)) {
        std::printf("cannot write the demo pictures to %s\n", demo.dir.c_str());
        std::filesystem::remove_all(demo.dir, ec);
        return 1;
    }
    if (fontPath.empty()) fontPath = demo.dir + "/demo.fnt";

    QOR::ST_GAME* g = QOR::GetGame();
    QOR::BindEngineGlobals();
    g->App.Width = kW;
    g->App.Height = kH;
    g->App.fInit("Widget demo", QOR::JWndProc);
    if (!g->App.hWnd || g->Gfx.Init(g->App.hWnd) != 0) {
        std::printf("no window or renderer\n");
        std::filesystem::remove_all(demo.dir, ec);
        return 1;
    }
    g->Gfx.ChangeVideoMode(kW, kH, false);
    g->Gfx.SetAdaptScreen(kW, kH);
    g->SetClearColor(static_cast<int>(0xFF101418u));
    g->Middle = ZRM::iPOINT(kW / 2, kH / 2);
    g->pMiddle = &g->Middle;

    demo.font = new QOR::JFONT(fontPath.c_str(), 0);
    if (spacing) demo.font->Spacing = std::atoi(spacing);
    Build();
    // Every picture is loaded by now.
    std::filesystem::remove_all(demo.dir, ec);
    g->SetUpd(Update);
    g->SetRnd(Render);
    g->SetPostRnd(PostRender);
    g->Running = 1;
    while (g->Running) g->Step();
    return 0;
}
