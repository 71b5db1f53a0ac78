// The question boxes: layout, answers by click and by key (a held Enter answers once, Enter
// wins over a Cancel click), and the resolution box, which takes no keys.
#include "GAME/records/question_box.h"
#include "GAME/settings/game_codes.h"
#include "ST/widget/button.h"
#include "tests/GAME/players/pages_fixture.h"

namespace {

class Questions : public pages_test::PagesTest {
protected:
    static void Key(int vk, uint8_t state) { In().Keys[vk] = state; }
};

TEST_F(Questions, LayoutAtTheScreenCentre)
{
    PUZZLE_SAVE_QUEST q;
    EXPECT_EQ(q.Pos.x, 512);
    EXPECT_EQ(q.Pos.y, 384);
    EXPECT_EQ(q.Logo->Pos.x, 512 - 50);
    // The 80-wide strips meet at the centre line, a quarter of a button above the bottom edge.
    EXPECT_EQ(q.OkButton->Pos.x, 502);
    EXPECT_EQ(q.CancelButton->Pos.x, 522);
    EXPECT_FLOAT_EQ(q.OkButton->Pos.y, 384 + 50 - 2.5f);
}

TEST_F(Questions, KeysAnswerOnlyInTheFrameTheyWentDown)
{
    PUZZLE_QUIT_QUEST q;
    const struct {
        int vk;
        uint8_t state;
        int result;
    } cases[] = {
        {QOR::JVK_RETURN, 1, RESULT_OK},   {QOR::JVK_RETURN, 2, RESULT_NONE},    {QOR::JVK_RETURN, 127, RESULT_NONE},
        {QOR::JVK_RETURN, 255, RESULT_NONE}, {QOR::JVK_ESCAPE, 1, RESULT_CANCEL}, {QOR::JVK_ESCAPE, 3, RESULT_NONE},
    };
    for (const auto& c : cases) {
        Key(c.vk, c.state);
        EXPECT_EQ(q.Update(0, 0), c.result) << c.vk << " at " << int(c.state);
        Key(c.vk, 0);
    }
}

TEST_F(Questions, ClicksAndEnterWinsOverCancel)
{
    PUZZLE_SAVE_QUEST q;
    auto update = [&] { return q.Update(0, 0); };
    EXPECT_EQ(Click(static_cast<int>(q.OkButton->Pos.x), static_cast<int>(q.OkButton->Pos.y), update), RESULT_OK);
    EXPECT_EQ(Click(static_cast<int>(q.CancelButton->Pos.x), static_cast<int>(q.CancelButton->Pos.y), update),
              RESULT_CANCEL);
    // Asked again after an answer, it answers again.
    Mouse(static_cast<int>(q.CancelButton->Pos.x), static_cast<int>(q.CancelButton->Pos.y), 1);
    EXPECT_EQ(q.Update(0, 0), RESULT_NONE);
    Mouse(static_cast<int>(q.CancelButton->Pos.x), static_cast<int>(q.CancelButton->Pos.y), -1);
    Key(QOR::JVK_RETURN, 1);
    EXPECT_EQ(q.Update(0, 0), RESULT_OK);
    Key(QOR::JVK_RETURN, 0);
}

TEST_F(Questions, ResolutionBoxTakesClicksButNoKeys)
{
    PUZZLE_MESSAGE_RESOLUTION m;
    EXPECT_EQ(m.OkButton->Pos.y, 384 + 100 * BUTTONSOKANDCANCELINDENTY);
    Key(QOR::JVK_RETURN, 1);
    Key(QOR::JVK_ESCAPE, 1);
    EXPECT_EQ(m.Update(), RESULT_NONE);
    Key(QOR::JVK_RETURN, 0);
    Key(QOR::JVK_ESCAPE, 0);
    auto update = [&] { return m.Update(); };
    EXPECT_EQ(Click(static_cast<int>(m.CancelButton->Pos.x), static_cast<int>(m.CancelButton->Pos.y), update),
              RESULT_CANCEL);
    EXPECT_EQ(Click(static_cast<int>(m.OkButton->Pos.x), static_cast<int>(m.OkButton->Pos.y), update), RESULT_OK);
}

} // namespace
