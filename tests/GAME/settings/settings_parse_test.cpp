// The number rules of the settings files, as a table of texts and the values they give.
#include <cfloat>
#include <climits>

#include "GAME/settings/settings_local.h"
#include <gtest/gtest.h>

namespace {

TEST(SettingNumbers, IntsAreDecimalWithSignAndClamp)
{
    const struct {
        const char* text;
        int value;
    } cases[] = {
        {"", 0},           {nullptr, 0},        {"12", 12},           {"-8", -8},
        {"+7", 7},         {"  \t 42", 42},     {"13px", 13},         {"0x1F", 0},
        {"abc", 0},        {"-", 0},            {"- 5", 0},           {"1.9", 1},
        {"2147483647", INT_MAX},                {"2147483648", INT_MAX},
        {"4281222519", INT_MAX},                {"-2147483648", INT_MIN},
        {"-2147483649", INT_MIN},               {"99999999999999999999999", INT_MAX},
    };
    for (const auto& c : cases) EXPECT_EQ(GAME::ParseSettingInt(c.text), c.value) << (c.text ? c.text : "null");
}

TEST(SettingNumbers, FloatsAreDecimalOnlyAndFinite)
{
    const struct {
        const char* text;
        float value;
    } cases[] = {
        {"0.45", 0.45f}, {"15", 15.0f},  {"-1.5e2", -150.0f}, {" +.5", 0.5f},  {"1.3cm", 1.3f},
        {"0x10", 0.0f},  {"0x1p3", 0.0f}, {"inf", 0.0f},      {"nan", 0.0f},   {"-infinity", 0.0f},
        {".", 0.0f},     {"", 0.0f},     {"1e999", FLT_MAX},  {"-1e999", -FLT_MAX}, {"3.5e38", FLT_MAX},
        {"1e-999", 0.0f}, {"7e", 7.0f},
    };
    for (const auto& c : cases) EXPECT_EQ(GAME::ParseSettingFloat(c.text), c.value) << c.text;
}

} // namespace
