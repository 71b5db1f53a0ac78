// The LCG, the stateless hashes and the clamped frame timer. The numbers are fixed:
// cuts and saved games depend on them.
#include <gtest/gtest.h>

#include "ST/timer/timer.h"

#include <cstdio>

using QOR::ST_RANDOM;
using QOR::ST_TIMER;

TEST(Random, IntegerSequenceIsBitExact)
{
    ST_RANDOM r;
    EXPECT_EQ(r.GetRandomI(0, 9, 1), 9);
    const int next[] = {4, 2, 0, 0, 7};
    for (int v : next) EXPECT_EQ(r.GetRandomI(0, 9, 0), v);

    ST_RANDOM fresh;
    const int ranged[] = {23, 40, -10, -79, 57, 45};
    for (int v : ranged) EXPECT_EQ(fresh.GetRandomI(-100, 100, 0), v);
    EXPECT_EQ(fresh.State, 863882112u);
}

TEST(Random, SeedRestartsTheSequence)
{
    ST_RANDOM r;
    int first = r.GetRandomI(0, 1000, 77);
    r.GetRandomI(0, 1000, 0);
    EXPECT_EQ(r.GetRandomI(0, 1000, 77), first);
    for (unsigned s : {0u, 1u, 99u, 0xFFFFFFFFu}) EXPECT_EQ(r.GetRandomI(5, 5, s), 5);
}

TEST(Random, FloatSequenceIsBitExact)
{
    ST_RANDOM r;
    EXPECT_FLOAT_EQ(r.GetRandomF(0, 1, 12345), 0.6157320737838745f);
    const float next[] = {-0.537651538848877f, 0.7882812023162842f, -0.6287480592727661f, -0.036240220069885254f};
    for (float v : next) EXPECT_FLOAT_EQ(r.GetRandomF(-2, 3, 0), v);
}

TEST(Random, SeedTruncatesTowardsZero)
{
    ST_RANDOM r;
    r.Seed(1234.9f);
    EXPECT_EQ(r.State, 1234u);
    r.Seed(-2.5f);
    EXPECT_EQ(r.State, 0xFFFFFFFEu);
}

TEST(Random, StatelessHashes)
{
    struct Case { int x; int rand; int randB; };
    const Case cases[] = {{0, 0, 0}, {1, 16838, 0}, {2, 909, 1}, {3, 17748, 0},
                          {-1, 15930, 0}, {-7, 13204, 0}, {100000, 14187, 1}, {2147483647, 15929, 1}};
    for (const Case& k : cases) {
        EXPECT_EQ(ST_RANDOM::Rand(k.x), k.rand) << k.x;
        EXPECT_EQ(ST_RANDOM::RandB(k.x), k.randB) << k.x;
    }
}

namespace {
uint32_t g_now = 0;
uint32_t FakeClock() { return g_now; }

struct FakeClockScope {
    explicit FakeClockScope(uint32_t start) { g_now = start; QOR::SetClockSource(FakeClock); }
    ~FakeClockScope() { QOR::SetClockSource(nullptr); }
};
} // namespace

TEST(Timer, StepIsClampedOnlyWithAMaximum)
{
    struct Case { float max; uint32_t start; uint32_t step; float delta; };
    const Case cases[] = {
        {0.18f, 1000, 1000, 0.18f},
        {0.0f, 1000, 1000, 1.0f},
        {0.18f, 1000, 16, 0.016f},
        // The clock wraps after about 49.7 days; the unsigned difference stays small.
        {0.18f, 0xFFFFFFF0u, 0x20, 0.032f},
    };
    for (const Case& k : cases) {
        FakeClockScope clock(k.start);
        ST_TIMER t(k.max);
        EXPECT_EQ(t.Start, k.start);
        EXPECT_FLOAT_EQ(t.Delta, 0);
        g_now = k.start + k.step;
        t.Update();
        EXPECT_FLOAT_EQ(t.GetDelta(), k.delta);
        EXPECT_EQ(t.GetCurTime(), g_now);
        EXPECT_EQ(t.Last, g_now);
    }
}

// The clock counts from the system's start, not the program's: the start-up seed taken from
// it must differ from run to run.
TEST(Timer, ClockCountsFromTheSystemStart)
{
    double uptime = 0;
    FILE* f = std::fopen("/proc/uptime", "r");
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(std::fscanf(f, "%lf", &uptime), 1);
    std::fclose(f);
    uint32_t expected = static_cast<uint32_t>(static_cast<uint64_t>(uptime * 1000.0));
    uint32_t now = QOR::ClockMs();
    int32_t diff = static_cast<int32_t>(now - expected);
    EXPECT_LT(diff < 0 ? -diff : diff, 2000) << now << " vs uptime " << expected;
}
