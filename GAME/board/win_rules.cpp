// The trophy table: collector, jigsaw master, meditation and inconstancy are set from the
// lifetime counters (the first two compared unsigned), endurance and sage only ever rise with
// a single game, the overlord is won once by a large game without pocket, hint or sort.
#include "GAME/board/win_rules.h"

#include <cstdint>
#include <limits>

#include "GAME/records/profile_record.h"
#include "GAME/records/records.h"
#include "GAME/settings/settings_globals.h"

namespace GAME {

namespace {

template <class T>
T SaturatingAdd(T counter, int64_t add)
{
    const int64_t lo = std::numeric_limits<T>::min(), hi = std::numeric_limits<T>::max();
    int64_t sum = static_cast<int64_t>(counter) + add;
    if (sum < lo) sum = lo;
    if (sum > hi) sum = hi;
    return static_cast<T>(sum);
}

// Thresholds as the counter's own type would compare them.
template <int N>
struct THRESHOLDS {
    int64_t V[N];
};

template <int N>
THRESHOLDS<N> Unsigned(const int* const (&g)[N])
{
    THRESHOLDS<N> t;
    for (int i = 0; i < N; ++i) t.V[i] = static_cast<uint32_t>(*g[i]);
    return t;
}

template <int N>
THRESHOLDS<N> Signed(const int* const (&g)[N])
{
    THRESHOLDS<N> t;
    for (int i = 0; i < N; ++i) t.V[i] = *g[i];
    return t;
}

// A kind that follows its counter: any change of level is recorded, also downwards.
void Set(PUZZLE_PLAYER_PROFILE* p, REG* r, int kind, int level)
{
    if (p->Trofei[kind] == level) return;
    p->Trofei[kind] = static_cast<uint8_t>(level);
    r->Trofei[kind] = level;
}

// A kind of one game's best: only a higher level counts.
void Raise(PUZZLE_PLAYER_PROFILE* p, REG* r, int kind, int64_t value, const int64_t* t, int count)
{
    if (value < t[0]) return;
    const int level = TrofeiLevel(value, t, count);
    if (p->Trofei[kind] >= level) return;
    p->Trofei[kind] = static_cast<uint8_t>(level);
    r->Trofei[kind] = level;
}

// Whole seconds of a play time; a time no game can reach is held at the counter's limit.
int64_t WholeSeconds(float t)
{
    if (!(t > 0)) return 0;
    if (t >= 2147483647.0f) return 2147483647;
    return static_cast<int64_t>(t);
}

} // namespace

int TrofeiLevel(int64_t value, const int64_t* thresholds, int count)
{
    int level = 0;
    while (level < count && value >= thresholds[level]) ++level;
    return level;
}

REG* ApplyWin(PUZZLE_PLAYER_PROFILE* p, const WIN_GAME& g, const std::tm& now)
{
    REG* r = new REG;
    const int64_t pieces = static_cast<int64_t>(g.Cols) * g.Rows;
    const int64_t seconds = WholeSeconds(g.PlayTime);
    if (p) {
        static const int* const collector[] = {&COLLECTOR_1, &COLLECTOR_2, &COLLECTOR_3, &COLLECTOR_4, &COLLECTOR_5};
        static const int* const master[] = {&JIGSAW_MASTER_1, &JIGSAW_MASTER_2, &JIGSAW_MASTER_3};
        static const int* const endurance[] = {&ENDURANCE_1, &ENDURANCE_2, &ENDURANCE_3, &ENDURANCE_4};
        static const int* const meditation[] = {&MEDITATION_1, &MEDITATION_2, &MEDITATION_3, &MEDITATION_4};
        static const int* const bich[] = {&BICH_1, &BICH_2, &BICH_3, &BICH_4};
        static const int* const sage[] = {&SAGE_1, &SAGE_2, &SAGE_3, &SAGE_4, &SAGE_5, &SAGE_6};

        p->FramePieces = SaturatingAdd<uint32_t>(p->FramePieces, g.FramePieces > 0 ? g.FramePieces : 0);
        Set(p, r, TROFEI_COLLECTOR, TrofeiLevel(p->FramePieces, Unsigned(collector).V, 5));
        p->TotalScore = SaturatingAdd<uint32_t>(p->TotalScore, g.Score > 0 ? g.Score : 0);
        Set(p, r, TROFEI_JIGSAW_MASTER, TrofeiLevel(p->TotalScore, Unsigned(master).V, 3));
        Raise(p, r, TROFEI_ENDURANCE, pieces, Signed(endurance).V, 4);
        p->TotalTime = SaturatingAdd<int32_t>(p->TotalTime, seconds);
        Set(p, r, TROFEI_MEDITATION, TrofeiLevel(p->TotalTime, Signed(meditation).V, 4));
        p->FinishedCount = SaturatingAdd<int32_t>(p->FinishedCount, 1);
        Set(p, r, TROFEI_BICH, TrofeiLevel(p->FinishedCount, Signed(bich).V, 4));
        Raise(p, r, TROFEI_SAGE, g.QuickJoins, Signed(sage).V, 6);
        if (pieces > 199 && !g.PocketUsed && g.Hints == 0 && !g.SortUsed && p->Trofei[TROFEI_OVERLORD] != 1) {
            p->Trofei[TROFEI_OVERLORD] = 1;
            r->Trofei[TROFEI_OVERLORD] = 1;
        }
    }
    r->Day = now.tm_mday;
    r->Month = now.tm_mon + 1;
    r->Year = now.tm_year + 1900;
    r->Hours = static_cast<int32_t>(seconds / 3600);
    r->Minutes = static_cast<int32_t>(seconds / 60 % 60);
    r->Seconds = static_cast<int32_t>(seconds % 60);
    r->Pieces = static_cast<int32_t>(pieces);
    r->Score = g.Score;
    r->SpeedPoints = g.SpeedPoints;
    r->Hints = g.Hints;
    r->Rotation = g.Rotation ? 1 : 0;
    return r;
}

} // namespace GAME
