// Particle system: emission rules, life and removal, the colour ramp, spread, the speed cap,
// presets and the circle emitter. The shell supplies frame time, centre and random numbers;
// the point texture is a small picture written by the test.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "ST/particle/particle.h"
#include "ST/shell/shell.h"
#include "ST/font/toolkit_fixture.h"

namespace {

class Particles : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        toolkit_test::EnterPrivateFolder();
        toolkit_test::WriteStrip("spark.png", 8, 8, {0xFFFFFFFFu});
        QOR::GetGame()->Middle = ZRM::iPOINT(512, 384);
    }

    void SetUp() override { SetDt(1.0f / 60); }
    static void SetDt(float dt) { QOR::GetGame()->Timer.Delta = dt; }

    static int Alive(QOR::PARTIC& p)
    {
        int n = 0;
        for (QOR::QORPARTICLE* q = p.Sys.Head; q; q = q->Next) n += q->Alive ? 1 : 0;
        return n;
    }
    // A template that stays where it is made, so positions can be compared exactly.
    static void Still(QOR::PARTIC& p)
    {
        for (int i = 0; i < 3; ++i) p.Template.Vel[i] = p.Template.Acc[i] = 0;
        for (float& w : p.Template.Wobble) w = 0;
        p.Sys.Spread = 0;
    }
};

TEST_F(Particles, ContinuousEmissionMakesAtMostOnePerUpdate)
{
    QOR::PARTIC p("spark.png", QOR::JENUM::IMGTYPE_DEFAULT, 1000);
    p.SetEmission(100);
    p.Feuer();   // Burst 0: only starts the emission
    EXPECT_EQ(p.Sys.Count, 0);
    for (int i = 0; i < 60; ++i) p.Update(0, 0);
    EXPECT_EQ(p.Sys.Count, 60);

    // The limit stops continuous emission only.
    QOR::PARTIC capped("spark.png", QOR::JENUM::IMGTYPE_DEFAULT, 5);
    capped.SetEmission(100);
    capped.Feuer();
    for (int i = 0; i < 20; ++i) capped.Update(0, 0);
    EXPECT_EQ(capped.Sys.Count, 5);
    capped.ShootAt(30, 10, 10);
    EXPECT_EQ(capped.Sys.Count, 35);

    p.Stoppen();
    for (int i = 0; i < 10; ++i) p.Update(0, 0);
    EXPECT_EQ(p.Sys.Count, 60);   // live particles go on
}

TEST_F(Particles, ZeroRateOrLimitNeverEmitsAndStaysFinite)
{
    QOR::PARTIC zeroRate("spark.png", QOR::JENUM::IMGTYPE_DEFAULT, 100);
    zeroRate.SetEmission(0);
    EXPECT_TRUE(std::isinf(zeroRate.Sys.Interval));
    zeroRate.Feuer();
    QOR::PARTIC zeroMax("spark.png", QOR::JENUM::IMGTYPE_DEFAULT, 0);
    zeroMax.SetEmission(100);
    zeroMax.Feuer();
    EXPECT_TRUE(zeroMax.EmissionOn);
    for (int i = 0; i < 100; ++i) {
        zeroRate.Update(0, 0);
        zeroMax.Update(0, 0);
    }
    EXPECT_EQ(zeroRate.Sys.Count, 0);
    EXPECT_EQ(zeroMax.Sys.Count, 0);
    EXPECT_FALSE(std::isnan(zeroRate.Accum));
    zeroMax.ShootAt(30, 100, 100);
    EXPECT_EQ(zeroMax.Sys.Count, 30);
}

TEST_F(Particles, ZeroLifeGivesNoNaNAndDiesAtOnce)
{
    QOR::PARTIC p("spark.png", QOR::JENUM::IMGTYPE_DEFAULT, 100);
    p.Template.Life = 0;
    p.ShootAt(5, 50, 50);
    p.Update(0, 0);
    for (QOR::QORPARTICLE* q = p.Sys.Head; q; q = q->Next) {
        EXPECT_EQ(q->Color, p.EndColor);
        for (float v : q->Pos) EXPECT_TRUE(std::isfinite(v));
    }
    p.Update(0, 0);
    p.Update(0, 0);
    EXPECT_EQ(p.Sys.Count, 0);
}

TEST_F(Particles, PastItsLifeAParticleMovesOnceMoreThenGoes)
{
    QOR::PARTIC p("spark.png", QOR::JENUM::IMGTYPE_DEFAULT, 100);
    Still(p);
    p.Template.Vel[0] = 60;
    p.ShootAt(1, 0, 0);
    p.Sys.Head->Life = 0.1f;
    SetDt(0.06f);
    p.Update(0, 0);   // age 0.06
    p.Update(0, 0);   // age 0.12
    EXPECT_EQ(Alive(p), 1);
    float x = p.Sys.Head->Pos[0];
    p.Update(0, 0);   // over its life: marked dead, still moved
    EXPECT_EQ(Alive(p), 0);
    EXPECT_EQ(p.Sys.Count, 1);
    EXPECT_GT(p.Sys.Head->Pos[0], x);
    p.Update(0, 0);
    EXPECT_EQ(p.Sys.Count, 0);
    EXPECT_EQ(p.Sys.Head, nullptr);
}

TEST_F(Particles, ColourRampRunsStartMidEnd)
{
    QOR::PARTIC p("spark.png", QOR::JENUM::IMGTYPE_DEFAULT, 100);
    p.StartColor = 0xFF000000u;
    p.MidColor = 0xFFFF0000u;
    p.EndColor = 0x000000FFu;
    struct Case { float age; uint32_t colour; };
    // Life 2: half life 1.
    const Case cases[] = {{0, 0xFF000000u}, {0.5f, 0xFF800000u}, {1, 0xFFFF0000u}, {1.5f, 0x80800080u}, {2, 0x000000FFu}};
    for (const Case& c : cases) {
        p.ShootAt(1, 0, 0);
        p.Sys.Head->Life = 2;
        SetDt(c.age);
        p.Update(0, 0);
        EXPECT_EQ(p.Sys.Head->Color, c.colour) << "age " << c.age;
    }
    // Changing a colour changes the ramp of live particles.
    p.EndColor = 0xFF00FF00u;
    p.Sys.Head->Age = 1;
    SetDt(1);
    p.Update(0, 0);
    EXPECT_EQ(p.Sys.Head->Color, 0xFF00FF00u);
}

TEST_F(Particles, SpreadTurnsTheVelocity)
{
    QOR::PARTIC p("spark.png", QOR::JENUM::IMGTYPE_DEFAULT, 1000);
    p.Template.Vel[0] = 30;
    p.Template.Vel[1] = 40;
    p.Sys.Spread = 0;
    p.ShootAt(20, 0, 0);
    for (QOR::QORPARTICLE* q = p.Sys.Head; q; q = q->Next) {
        EXPECT_FLOAT_EQ(q->Vel[0], 30);
        EXPECT_FLOAT_EQ(q->Vel[1], 40);
    }
    QOR::PARTIC wide("spark.png", QOR::JENUM::IMGTYPE_DEFAULT, 1000);
    wide.Template.Vel[0] = 30;
    wide.Template.Vel[1] = 40;
    wide.Sys.Spread = 6.2831855f;
    wide.ShootAt(400, 0, 0);
    int quadrant[4] = {};
    for (QOR::QORPARTICLE* q = wide.Sys.Head; q; q = q->Next) {
        EXPECT_NEAR(std::hypot(q->Vel[0], q->Vel[1]), 50, 1e-3);
        ++quadrant[(q->Vel[0] >= 0 ? 0 : 1) + (q->Vel[1] >= 0 ? 0 : 2)];
    }
    for (int n : quadrant) EXPECT_GT(n, 50);
}

TEST_F(Particles, SpeedCapIsUpperOnly)
{
    QOR::PARTIC p("spark.png", QOR::JENUM::IMGTYPE_DEFAULT, 100);
    Still(p);
    p.Template.Vel[0] = 500;
    p.Template.Vel[1] = -500;
    p.ShootAt(1, 0, 0);
    SetDt(0.1f);
    p.Update(0, 0);
    EXPECT_FLOAT_EQ(p.Sys.Head->Vel[0], 100);
    EXPECT_FLOAT_EQ(p.Sys.Head->Vel[1], -500);
    EXPECT_FLOAT_EQ(p.Sys.Head->Pos[0], 10);
    EXPECT_FLOAT_EQ(p.Sys.Head->Pos[1], -50);
}

TEST_F(Particles, SetPosMovesOnlyContinuousEmission)
{
    QOR::PARTIC p("spark.png", QOR::JENUM::IMGTYPE_DEFAULT, 100);
    Still(p);
    p.SetPos(10, 20);
    p.Burst = 3;
    p.Feuer();
    p.Shoot(2);
    for (QOR::QORPARTICLE* q = p.Sys.Head; q; q = q->Next) {
        EXPECT_FLOAT_EQ(q->Pos[0], 512);
        EXPECT_FLOAT_EQ(q->Pos[1], 384);
    }
    EXPECT_EQ(p.Sys.Count, 5);
    p.SetEmission(1000);
    p.Update(0, 0);
    ASSERT_EQ(p.Sys.Count, 6);
    EXPECT_FLOAT_EQ(p.Sys.Head->Pos[0], 10);
    EXPECT_FLOAT_EQ(p.Sys.Head->Pos[1], 20);
}

TEST_F(Particles, SetTypeClearsAndAppliesPresets)
{
    QOR::PARTIC p("spark.png", QOR::JENUM::IMGTYPE_DEFAULT, 100);
    p.SetEmission(1000);
    p.Feuer();
    p.ShootAt(10, 0, 0);
    p.Update(0, 0);
    p.SetType(QOR::JP_PRESET_2);
    EXPECT_EQ(p.Sys.Count, 0);
    EXPECT_EQ(p.Sys.Head, nullptr);
    EXPECT_FALSE(p.EmissionOn);
    EXPECT_FLOAT_EQ(p.Sys.Rate, 1000);   // preset 2 keeps the rate

    struct Case { QOR::JPENUM preset; float pointSize, spread, life, rate; uint32_t start; float accY; };
    const Case cases[] = {
        {QOR::JP_PRESET_3, 0.3f, 0.0f, 5.0f, 1, 0xFF003399u, 15},
        {QOR::JP_PRESET_1, 0.5f, 1.5707964f, 4.0f, 100, 0xFFFF2400u, -8},
        {QOR::JP_PRESET_OTHER, 0.15f, 2.5132742f, 3.5f, 15, 0x00FF2400u, 10},
        {static_cast<QOR::JPENUM>(7), 0.15f, 2.5132742f, 3.5f, 15, 0x00FF2400u, 10},
    };
    for (const Case& c : cases) {
        p.SetType(c.preset);
        EXPECT_FLOAT_EQ(p.Sys.PointSize, c.pointSize);
        EXPECT_FLOAT_EQ(p.Sys.Spread, c.spread);
        EXPECT_FLOAT_EQ(p.Template.Life, c.life);
        EXPECT_FLOAT_EQ(p.Sys.Rate, c.rate);
        EXPECT_EQ(p.StartColor, c.start);
        EXPECT_EQ(p.Template.Color, c.start);
        EXPECT_FLOAT_EQ(p.Template.Acc[1], c.accY);
        EXPECT_EQ(p.Sys.Blend, 5);
        EXPECT_EQ(p.Burst, 0);
        EXPECT_FLOAT_EQ(p.Template.Pos[0], 512);
        EXPECT_FLOAT_EQ(p.Emitter.y, 384);
    }
}

TEST_F(Particles, CircleEmitsInsideItsZone)
{
    PARTIC_CIRCLE c("spark.png", QOR::JENUM::IMGTYPE_DEFAULT, 1000);
    Still(c);
    c.SetZone(100, 200, 10);
    c.Shoot(50);
    EXPECT_EQ(c.Sys.Count, 0);
    c.ShootAt(100, 300, 300);
    EXPECT_EQ(c.Sys.Count, 100);
    for (QOR::QORPARTICLE* q = c.Sys.Head; q; q = q->Next)
        EXPECT_LE(std::hypot(q->Pos[0] - 300, q->Pos[1] - 300), 10.001f);
    c.SetType(QOR::JP_PRESET_3);
    Still(c);
    c.SetEmission(1000);
    c.Feuer();
    for (int i = 0; i < 30; ++i) c.Update(0, 0);
    EXPECT_EQ(c.Sys.Count, 30);
    for (QOR::QORPARTICLE* q = c.Sys.Head; q; q = q->Next)
        EXPECT_LE(std::hypot(q->Pos[0] - 100, q->Pos[1] - 200), 10.001f);
}

} // namespace
