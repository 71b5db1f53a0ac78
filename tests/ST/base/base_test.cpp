// Points, the float colour and the roots every object is built on.
#include <gtest/gtest.h>

#include <type_traits>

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

// A screen object the way game code makes one: its own SetSize, reached through the roots.
struct SIZED : ZRM::STO {
    int Sized = 0;
    void SetSize(float sx, float sy) override
    {
        ++Sized;
        STO::SetSize(sx, sy);
    }
};

struct QUIET : ZRM::STE {};

TEST(Roots, StoDefaultsAndSetSize)
{
    static_assert(std::is_abstract_v<ZRM::ST>, "Update and Render are for each object to give");
    static_assert(!std::is_abstract_v<ZRM::STO>);
    ZRM::STO o;
    o.Pos = ZRM::fPOINT(7, 8);
    o.Angle = 0.25f;
    o.Scale = ZRM::fPOINT(1, 1);
    ZRM::ST& root = o;
    EXPECT_EQ(root.Update(3, 0.5f), 0);
    EXPECT_EQ(root.Render(1), 0);
    EXPECT_EQ(o.Message(5), 0);
    // SetSize is the scale alone: position and angle stay.
    o.SetSize(2, 3);
    EXPECT_FLOAT_EQ(o.Scale.x, 2);
    EXPECT_FLOAT_EQ(o.Scale.y, 3);
    EXPECT_FLOAT_EQ(o.Pos.x, 7);
    EXPECT_FLOAT_EQ(o.Pos.y, 8);
    EXPECT_FLOAT_EQ(o.Angle, 0.25f);

    // Owners size objects through the root type and reach their own SetSize.
    SIZED s;
    s.Scale = ZRM::fPOINT(1, 1);
    ZRM::STO& asRoot = s;
    asRoot.SetSize(0.5f, 4);
    EXPECT_EQ(s.Sized, 1);
    EXPECT_FLOAT_EQ(s.Scale.x, 0.5f);
    EXPECT_FLOAT_EQ(s.Scale.y, 4);

    // An effect that gives nothing of its own is kept (0) and draws nothing.
    QUIET q;
    q.Pos = ZRM::fPOINT(1, 2);
    ZRM::STE& effect = q;
    EXPECT_EQ(effect.Update(), 0);
    effect.Render();
    EXPECT_FLOAT_EQ(q.Pos.x, 1);
    EXPECT_FLOAT_EQ(q.Pos.y, 2);
    // The board keeps effects of every kind in one list and deletes them through this type.
    static_assert(std::has_virtual_destructor_v<ZRM::STE>);
}
