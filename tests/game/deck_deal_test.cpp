/*
 * Drives the deck through whole deals on a board scene and checks what a player would notice: how
 * many groups stand on the columns, the count on the label, whether the box takes presses, and
 * which groups are covered. A test loads a queue, starts the level, which makes the first deal,
 * and then deals by Spawn or by pointer. Times are read with Until, which counts from a mark, so
 * several waits can follow one Mark. The later tests also drop groups on the board, because a drop
 * can uncover a group or make the deck deal again.
 */
#include "board_fixture.h"
#include "board_popup_arm.h"

#include "Board/CardboardController.h"
#include "engine/graphics/TextMesh.h"

namespace boardtest {
namespace {

class Deck : public BoardScene {
protected:
    // Counts the groups the spawner holds now, not the size of the last deal: it reads 6 after two
    // full deals, and it goes down again when the board takes groups.
    std::size_t Dealt() { return Spawner().GetBlockGroupControllers().size(); }
    std::string Label() { return Spawner().countText->text; }
    bool LabelShown() { return Spawner().countText->GetTransform().GetParent()->GetGameObject().IsActiveSelf(); }
    bool ColliderOn() { return Find("Deck").GetComponent<hl::BoxCollider>()->IsEnabled(); }
    // Deals once and waits for the deal to end.
    void Deal() {
        // A deal of three ends at 0.15 s, one group per 0.05 s, so 0.2 s leaves a small margin.
        Spawner().Spawn();
        Seconds(0.2f);
    }
};

TEST_F(Deck, TheBoxOpensThenDealsOneGroupIntoEachColumnEveryFiftieth) {
    Load(1, 1, Queue(9));
    Spawner().OnStart();
    DataState::GameState = GameState::IN_GAME;
    Mark();
    Frames(1);
    EXPECT_NEAR(Find("Flap").GetTransform().GetLocalPosition().y, 1.0f / 12.0f, 1e-3f);  // "Open" plays
    EXPECT_NEAR(Until([&] { return Dealt() == 1; }), 0.55f, kTolerance);
    Seconds(0.5f);
    TakeSounds();
    Mark();
    Spawner().Spawn();
    for (int k = 1; k <= 3; ++k) {
        // Until keeps counting from the one Mark above, so the waits add up: the fourth group is
        // due at 0.05 s, the fifth at 0.10 s and the sixth at 0.15 s.
        EXPECT_NEAR(Until([&] { return Dealt() == 3u + k; }), 0.05f * static_cast<float>(k), kTolerance);
        // New groups go to the end of the list, so back() is the one just dealt.
        EXPECT_EQ(Spawner().GetBlockGroupControllers().back()->columnIndex, k - 1);
    }
    Seconds(0.05f);
    EXPECT_EQ(CountOf(TakeSounds(), "Sounds/open-box"), 1);
    EXPECT_NEAR(Find("Flap").GetTransform().GetLocalPosition().y, 3.0f, 1e-3f);  // "Take" played
    EXPECT_EQ(Label(), "3");
    EXPECT_FALSE(Spawner().IsSpawning());
}

TEST_F(Deck, ATapDuringADealDealsNothingMore) {
    Load(1, 1, Queue(12));
    StartAndSettle();
    TapBox();
    // Drops the sound of the first tap, so the count below covers the second tap alone.
    TakeSounds();
    TapBox();  // 2 frames into the deal
    Seconds(0.3f);
    EXPECT_EQ(Dealt(), 6u);
    EXPECT_EQ(Spawner().GetIndexQueue(), 6);
    EXPECT_EQ(CountOf(TakeSounds(), "Sounds/open-box"), 0);
}

TEST_F(Deck, AQueueOfSixteenEndsOnItsSixthDeal) {
    // The opening deal takes three of the 16, leaving 13. Four more deals bring the label to 10,
    // 7, 4 and 1, so the sixth deal finds a single group.
    Load(1, 1, Queue(16));
    StartAndSettle();
    EXPECT_EQ(Label(), "13");
    for (const char* label : {"10", "7", "4", "1"}) {
        Deal();
        EXPECT_EQ(Label(), label);
    }
    EXPECT_TRUE(ColliderOn());
    // Held so that the test can see both the switch to another box and the moment this one is
    // destroyed.
    const hl::Ref<CardboardController> firstBox = Spawner().GetCardboardController();
    Mark();
    Spawner().Spawn();
    const float ended = Until([&] { return !ColliderOn(); });
    // One group is left, yet the deal is expected to last as long as a deal of three.
    EXPECT_NEAR(ended, 0.15f, kTolerance);
    EXPECT_EQ(Dealt(), 16u);
    EXPECT_EQ(Spawner().GetBlockGroupControllers().back()->columnIndex, 0);  // position 15
    EXPECT_EQ(Spawner().GetIndexQueue(), 0);
    EXPECT_FALSE(LabelShown());
    EXPECT_EQ(Label(), "0");
    // 0.5 s after the close starts the bonus box comes; the old box leaves at 1.65 s.
    const float bonus = Until([&] { return !(Spawner().GetCardboardController() == firstBox); });
    EXPECT_NEAR(bonus - ended, 0.5f, kTolerance);
    EXPECT_TRUE(Spawner().GetCardboardController()->isBonusBox);
    EXPECT_NEAR(Until([&] { return !firstBox; }) - ended, 1.65f, kTolerance);
    // The sum is 1.65 s, the same moment at which the old box goes, so the box cannot be pressed
    // while the two change places.
    EXPECT_NEAR(Until([&] { return ColliderOn(); }) - ended, 0.5f + 0.75f + 0.4f, kTolerance);
    EXPECT_NEAR(glm::length(Spawner().GetCardboardController()->GetTransform().GetLocalPosition()), 0.0f, 1e-4f);
}

TEST_F(Deck, AQueueOfFifteenEndsOnItsFifthDeal) {
    // Fifteen divides evenly by three, so the fifth deal empties the queue exactly. The deck has
    // to close on that deal and not wait for a further one that would find nothing.
    Load(1, 1, Queue(15));
    StartAndSettle();
    for (int i = 0; i < 3; ++i) {
        Deal();
    }
    EXPECT_EQ(Label(), "3");
    EXPECT_TRUE(ColliderOn());
    Deal();
    EXPECT_FALSE(ColliderOn());
    EXPECT_EQ(Spawner().GetIndexQueue(), 0);
    EXPECT_FALSE(LabelShown());
}

TEST_F(Deck, ADealCoversTheColumnAndADropUncoversIt) {
    // Groups go to the columns in turn, so column 0 gets positions 0, 3 and 6: RGB, YOR and GGG.
    // That is why the two covered groups below keep red and yellow as the colour of their first
    // block.
    Load(1, 1, {"RGB", "GBY", "BYO", "YOR", "ORG", "RGB", "GGG", "BBB", "YYY"});
    StartAndSettle();
    Deal();
    Deal();
    Seconds(0.3f);
    std::vector<hl::Ref<BlockGroupController>> column;
    for (const hl::Ref<BlockGroupController>& group : Spawner().GetBlockGroupControllers()) {
        if (group->columnIndex == 0) {
            column.push_back(group);
        }
    }
    ASSERT_EQ(column.size(), 3u);
    const glm::vec3 topPlace = column[2]->GetTransform().GetLocalPosition();
    EXPECT_NEAR(topPlace.y, 0.4f, 1e-4f);
    EXPECT_NEAR(topPlace.z, 0.2f, 1e-4f);
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(column[i]->IsHidden());
        EXPECT_EQ(column[i]->GetBlockControllerByIndex(0)->colorType, ColorType::HIDDEN);
        EXPECT_EQ(column[i]->GetBlockControllerByIndex(0)->GetSavedColor(),
                  i == 0 ? ColorType::RED : ColorType::YELLOW);
        EXPECT_FALSE(column[i]->GetComponent<hl::BoxCollider>()->IsEnabled());
    }
    // A press that reaches a covered group (through one of its blocks) lifts nothing.
    TakeSounds();
    // The handlers are called directly because the collider of a covered group is off, so a press
    // on the screen would not test this path.
    column[0]->GetDragObject()->OnPointerDown();
    EXPECT_FALSE(column[0]->GetDragObject()->isDragging);
    column[0]->GetDragObject()->OnPointerUp();
    Frames(1);
    EXPECT_TRUE(TakeSounds().empty());
    // Dropping the top reveals the group under it 0.25 s later.
    Drag(column[2], Find("GroupA").GetTransform().GetPosition());
    EXPECT_TRUE(column[1]->IsHidden());
    EXPECT_NEAR(Until([&] { return !column[1]->IsHidden(); }), 0.25f, kTolerance);
    EXPECT_EQ(column[1]->GetBlockControllerByIndex(0)->colorType, ColorType::YELLOW);
    EXPECT_TRUE(column[1]->GetComponent<hl::BoxCollider>()->IsEnabled());
    // One drop uncovers one group; the lowest stays hidden until the group above it has gone too.
    EXPECT_TRUE(column[0]->IsHidden());
}

TEST_F(Deck, AColumnGroupArrivesTurnedAQuarter) {
    Load(1, 1, {"|RGB", "GBY", "BYO"});
    StartAndSettle();
    EXPECT_EQ(Top(0)->orientationType, OrientationType::COLUMN);
    // The absolute value accepts a quarter turn in either direction.
    EXPECT_NEAR(std::fabs(Top(0)->GetTransform().Right().z), 1.0f, 1e-4f);
    EXPECT_NEAR(Top(1)->GetTransform().Right().x, 1.0f, 1e-4f);
}

TEST_F(Deck, AReleaseDealsOnlyOverTheBoxInPlayWithThePopupClosed) {
    Load(1, 1, Queue(30));
    StartAndSettle();
    hl::ScriptedPointer& pointer = runtime.GetPointer();
    const glm::vec2 box = ScreenOf(Find("Deck").GetTransform().GetPosition());
    const glm::vec2 away = box + glm::vec2(-200.0f, 300.0f);
    // Out and not back: nothing.
    pointer.PressAt(box);
    pointer.MoveTo(away, 2);
    pointer.Release();
    Frames(5);
    Seconds(0.3f);
    EXPECT_EQ(Dealt(), 3u);
    // Out and back: a deal.
    pointer.PressAt(box);
    pointer.MoveTo(away, 2);
    pointer.MoveTo(box, 2);
    pointer.Release();
    // Pointer steps are queued and play as frames run. One press, two moves of 2 frames and one
    // release make 6, and the seventh frame is spare.
    Frames(7);
    Seconds(0.3f);
    EXPECT_EQ(Dealt(), 6u);
    // The popup open: nothing, and the box stays pressed.
    ArmPopup(*Only<PopupGlobalBonus>(), GlobalBonusType::ROTATE);
    TapBox();
    Seconds(0.3f);
    EXPECT_EQ(Dealt(), 6u);
    EXPECT_NEAR(Spawner().GetCardboardController()->GetTransform().GetLocalScale().x, 0.85f, 1e-4f);
    // The popup has to be closed before the next case, or it would be the popup and not the game
    // state that stops the deal.
    DisarmPopup(*Only<PopupGlobalBonus>());
    // Out of play: nothing.
    DataState::GameState = GameState::IS_WINNING;
    TapBox();
    Seconds(0.3f);
    EXPECT_EQ(Dealt(), 6u);
}

TEST_F(Deck, TheLastDropOfAnUsedUpQueueDealsItsStartAgain) {
    // Folder 5: three groups without links, one of them turned a quarter.
    Load(5, 1, {"RGB", "GGG", "|BBB"});
    // The opening deal uses up the three-group queue, so the label is already hidden and the
    // position is back at 0 before the first drop.
    StartAndSettle();
    EXPECT_FALSE(LabelShown());
    EXPECT_EQ(Spawner().GetIndexQueue(), 0);
    Drag(Top(0), Find("GroupThree").GetTransform().GetPosition());
    Seconds(0.3f);
    Drag(Top(1), Find("GroupTwo").GetTransform().GetPosition());
    Seconds(0.3f);
    // Kept because Top(2) gives a different group once the deck has dealt again.
    const hl::Ref<BlockGroupController> last = Top(2);
    Drag(last, Find("GroupCol").GetTransform().GetPosition());
    // If the board had refused this drop, the deck would not be empty and the wait below would
    // prove nothing.
    ASSERT_FALSE(last->GetDragObject());  // taken by the board
    EXPECT_NEAR(Until([&] { return Dealt() == 3u; }), 0.15f, kTolerance);
    EXPECT_EQ(Top(0)->GetBlockControllerByIndex(0)->colorType, ColorType::RED);
    EXPECT_FALSE(LabelShown());
    EXPECT_EQ(Spawner().GetIndexQueue(), 0);
}

// After every deal every top group rests at the deck's scale, also when the
// drop that emptied the deck reveals, at its end, the group then being dealt
// into the same column.
TEST_F(Deck, AfterEveryDealEveryTopGroupRestsAtFullScale) {
    const auto expectTopsAtRest = [&](const std::string& when) {
        for (int column = 0; column < 3; ++column) {
            const hl::Ref<BlockGroupController> top = Top(column);
            // ASSERT_TRUE leaves the lambda only: it keeps the next line from using a missing
            // group, while the test itself goes on.
            ASSERT_TRUE(top) << when << ", column " << column;
            EXPECT_NEAR(top->GetTransform().GetLocalScale().x, 0.85f, 1e-4f) << when << ", column " << column;
        }
    };
    // Folder 4: two one-group link groups, then a step of one more.
    const char* const targets[] = {"GroupF", "GroupS", "GroupT"};
    for (const int last : {0, 1, 2}) {
        SCOPED_TRACE("the last drop from column " + std::to_string(last));
        Load(4, 3, {"RGB", "GGG", "BBB"});
        StartAndSettle();
        expectTopsAtRest("after the first deal");
        for (int k = 1; k <= 3; ++k) {
            // Steps through the columns so that `last` comes third: with last = 0 the order is 1,
            // 2, 0, with last = 1 it is 2, 0, 1.
            const hl::Ref<BlockGroupController> group = Top((last + k) % 3);
            Drag(group, Find(targets[k - 1]).GetTransform().GetPosition());
            ASSERT_FALSE(group->GetDragObject()) << "drop " << k << " taken by the board";
            Seconds(k == 2 ? 2.0f : 0.3f);  // the second drop ends the step
        }
        Seconds(1.0f);
        ASSERT_EQ(Dealt(), 3u);
        expectTopsAtRest("after the deal that the last drop asked for");
        // The second look catches a late animation that would still change a scale after the deal
        // has settled.
        Seconds(3.0f);
        expectTopsAtRest("3 s later");
    }

    // Deals that cover the columns, then drops that uncover them.
    Load(1, 1, Queue(12));
    StartAndSettle();
    Deal();
    Deal();
    Seconds(0.5f);
    expectTopsAtRest("after covering deals");
    Drag(Top(0), Find("GroupA").GetTransform().GetPosition());
    Seconds(1.0f);
    expectTopsAtRest("after an uncovering drop");
}

}  // namespace
}  // namespace boardtest
