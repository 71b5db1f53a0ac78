// The launcher window on SDL2: draws the form's pictures (SDL2_image; the busy picture is an
// animated GIF), the check box and its label (SDL2_ttf with DejaVu Sans), sets the cursor the
// form asks for and turns SDL's mouse and window events into the form's events.
#include "launcher/platform/window.h"

#include "launcher/paths.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <map>

namespace LAUNCHER::platform {

namespace {

constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr int kFontSize = 12;
// Largest client size the window accepts from the settings.
constexpr int kMaxClient = 4096;

LAUNCHER_WINDOW* OpenWindow = nullptr;

struct PICTURE {
    std::vector<SDL_Texture*> frames;
    std::vector<int> delays;
    int w = 0;
    int h = 0;
};

} // namespace

struct LAUNCHER_WINDOW::Impl {
    TForm1* form = nullptr;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    TTF_Font* font = nullptr;
    std::map<std::string, PICTURE> pictures;
    std::string label_text;
    SDL_Texture* label = nullptr;
    int label_w = 0;
    int label_h = 0;
    SDL_Cursor* cursors[3] = {};
    FORM_HIT pressed = FORM_HIT::Fon;
    bool pressing = false;
    Uint32 start_ticks = 0;
    bool video = false;

    // Loads a picture once; an animated GIF keeps all its frames. A picture that cannot be
    // read stays empty and is not drawn.
    PICTURE& Picture(const std::string& path)
    {
        auto it = pictures.find(path);
        if (it != pictures.end()) return it->second;
        PICTURE& pic = pictures[path];
        if (path.empty() || !renderer) return pic;
        if (IMG_Animation* anim = IMG_LoadAnimation(path.c_str())) {
            for (int i = 0; i < anim->count; ++i) {
                if (SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, anim->frames[i])) {
                    pic.frames.push_back(t);
                    pic.delays.push_back(std::max(anim->delays[i], 20));
                }
            }
            pic.w = anim->w;
            pic.h = anim->h;
            IMG_FreeAnimation(anim);
        }
        return pic;
    }

    void DrawPicture(const TImage& img, bool stretch)
    {
        if (!img.Visible) return;
        PICTURE& pic = Picture(img.Picture);
        if (pic.frames.empty()) return;
        size_t frame = 0;
        if (pic.frames.size() > 1) {
            int total = 0;
            for (int d : pic.delays) total += d;
            int t = static_cast<int>((SDL_GetTicks() - start_ticks) % static_cast<Uint32>(total));
            while (t >= pic.delays[frame]) t -= pic.delays[frame++];
        }
        // A picture is drawn at its own size inside its control, cut at the control's edges.
        SDL_Rect src{0, 0, std::min(pic.w, img.Width), std::min(pic.h, img.Height)};
        SDL_Rect dst{img.Left, img.Top, src.w, src.h};
        if (stretch) dst = {img.Left, img.Top, img.Width, img.Height};
        SDL_RenderCopy(renderer, pic.frames[frame], stretch ? nullptr : &src, &dst);
    }

    void DrawLabel()
    {
        const TLabel& l = form->Label1;
        if (!l.Visible || !font || l.Caption.empty()) return;
        if (!label || label_text != l.Caption) {
            if (label) SDL_DestroyTexture(label);
            label = nullptr;
            label_text = l.Caption;
            if (SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font, l.Caption.c_str(), SDL_Color{0, 0, 0, 255}, l.Width)) {
                label = SDL_CreateTextureFromSurface(renderer, s);
                label_w = s->w;
                label_h = s->h;
                SDL_FreeSurface(s);
            }
        }
        if (!label) return;
        SDL_Rect dst{l.Left, l.Top, label_w, label_h};
        SDL_RenderCopy(renderer, label, nullptr, &dst);
    }

    void DrawCheckBox()
    {
        const TCheckBox& c = form->CheckBox1;
        if (!c.Visible) return;
        SDL_Rect box{c.Left, c.Top, c.Width, c.Height};
        SDL_SetRenderDrawColor(renderer, 255, 255, 255, 255);
        SDL_RenderFillRect(renderer, &box);
        SDL_SetRenderDrawColor(renderer, 51, 51, 51, 255);
        SDL_RenderDrawRect(renderer, &box);
        if (!c.Checked) return;
        // The tick: two strokes, three pixels thick.
        for (int d = 0; d < 3; ++d) {
            SDL_RenderDrawLine(renderer, c.Left + 3, c.Top + 5 + d, c.Left + 5, c.Top + 7 + d);
            SDL_RenderDrawLine(renderer, c.Left + 5, c.Top + 7 + d, c.Left + 9, c.Top + 3 + d);
        }
    }

    void Draw()
    {
        SDL_SetRenderDrawColor(renderer, 255, 255, 255, 255);
        SDL_RenderClear(renderer);
        DrawPicture(form->fon, true);
        DrawPicture(form->play_actv, false);
        DrawPicture(form->cat, false);
        DrawPicture(form->Loading_gif, false);
        DrawLabel();
        DrawCheckBox();
    }

    void UpdateCursor(int x, int y)
    {
        SDL_Cursor* c = cursors[static_cast<int>(form->CursorAt(x, y))];
        if (c && SDL_GetCursor() != c) SDL_SetCursor(c);
    }

    void HandleEvent(const SDL_Event& e)
    {
        switch (e.type) {
        case SDL_QUIT:
            form->Closing = true;
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) form->Closing = true;
            // The window never stays minimised or maximised.
            if (e.window.event == SDL_WINDOWEVENT_MINIMIZED || e.window.event == SDL_WINDOWEVENT_MAXIMIZED)
                SDL_RestoreWindow(window);
            break;
        case SDL_MOUSEMOTION:
            form->MouseMove(e.motion.x, e.motion.y);
            UpdateCursor(e.motion.x, e.motion.y);
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT) {
                pressed = form->HitTest(e.button.x, e.button.y);
                pressing = true;
            }
            break;
        case SDL_MOUSEBUTTONUP:
            // A click is a press and a release on the same control.
            if (e.button.button == SDL_BUTTON_LEFT && pressing) {
                pressing = false;
                if (form->HitTest(e.button.x, e.button.y) == pressed) form->Click(e.button.x, e.button.y);
                UpdateCursor(e.button.x, e.button.y);
            }
            break;
        default:
            break;
        }
    }
};

LAUNCHER_WINDOW::LAUNCHER_WINDOW() : impl(std::make_unique<Impl>()) {}

LAUNCHER_WINDOW::~LAUNCHER_WINDOW() { Close(); }

bool LAUNCHER_WINDOW::Open(TForm1& form, const TOpt& opt, const std::string& app_dir)
{
    Close();
    Impl& m = *impl;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    m.video = true;
    TTF_Init();
    m.form = &form;
    const int w = std::clamp(opt.client_size.X, 1, kMaxClient);
    const int h = std::clamp(opt.client_size.Y, 1, kMaxClient);
    m.window = SDL_CreateWindow(opt.caption.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, 0);
    if (!m.window) return false;
    // A few pictures on a small window: the software renderer is enough and loads no GL driver.
    m.renderer = SDL_CreateRenderer(m.window, -1, SDL_RENDERER_SOFTWARE);
    if (!m.renderer) return false;
    const std::string icon = FileInside(app_dir, opt.path_icon);
    if (!icon.empty()) {
        if (SDL_Surface* s = IMG_Load(icon.c_str())) {
            SDL_SetWindowIcon(m.window, s);
            SDL_FreeSurface(s);
        }
    }
    m.font = TTF_OpenFont(kFontPath, kFontSize);
    m.cursors[static_cast<int>(FORM_CURSOR::Arrow)] = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    m.cursors[static_cast<int>(FORM_CURSOR::Hand)] = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    m.cursors[static_cast<int>(FORM_CURSOR::AppStart)] = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_WAITARROW);
    m.start_ticks = SDL_GetTicks();

    form.Host = this;
    form.FormCreate(opt, app_dir + "addons/");
    form.ClientWidth = w;
    form.ClientHeight = h;
    form.fon.Width = w;
    form.fon.Height = h;
    OpenWindow = this;
    return true;
}

bool LAUNCHER_WINDOW::Frame()
{
    Impl& m = *impl;
    if (!m.renderer || !m.form) return false;
    SDL_Event e;
    while (!m.form->Closing && SDL_PollEvent(&e)) m.HandleEvent(e);
    if (m.form->Closing) return false;
    m.Draw();
    SDL_RenderPresent(m.renderer);
    return true;
}

bool LAUNCHER_WINDOW::Capture(std::vector<uint32_t>& pixels, int& w, int& h, const std::string& png_path)
{
    Impl& m = *impl;
    if (!m.renderer || !m.form) return false;
    m.Draw();
    if (SDL_GetRendererOutputSize(m.renderer, &w, &h) != 0) return false;
    pixels.assign(static_cast<size_t>(w) * h, 0);
    if (SDL_RenderReadPixels(m.renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4) != 0) return false;
    SDL_RenderPresent(m.renderer);
    if (png_path.empty()) return true;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return false;
    const bool saved = IMG_SavePNG(s, png_path.c_str()) == 0;
    SDL_FreeSurface(s);
    return saved;
}

void LAUNCHER_WINDOW::Close()
{
    Impl& m = *impl;
    if (OpenWindow == this) OpenWindow = nullptr;
    for (auto& [path, pic] : m.pictures)
        for (SDL_Texture* t : pic.frames) SDL_DestroyTexture(t);
    m.pictures.clear();
    if (m.label) SDL_DestroyTexture(m.label);
    m.label = nullptr;
    m.label_text.clear();
    for (SDL_Cursor*& c : m.cursors) {
        if (c) SDL_FreeCursor(c);
        c = nullptr;
    }
    if (m.font) TTF_CloseFont(m.font);
    m.font = nullptr;
    if (m.renderer) SDL_DestroyRenderer(m.renderer);
    m.renderer = nullptr;
    if (m.window) SDL_DestroyWindow(m.window);
    m.window = nullptr;
    // NOTE: SDL's video stays up until the process ends: quitting it unloads the X libraries
    // SDL opened, and the leak checker can then no longer tell that what they keep is theirs.
    if (m.video) TTF_Quit();
    m.video = false;
    if (m.form) m.form->Host = nullptr;
    m.form = nullptr;
}

bool LAUNCHER_WINDOW::PictureSize(const std::string& path, int& w, int& h)
{
    PICTURE& pic = impl->Picture(path);
    if (pic.frames.empty()) return false;
    w = pic.w;
    h = pic.h;
    return true;
}

int LAUNCHER_WINDOW::TextHeight(const std::string& text, int width)
{
    TTF_Font* font = impl->font;
    if (!font) return 0;
    if (text.empty()) return TTF_FontHeight(font);
    SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{0, 0, 0, 255}, width);
    if (!s) return TTF_FontHeight(font);
    const int h = s->h;
    SDL_FreeSurface(s);
    return h;
}

void LAUNCHER_WINDOW::ProcessMessages() { Frame(); }

void RunForm(TForm1& form, const TOpt& opt, const std::string& app_dir)
{
    LAUNCHER_WINDOW window;
    if (window.Open(form, opt, app_dir)) {
        while (window.Frame()) SDL_WaitEventTimeout(nullptr, 30);
    }
    window.Close();
    form.FormClose();
}

bool PumpMessages() { return !OpenWindow || OpenWindow->Frame(); }

} // namespace LAUNCHER::platform
