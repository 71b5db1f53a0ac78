// The random player of the soak run: each action is a goal's next step or a random one, made
// with the event hands at the window, and the figures of what it reached are kept from what
// the game shows and writes (screens, games started and won, save files, player folders, the
// video mode). The goals come in turn: win a small game (its joins planned from where the
// pieces lie), leave a game with a save (by the questions or Ctrl+Q), resume a save, make a
// player with a typed name, delete one, change the video mode, open a board or box.
// Header-only; link the test with game_app.
#pragma once

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <string>
#include <tuple>

#include "event_hands.h"
#include "monkey_screens.h"
#include "tests/GAME/board/join_plan.h"

namespace monkey {

namespace fs = std::filesystem;
using namespace event_hands;

inline constexpr unsigned kCtrl = platform::INJECT_MOD_CTRL;
inline constexpr unsigned kShift = platform::INJECT_MOD_SHIFT;
inline constexpr int kEnter = 13, kEscape = 27;

inline int EnvInt(const char* name, int fallback)
{
    const char* v = std::getenv(name);
    return v && *v ? std::atoi(v) : fallback;
}

enum GOAL { GOAL_WIN, GOAL_SAVE, GOAL_RESUME, GOAL_NEW_PLAYER, GOAL_DELETE_PLAYER, GOAL_MODE, GOAL_VISIT, GOAL_COUNT };
inline const char* const kGoalNames[GOAL_COUNT] = {"win", "save", "resume", "new player", "delete player", "video mode", "visit"};

struct FIGURES {
    long Actions = 0;                     // gestures at the window
    std::map<std::string, int> Screens;   // screen name -> turns it had the input
    int Games = 0, Wins = 0, Saves = 0, Resumes = 0;
    int PlayersMade = 0, PlayersDeleted = 0, NamesTyped = 0;
    int ModeChanges = 0, Quits = 0;
    int JoinDrags = 0, Joins = 0;         // planned joins dragged, and those the board made
    int GoalsMet[GOAL_COUNT] = {}, GoalsGivenUp[GOAL_COUNT] = {};
};

// The player; while it lives it watches every loop turn the hands make.
class SOAK {
public:
    FIGURES F;

    SOAK(unsigned seed, fs::path profile) : Rng(seed), Profile(std::move(profile))
    {
        g_gestures = 0;
        Saves = SaveFiles();
        Players = PlayerFolders();
        Mode = CurrentMode();
        PrevScreen = puzzle->Screen;
        g_afterTurn = [this] { AfterTurn(); };
    }
    ~SOAK() { g_afterTurn = nullptr; }
    SOAK(const SOAK&) = delete;
    SOAK& operator=(const SOAK&) = delete;

    // A goal's next step or a random one, then the figures.
    void Act()
    {
        if (Pick(100) < RandomShare)
            Random();
        else
            Goal();
        F.Actions = g_gestures;
        AfterAction();
    }

private:
    std::mt19937 Rng;
    fs::path Profile;
    std::map<std::string, fs::file_time_type> Saves;
    std::set<std::string> Players;
    std::tuple<int, int, bool> Mode;
    int PrevScreen = 0;
    bool WinSeen = false;
    GOAL Current = GOAL_WIN;
    int GoalSteps = 0;
    int GoalMark = 0;            // the goal's figure when it began
    std::string VisitTarget;
    std::string NameToType;
    bool SaveByCtrlQ = false;
    const bool Trace = EnvInt("JIGSAW_MONKEY_TRACE", 0) != 0;
    const int RandomShare = EnvInt("JIGSAW_MONKEY_RANDOM", 50);

    int Pick(int n) { return static_cast<int>(Rng() % static_cast<unsigned>(n)); }
    bool Chance(int percent) { return Pick(100) < percent; }

    static std::tuple<int, int, bool> CurrentMode()
    {
        return {Game->Gfx.ModeW, Game->Gfx.ModeH, Game->Gfx.ModeFull};
    }

    std::map<std::string, fs::file_time_type> SaveFiles() const
    {
        std::map<std::string, fs::file_time_type> out;
        std::error_code ec;
        for (const auto& player : fs::directory_iterator(Profile, ec)) {
            if (!player.is_directory() || player.is_symlink()) continue;
            for (const auto& f : fs::directory_iterator(player.path(), ec))
                if (f.path().extension() == ".pzl" && f.is_regular_file()) out[f.path().string()] = f.last_write_time(ec);
        }
        return out;
    }

    std::set<std::string> PlayerFolders() const
    {
        std::set<std::string> out;
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(Profile, ec))
            if (e.is_directory()) out.insert(e.path().filename().string());
        return out;
    }

    void AfterTurn()
    {
        ++F.Screens[ScreenName()];
        const int screen = puzzle->Screen;
        if (PrevScreen != screen) {
            const bool fromMenu = PrevScreen == static_cast<int>(PuzzleScreen::Menu);
            if (fromMenu && screen == static_cast<int>(PuzzleScreen::Play) &&
                puzzle->Page == static_cast<int>(BookPage::Saves))
                ++F.Resumes;
            else if (fromMenu)
                ++F.Games;
            PrevScreen = screen;
        }
        const bool win = puzzle->Pieces && puzzle->Pieces->WinDialog;
        if (win && !WinSeen) ++F.Wins;
        WinSeen = win;
        const auto mode = CurrentMode();
        if (mode != Mode) ++F.ModeChanges;
        Mode = mode;
        // The question's yes and Ctrl+Q end the main loop; the player plays on.
        if (!Game->Running) {
            ++F.Quits;
            Game->Running = 1;
            Game->ClosingFlag = false;
        }
    }

    void AfterAction()
    {
        auto saves = SaveFiles();
        for (const auto& [path, time] : saves) {
            auto old = Saves.find(path);
            if (old == Saves.end() || old->second != time) ++F.Saves;
        }
        Saves = std::move(saves);
        auto players = PlayerFolders();
        for (const std::string& p : players) F.PlayersMade += !Players.count(p);
        for (const std::string& p : Players) F.PlayersDeleted += !players.count(p);
        Players = std::move(players);
    }

    // --- random actions ---

    void Random()
    {
        const monkey::TARGETS t = monkey::OnScreen();
        const int w = Game->Gfx.ModeW, h = Game->Gfx.ModeH;
        auto target = [&](int* x, int* y) {
            if (t.Points.empty() || Chance(15)) {
                *x = Pick(w);
                *y = Pick(h);
            } else {
                const monkey::POINT& p = t.Points[static_cast<size_t>(Pick(static_cast<int>(t.Points.size())))];
                *x = p.x + Pick(9) - 4;
                *y = p.y + Pick(9) - 4;
            }
        };
        int x = 0, y = 0;
        target(&x, &y);
        const int kind = Pick(100);
        if (kind < 50) {
            Click(x, y);
        } else if (kind < 60) {
            Drag(x, y, Pick(w), Pick(h), 1 + Pick(3));
        } else if (kind < 68) {
            Move(x, y);
        } else if (kind < 73) {
            Click(x, y, 3);
        } else if (kind < 76) {
            Wheel(Pick(2) ? 1 : -1);
        } else if (kind < 90) {
            static const int keys[] = {kEnter, kEscape, 8, 9, 32, 37, 39, 46, 112, 'A', 'Q', 'S', 'Z', '1', '5'};
            const int vk = keys[Pick(static_cast<int>(sizeof keys / sizeof keys[0]))];
            // Ctrl+Q now and then: the save-and-quit key.
            const unsigned mods = Chance(20) ? kCtrl : Chance(20) ? kShift : 0;
            Key(Chance(5) ? 'Q' : vk, Chance(5) ? kCtrl : mods);
        } else if (kind < 95) {
            Type(RandomName(1 + Pick(4)));
        } else {
            Tick(1 + Pick(8));
        }
    }

    // Letters of several alphabets, digits, spaces and the signs a path is made of.
    std::string RandomName(int length, bool plain = false)
    {
        static const char* const parts[] = {"a", "b", "k", "Z", "Q", "x", "7", "0", "я", "Ж", "ё",
                                            " ", ".", "..", "/", "\\", "-", "ß", "€", "日"};
        const int n = plain ? 11 : static_cast<int>(sizeof parts / sizeof parts[0]);
        std::string s;
        for (int i = 0; i < length; ++i) s += parts[Pick(n)];
        return s;
    }

    // --- goals ---

    int GoalFigure(GOAL g) const
    {
        switch (g) {
        case GOAL_WIN: return F.Wins;
        case GOAL_SAVE: return F.Saves;
        case GOAL_RESUME: return F.Resumes;
        case GOAL_NEW_PLAYER: return F.PlayersMade;
        case GOAL_DELETE_PLAYER: return F.PlayersDeleted;
        case GOAL_MODE: return F.ModeChanges;
        default: return 0;
        }
    }

    void NextGoal(bool met)
    {
        (met ? F.GoalsMet : F.GoalsGivenUp)[Current]++;
        // Each goal in turn, so even a short run tries all of them; a resume needs a save.
        Current = static_cast<GOAL>((Current + 1) % GOAL_COUNT);
        if (Current == GOAL_RESUME && !puzzle->HaveSaves) Current = GOAL_SAVE;
        if (Current == GOAL_DELETE_PLAYER && Players.size() < 2) Current = GOAL_NEW_PLAYER;
        GoalSteps = 0;
        GoalMark = GoalFigure(Current);
        NameToType.clear();
        SaveByCtrlQ = Chance(30);
        static const char* const visits[] = {"trophies", "leader board", "score board", "authors", "play settings"};
        VisitTarget = visits[Pick(5)];
    }

    void Goal()
    {
        const bool met = Current == GOAL_VISIT ? ScreenName() == VisitTarget : GoalFigure(Current) > GoalMark;
        if (met || ++GoalSteps > 400) NextGoal(met);
        if (Trace) std::printf("monkey: goal %s, step %d, on %s\n", kGoalNames[Current], GoalSteps, ScreenName().c_str());
        switch (Current) {
        case GOAL_WIN: PlaySmallGame(false); break;
        case GOAL_SAVE: PlaySmallGame(true); break;
        case GOAL_RESUME: Resume(); break;
        case GOAL_NEW_PLAYER: NewPlayer(); break;
        case GOAL_DELETE_PLAYER: DeletePlayer(); break;
        case GOAL_MODE: ChangeMode(); break;
        default: Visit(); break;
        }
    }

    // Boxes and screens the goal has no use for are closed as a player closes them; true when
    // this action did that.
    bool CloseOthers(bool keepPlay)
    {
        const std::string s = ScreenName();
        GAME::PUZZLE_SETTINGS* settings = monkey::Settings();
        if (s == "video mode confirmation") Click(settings->Resolution->Apply->ButtonOk);
        else if (s == "video mode") Click(settings->Resolution->ButtonCancel);
        else if (s == "authors") Click(settings->Authors->ButtonOk);
        else if (s == "settings") Click(settings->ButtonOk);
        else if (s == "player name") Key(kEscape);
        else if (s == "players") Click(monkey::Players()->CancelButton);
        else if (s == "help page" || s == "leader board" || s == "score board" || s == "trophies" || s == "win dialog") Key(kEnter);
        else if (s == "quit question") Click(puzzle->QuitQuest->CancelButton);
        else if (s == "save question") Click(Chance(50) ? puzzle->SaveQuest->OkButton : puzzle->SaveQuest->CancelButton);
        else if (s == "play settings") Click(puzzle->OptionsGame->ButtonOk);
        else if (s == "play" && !keepPlay) LeaveGame();
        else if (s == "piece count" && !keepPlay) Click(puzzle->PieceCountScreen->ButtonCancel);
        else return false;
        return true;
    }

    // Escape, then yes to the question (the save question comes next when there is a score).
    void LeaveGame()
    {
        if (!puzzle->QuitQuest) Key(kEscape);
        if (puzzle->QuitQuest) Key(kEnter);
    }

    bool OnPicturesPage() const
    {
        return InScreen(PuzzleScreen::Menu) && puzzle->Page != static_cast<int>(BookPage::Saves);
    }

    // From the menu to a game of the fewest pieces, solved join by join; with save, left with
    // a save after its first join.
    void PlaySmallGame(bool save)
    {
        if (save && InScreen(PuzzleScreen::Play) && puzzle->QuitQuest) return Key(kEnter);
        if (save && puzzle->SaveQuest) return Click(puzzle->SaveQuest->OkButton);
        if (CloseOthers(true)) return;
        GAME::PUZZLE_PIECES_SYSTEM* b = puzzle->Pieces;
        if (InScreen(PuzzleScreen::Menu)) {
            if (!OnPicturesPage()) Click(puzzle->Book->CategoryTabs[static_cast<size_t>(Pick(4))]);
            else if (Chance(20)) RandomFrame();
            else if (puzzle->ButtonChange->Active) Click(puzzle->ButtonChange);
            else Click(puzzle->ButtonPlay);
        } else if (InScreen(PuzzleScreen::PieceCount)) {
            PUZZLE_IMG_HCANGE_SCREEN* strip = puzzle->PieceCountScreen;
            if (strip->GetCount() > 3) Click(strip->CountSlider->ButtonMinus);
            else Click(strip->ButtonOk);
        } else if (b && b->State == GAME::BOARD_STATE_PLAY) {
            if (std::min(b->Cols, b->Rows) > 3) {
                // A large game takes too long for this goal: leave it.
                LeaveGame();
            } else if (save && b->JoinsMade > 0) {
                if (SaveByCtrlQ) Key('Q', kCtrl);
                else LeaveGame();
            } else {
                Join(*b);
            }
        } else {
            // Cut and flying in: the pointer wanders meanwhile.
            Move(Pick(Game->Gfx.ModeW), Pick(Game->Gfx.ModeH));
            Tick(4);
        }
    }

    void Join(GAME::PUZZLE_PIECES_SYSTEM& b)
    {
        const int w = Game->Gfx.ModeW, h = Game->Gfx.ModeH;
        auto onScreen = [w, h](int x, int y) { return x >= 0 && y >= 0 && x < w && y < h; };
        playtest::JOIN_MOVE move;
        if (!playtest::PlanJoin(b, &move) || !onScreen(move.fromX, move.fromY)) {
            // Pieces still flying in, or none to join yet: the pointer waits.
            Tick(4);
            return;
        }
        if (!onScreen(move.toX, move.toY)) {
            // The join would lie beyond the edge: another piece is brought to the middle, and
            // its part is planned from next.
            GAME::PUZZLE_PIECES* p = b.Grid[static_cast<size_t>(Pick(static_cast<int>(b.Grid.size())))];
            int sx = 0, sy = 0;
            if (playtest::PressSpot(b, p, &sx, &sy) && onScreen(sx, sy))
                Drag(sx, sy, w / 2 + Pick(w / 4) - w / 8, h / 2 + Pick(h / 4) - h / 8, 3, kWaitTurnMs);
            else
                Tick(4);
            return;
        }
        const int joins = b.JoinsMade;
        ++F.JoinDrags;
        Move(move.fromX, move.fromY);
        Drag(move.fromX, move.fromY, move.toX, move.toY, 3, kWaitTurnMs);
        if (puzzle->Pieces == &b && b.JoinsMade > joins) ++F.Joins;
    }

    void RandomFrame()
    {
        GAME::FRAME_PAGES* page = monkey::ShownPage();
        if (!page || page->Frames.empty()) {
            Tick();
            return;
        }
        const int first = page->FirstOnPage();
        const int n = page->EndOfPage() - first;
        if (n > 0) Click(page->Frames[static_cast<size_t>(first + Pick(n))]);
        else Tick();
    }

    void Resume()
    {
        if (CloseOthers(false)) return;
        if (!InScreen(PuzzleScreen::Menu)) return Tick();
        if (!puzzle->HaveSaves) return NextGoal(false);
        if (puzzle->Page != static_cast<int>(BookPage::Saves)) return Click(puzzle->Book->SavesTab);
        if (Chance(50)) Key(kEnter);
        else RandomFrame();
    }

    void OpenPlayers()
    {
        if (CloseOthers(false)) return;
        if (InScreen(PuzzleScreen::Menu)) Click(puzzle->TopPanel);
        else Tick();
    }

    void NewPlayer()
    {
        GAME::PAZZLE_PROFILE_MANAGER* m = monkey::Players();
        if (!m) {
            NameToType.clear();
            return OpenPlayers();
        }
        if (m->ListMode) {
            // A typed plain name is in the list and selected: OK makes it the player (another
            // name leaves the player as it was, and the dialog is opened again).
            if (!NameToType.empty()) return Click(m->OkButton);
            return Click(m->AddButton);
        }
        if (NameToType.empty()) {
            // Mostly plain names; now and then one that must not become a folder.
            NameToType = Chance(75) ? "p" + RandomName(1 + Pick(8), true) + std::to_string(Pick(1000)) : RandomName(1 + Pick(6));
            Type(NameToType);
            ++F.NamesTyped;
            return;
        }
        if (Chance(50)) Key(kEnter);
        else Click(m->NameDialog->ButtonOk);
    }

    void DeletePlayer()
    {
        GAME::PAZZLE_PROFILE_MANAGER* m = monkey::Players();
        if (!m) return OpenPlayers();
        if (!m->ListMode) return Key(kEscape);
        // A row, then Delete; the list is read back each time.
        const char* selected = m->GetCurString();
        if (selected && puzzle->Profile->Name != selected && Chance(60)) return Click(m->DeleteButton);
        monkey::TARGETS rows;
        rows.Add(m->List);
        if (rows.Points.empty()) return Click(m->CancelButton);
        const monkey::POINT& p = rows.Points[static_cast<size_t>(Pick(static_cast<int>(rows.Points.size())))];
        Click(p.x, p.y);
    }

    void ChangeMode()
    {
        GAME::PUZZLE_SETTINGS* s = monkey::Settings();
        if (!s) {
            if (CloseOthers(false)) return;
            if (InScreen(PuzzleScreen::Menu)) Click(puzzle->ButtonOptions);
            else Tick();
            return;
        }
        GAME::PUZZLE_RESOLUTION* r = s->Resolution;
        if (!r) return s->Authors ? Click(s->Authors->ButtonOk) : Click(s->ButtonResolution);
        if (r->Apply) {
            // Mostly kept; now and then taken back, or left to its countdown.
            if (Chance(80)) Click(r->Apply->ButtonOk);
            else if (Chance(50)) Click(r->Apply->ButtonCancel);
            else Tick(30);
            return;
        }
        if (Chance(60)) {
            // Back to the smallest mode half the time: the larger ones draw slower.
            if (Game->Gfx.ModeW != 1024 && Chance(50)) return Click(r->Box1024x768->Box);
            std::vector<GAME::CHEBOX_TEXT*> boxes;
            for (GAME::CHEBOX_TEXT* b : {r->Box1024x768, r->Box1440x900, r->Box1920x1080, r->BoxDesktop, r->BoxFullScreen})
                if (b) boxes.push_back(b);
            Click(boxes[static_cast<size_t>(Pick(static_cast<int>(boxes.size())))]->Box);
        } else {
            Click(r->ButtonOk);
        }
    }

    void Visit()
    {
        if (ScreenName() == VisitTarget) return Tick();
        if (VisitTarget == "authors") {
            GAME::PUZZLE_SETTINGS* s = monkey::Settings();
            if (s && !s->Resolution) return Click(s->ButtonAuthors);
            if (CloseOthers(false)) return;
            return Click(puzzle->ButtonOptions);
        }
        if (VisitTarget == "play settings") {
            GAME::PUZZLE_PIECES_SYSTEM* b = puzzle->Pieces;
            if (InScreen(PuzzleScreen::Play) && b && b->State == GAME::BOARD_STATE_PLAY && puzzle->PlayPanel &&
                ScreenName() == "play")
                return Click(puzzle->PlayPanel->ToolSettings);
            return PlaySmallGame(false);
        }
        if (CloseOthers(false)) return;
        if (!InScreen(PuzzleScreen::Menu)) return Tick();
        if (VisitTarget == "trophies") Click(puzzle->ButtonTrofei);
        else if (VisitTarget == "leader board") Click(puzzle->ButtonTop);
        else if (puzzle->ButtonScore->Active) Click(puzzle->ButtonScore);
        else NextGoal(false);
    }
};

} // namespace monkey
