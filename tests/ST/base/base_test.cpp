// Points and the float colour.
#include <gtest/gtest.h>

#include "ST/base/base.h"

using QOR::QORCOLORRGBA;

TEST(Color, UnpacksAndPacksArgb)
{
    QORCOLORRGBA c(0x80FF0000u);
    EXPECT_FLOAT_EQ(c.r, 1.0f);
    EXPECT_FLOAT_EQ(c.g, 0.0f);
    EXPECT_FLOAT_EQ(c.b, 0.0f);
    EXPECT_NEAR(c.a, 0.50196f, 1e-5);
    EXPECT_EQ(static_cast<uint32_t>(c), 0x80FF0000u);
}

TEST(Color, PackingClampsAndRounds)
{
    struct Case { float component; uint32_t packed; };
    const Case cases[] = {{1.2f, 255}, {-0.3f, 0}, {0.5f, 128}, {1.0f, 255}, {0.0f, 0}, {0.999f, 255}};
    for (const Case& k : cases) {
        QORCOLORRGBA c(k.component, 0, 0, 0);
        EXPECT_EQ((static_cast<uint32_t>(c) >> 16) & 0xFF, k.packed) << k.component;
        QORCOLORRGBA a(0, 0, 0, k.component);
        EXPECT_EQ(static_cast<uint32_t>(a) >> 24, k.packed) << k.component;
    }
}

TEST(Color, ThisIsColorIgnoresAlpha)
{
    EXPECT_FALSE(QORCOLORRGBA(0, 0, 0, 1).ThisIsColor());
    EXPECT_TRUE(QORCOLORRGBA(0, 0.01f, 0, 0).ThisIsColor());
    EXPECT_FALSE(QORCOLORRGBA().ThisIsColor());
}

TEST(Color, ArithmeticDoesNotClamp)
{
    QORCOLORRGBA a(0.8f, 0.2f, 0.1f, 1.0f), b(0.4f, 0.4f, 0.4f, 0.5f);
    QORCOLORRGBA sum = a + b, diff = b - a, half = a * 0.5f;
    EXPECT_FLOAT_EQ(sum.r, 1.2f);
    EXPECT_FLOAT_EQ(diff.r, -0.4f);
    EXPECT_FLOAT_EQ(half.a, 0.5f);
    // A ramp step: start + (end - start) * t, converted back.
    EXPECT_EQ(static_cast<uint32_t>(a + (b - a) * 0.5f), static_cast<uint32_t>(QORCOLORRGBA(0.6f, 0.3f, 0.25f, 0.75f)));
}

TEST(Points, DivisionAndSubtraction)
{
    ZRM::fPOINT p(6, 4);
    ZRM::fPOINT q = p / 2;
    EXPECT_FLOAT_EQ(q.x, 3);
    EXPECT_FLOAT_EQ(q.y, 2);
    EXPECT_FLOAT_EQ(p.x, 6);
    p /= 2;
    EXPECT_FLOAT_EQ(p.x, 3);
    EXPECT_FLOAT_EQ(p.y, 2);
    ZRM::fPOINT d = ZRM::fPOINT(5, 5) - ZRM::fPOINT(1, 2);
    EXPECT_FLOAT_EQ(d.x, 4);
    EXPECT_FLOAT_EQ(d.y, 3);
    d -= ZRM::fPOINT(4, 3);
    EXPECT_FLOAT_EQ(d.x, 0);
    d = 7.0f;
    EXPECT_FLOAT_EQ(d.y, 7);
}

TEST(Roots, StoDefaultsAndSetSize)
{
    ZRM::STO o;
    o.SetSize(2, 3);
    EXPECT_FLOAT_EQ(o.Scale.x, 2);
    EXPECT_FLOAT_EQ(o.Scale.y, 3);
    EXPECT_EQ(o.Update(0, 0), 0);
    EXPECT_EQ(o.Render(0), 0);
    EXPECT_EQ(o.Message(5), 0);
    ZRM::STE e;
    EXPECT_EQ(e.Update(), 0);
}
