/*
 * Plays the opening of level 1 on the game's own content instead of the small test board. The
 * fixture assembles the scene from templates and a few hand-made objects, and the test then makes
 * two drops, one on each end of a link. It checks the forced colour, the sounds and, where a
 * single link group is left, the time until that group disappears.
 */
#include <filesystem>

#include "board_Fixture.h"

#include "Board/LinkController.h"
#include "Board/LinkGroupController.h"
#include "Board/Text3DManager.h"
#include "Sound/SoundManager.h"
#include "UI/AllTimeController.h"
#include "engine/content/Template.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Canvas.h"

namespace boardtest {
namespace {

const std::string kContent = std::string(HUELINK_SOURCE_DIR) + "/content";

// Level 1 on the real templates: the world, the board and the deck of the
// main scene, with a sound manager, a reward text manager and a header.
class RealContent : public BoardScene {
protected:
    void SetUp() override {
        BoardScene::SetUp();
        // A skip raised in SetUp also keeps the test body from running.
        if (!std::filesystem::exists(kContent + "/Prefabs/Scene/Deck.json")) {
            GTEST_SKIP() << "the board and deck content is not in this tree yet";
        }
        // The base SetUp points the content root at the test data, so this has to follow it.
        hl::Resources::SetContentRoot(kContent);
        // Unlike Load, nothing reshapes the design here, so the deck deals the level's own queue.
        LevelDatabase::SetCurrentLevel(1);
        for (const char* part : {"Prefabs/Scene/World", "Prefabs/Scene/Board"}) {
            hl::Instantiate(*hl::Resources::LoadTemplate(part));
        }
        const hl::Ref<hl::GameObject> sound = scene().CreateObject("Sound");
        sound->AddComponent<hl::AudioSource>();
        sound->AddComponent<SoundManager>();
        const hl::Ref<hl::GameObject> canvas = scene().CreateObject("Canvas");
        canvas->AddComponent<hl::Canvas>();
        const hl::Ref<hl::GameObject> header = scene().CreateObject("Header", &canvas->GetTransform());
        const hl::Ref<hl::GameObject> content = scene().CreateObject("Content", &header->GetTransform());
        const hl::Ref<AllTimeController> allTime = header->AddComponent<AllTimeController>();
        allTime->content = content;
        scene().CreateObject("RewardTexts")->AddComponent<Text3DManager>();
        hl::Instantiate(*hl::Resources::LoadTemplate("Prefabs/Scene/Deck"));
        Frames(1);
    }
};

TEST_F(RealContent, TheFirstMovesOfLevelOneFillTheLinkAndClearTheBoard) {
    StartAndSettle();
    ASSERT_EQ(Spawner().GetBlockGroupControllers().size(), 3u);
    const hl::Ref<LinkController> link = scene().FindObjectOfType<LinkController>();
    ASSERT_TRUE(link);
    // This reference turns false once the object is destroyed, which the last check waits for.
    const hl::Ref<LinkGroupController> linkGroup = link->GetComponentInParent<LinkGroupController>();
    TileGroupController& first = *link->tile1->GetTileGroupController();
    TileGroupController& second = *link->tile2->GetTileGroupController();

    Drag(Top(0), first.GetTransform().GetPosition());
    EXPECT_TRUE(first.IsDone());
    // The link starts about 0.25 s after a drop, so 0.3 s is just past it.
    Seconds(0.3f);
    EXPECT_TRUE(link->IsDone());
    EXPECT_NE(link->tile2->GetForcedColor(), ColorType::NONE);
    // By now 0.8 s have passed since the drop, beyond the 0.6 s or so at which the fill ends.
    Seconds(0.5f);

    Drag(Top(1), second.GetTransform().GetPosition());
    EXPECT_TRUE(second.IsDone());
    // Taken before the link group completes, because its burst plays the same merge clip for its
    // tiles; the count of 2 is one per drop.
    const std::vector<PlayedSound> played = TakeSounds();
    EXPECT_EQ(CountOf(played, "Sounds/merge-match"), 2);
    EXPECT_EQ(CountOf(played, "Sounds/release-wrong"), 0);
    if (scene().FindObjectsOfType<LinkGroupController>().size() == 1u) {
        // 0.15 s for the blocks to land plus 0.51 s of burst, measured from the second drop.
        EXPECT_NEAR(Until([&] { return !linkGroup; }), 0.66f, 2 * kFrame + 1e-4f);
    }
}

}  // namespace
}  // namespace boardtest
