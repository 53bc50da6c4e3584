#include <gtest/gtest.h>

#include "Board/BlockController.h"
#include "Board/BlockGroupController.h"
#include "Board/BlockHelper.h"
#include "Board/CardboardController.h"
#include "Board/DragObject.h"
#include "Board/LinkController.h"
#include "Board/LinkGroupController.h"
#include "Board/SpawnerController.h"
#include "Board/TileController.h"
#include "Board/TileGroupController.h"
#include "GameTypes.h"
#include "Global/DataState.h"
#include "Models/ColorType.h"
#include "Utils/BlockGroupNotation.h"
#include "Utils/LevelDesignTable.h"
#include "engine/content/ContentError.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/content/World.h"
#include "engine/core/MathUtil.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/TextMesh.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/services_fresh.h"
#include "game/scene_fixture.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

using namespace huelink;

namespace {

const std::string kContent = std::string(HUELINK_SOURCE_DIR) + "/content";

// The real content in a headless runtime, with the game's and the engine's types registered.
class GameContent : public test::FreshServices {
protected:
    GameContent() : runtime(hl::RuntimeSettings{}) {}

    void SetUp() override {
        RegisterTypesOnce();
        hl::Resources::SetContentRoot(kContent);
    }

    hl::Ref<hl::GameObject> Create(const std::string& path, const glm::vec3& position) {
        hl::InstantiateOptions options;
        options.position = position;
        return hl::Instantiate(*hl::Resources::LoadTemplate(path), options);
    }

    hl::Scene& scene() { return runtime.GetEngine().GetScene(); }

    // Every step template of the authored folders.
    static std::vector<std::string> StepTemplates() {
        std::vector<std::string> paths;
        for (const auto& folder : std::filesystem::directory_iterator(kContent + "/Prefabs/Levels")) {
            for (const auto& file : std::filesystem::directory_iterator(folder.path())) {
                paths.push_back("Prefabs/Levels/" + folder.path().filename().string() + "/" +
                                file.path().stem().string());
            }
        }
        std::sort(paths.begin(), paths.end());
        return paths;
    }

    hl::Runtime runtime;
};

TEST_F(GameContent, EveryTemplateTheGameLoadsIsThere) {
    std::vector<std::string> paths = {
        "Prefabs/BlockGroupPrefab",
        "Prefabs/CardboardPrefab",
        "Prefabs/CoinMove",
        "Prefabs/Text/RewardText",
        "Prefabs/UI/WrongIcon",
        "Prefabs/UI/StepIndicator/stepIndicatorElement",
        "Prefabs/ParticleSystem/TileDestroyParticle",
        "Prefabs/Scene/Board",
        "Prefabs/Scene/Deck",
        "Prefabs/Scene/World",
    };
    for (int color = 0; color <= static_cast<int>(ColorType::HIDDEN); ++color) {
        paths.push_back("Prefabs/ParticleSystem/SpawnLink/" +
                        BlockHelper::GetNameByColorType(static_cast<ColorType>(color)));
    }
    // Every step the board can ask for: each design's folder, one template per step, and no other.
    std::vector<std::string> steps;
    for (const LevelDesign& design : LevelDesignTable::All()) {
        for (int step = 0; step < design.steps; ++step) {
            steps.push_back("Prefabs/Levels/" + std::to_string(design.layoutFolder) + "/Step" + std::to_string(step));
        }
    }
    std::sort(steps.begin(), steps.end());
    EXPECT_EQ(StepTemplates(), steps);
    paths.insert(paths.end(), steps.begin(), steps.end());
    for (const std::string& path : paths) {
        try {
            EXPECT_NE(hl::Resources::LoadTemplate(path), nullptr) << path;
        } catch (const hl::ContentError& error) {
            ADD_FAILURE() << path << ": " << error.what();
        }
    }
}

// The palette: nine opaque materials and eight transparent ones that show the same colours
// see-through; the five play colours all differ.
TEST_F(GameContent, ColourMaterialsCoverEveryColour) {
    std::set<std::vector<float>> playColours;
    for (int value = 0; value <= static_cast<int>(ColorType::HIDDEN); ++value) {
        const ColorType color = static_cast<ColorType>(value);
        const auto opaque = BlockHelper::GetMaterialByColor(color, false);
        const auto seeThrough = BlockHelper::GetMaterialByColor(color, true);
        ASSERT_NE(opaque, nullptr) << value;
        ASSERT_NE(seeThrough, nullptr) << value;
        EXPECT_FALSE(opaque->transparent) << opaque->name;
        EXPECT_FLOAT_EQ(opaque->color.a, 1.0f) << opaque->name;
        if (color == ColorType::NONE) {
            EXPECT_EQ(seeThrough->name, "Materials/Color/None");
            continue;
        }
        EXPECT_TRUE(seeThrough->transparent) << seeThrough->name;
        EXPECT_LT(seeThrough->color.a, 0.8f) << seeThrough->name;
        EXPECT_EQ(glm::vec3(seeThrough->color), glm::vec3(opaque->color)) << seeThrough->name;
        if (color == ColorType::RED || color == ColorType::GREEN || color == ColorType::YELLOW ||
            color == ColorType::BLUE || color == ColorType::ORANGE) {
            playColours.insert({opaque->color.r, opaque->color.g, opaque->color.b});
        }
    }
    EXPECT_EQ(playColours.size(), 5u);
}

// The tutorial of levels 1 and 2 finds the first link of the scene: it must join the tile
// groups that the hand aims at, each of at least two tiles.
TEST_F(GameContent, FirstLinkFoundJoinsTheTutorialsTileGroups) {
    for (const char* path : {"Prefabs/Levels/1/Step0", "Prefabs/Levels/2/Step0"}) {
        const hl::Ref<hl::GameObject> step = Create(path, glm::vec3(0.0f));
        runtime.Frame();
        const std::vector<hl::Ref<LinkController>> links = scene().FindObjectsOfType<LinkController>();
        ASSERT_FALSE(links.empty()) << path;
        const hl::Ref<TileGroupController> group1 = links[0]->tile1->GetComponentInParent<TileGroupController>();
        const hl::Ref<TileGroupController> group2 = links[0]->tile2->GetComponentInParent<TileGroupController>();
        ASSERT_TRUE(group1 && group2) << path;
        EXPECT_EQ(group1->GetGameObject().GetName(), "top") << path;
        EXPECT_EQ(group2->GetGameObject().GetName(), "bottom") << path;
        EXPECT_GE(group1->GetTileControllers().size(), 2u) << path;
        EXPECT_GE(group2->GetTileControllers().size(), 2u) << path;
        hl::Destroy(*step);
        runtime.Frame();
    }
}

// The game reads a tile group's orientation from its turn: a COLUMN group stands at 90 degrees.
TEST_F(GameContent, ColumnTileGroupsAreReadAsColumns) {
    Create("Prefabs/Levels/4/Step0", glm::vec3(0.0f));
    runtime.Frame();
    std::set<std::string> columns;
    for (const hl::Ref<TileGroupController>& group : scene().FindObjectsOfType<TileGroupController>(true)) {
        if (group->GetOrientationType() == OrientationType::COLUMN) {
            columns.insert(group->GetGameObject().GetName());
        }
    }
    EXPECT_EQ(columns, (std::set<std::string>{"b", "e"}));
}

// A held block group centred over a three-tile group of its orientation covers its three tiles,
// block i on tile i, and touches no tile of another group; its drop target is that group. A
// COLUMN group is turned as the deck turns it.
TEST_F(GameContent, HeldGroupCoversOneTileGroupBlockForBlock) {
    struct Case {
        const char* path;
        const char* group;
        float turn;
    };
    for (const Case& c : {Case{"Prefabs/Levels/3/Step0", "b", 0.0f}, Case{"Prefabs/Levels/4/Step0", "b", 90.0f}}) {
        const hl::Ref<hl::GameObject> step = Create(c.path, glm::vec3(0.0f));
        runtime.Frame();
        hl::Ref<TileGroupController> target;
        for (const hl::Ref<TileGroupController>& group : step->GetComponentsInChildren<TileGroupController>()) {
            if (group->GetGameObject().GetName() == c.group) {
                target = group;
            }
        }
        ASSERT_TRUE(target) << c.path;
        const glm::vec3 centre = target->GetTileControllers()[1]->GetTransform().GetPosition();
        const hl::Ref<hl::GameObject> held = Create("Prefabs/BlockGroupPrefab", glm::vec3(centre.x, 0.4f, centre.z));
        held->GetTransform().SetRotation(hl::EulerToQuat(glm::vec3(0.0f, c.turn, 0.0f)));
        held->GetTransform().SetLocalScale(glm::vec3(1.25f));
        const hl::Ref<BlockGroupController> group = held->GetComponent<BlockGroupController>();
        for (const hl::Ref<BlockController>& block : group->GetBlockControllers()) {
            block->GetTransform().SetLocalScale(block->GetTransform().GetLocalScale() * 0.75f);
        }
        runtime.RunFrames(2);
        int covered = 0;
        for (const hl::Ref<TileController>& tile : step->GetComponentsInChildren<TileController>()) {
            if (tile->IsPreFill()) {
                ++covered;
                EXPECT_EQ(tile->GetTileGroupController(), target)
                    << c.path << ": a block touches " << tile->GetGameObject().GetName() << " of another group";
            }
        }
        EXPECT_EQ(covered, 3) << c.path;
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(target->GetTileControllers()[i]->GetBlockController(), group->GetBlockControllers()[i])
                << c.path << " tile " << i;
        }
        EXPECT_EQ(group->GetTileGroupController(), target) << c.path;
        hl::Destroy(*held);
        hl::Destroy(*step);
        runtime.Frame();
    }
}

// The deck finds its first box among its children, at the rest pose that the box's jolt returns
// to, and shows its count through a label under a parent object of its own.
TEST_F(GameContent, DeckHoldsItsColumnsCountLabelAndBoxAtRest) {
    Create("Prefabs/Scene/Deck", glm::vec3(0.0f, 0.0f, -9.8f));
    runtime.Frame();
    const hl::Ref<SpawnerController> deck = scene().FindObjectOfType<SpawnerController>();
    ASSERT_TRUE(deck);
    ASSERT_TRUE(deck->position1 && deck->position2 && deck->position3);
    EXPECT_LT(deck->position1->GetTransform().GetPosition().x, deck->position2->GetTransform().GetPosition().x);
    EXPECT_LT(deck->position2->GetTransform().GetPosition().x, deck->position3->GetTransform().GetPosition().x);
    ASSERT_TRUE(deck->countText);
    const hl::Transform* labelParent = deck->countText->GetTransform().GetParent();
    ASSERT_NE(labelParent, nullptr);
    EXPECT_NE(&labelParent->GetGameObject(), &deck->GetGameObject()) << "hiding the label's parent would hide the deck";

    const hl::Ref<CardboardController> box = deck->GetCardboardController();
    ASSERT_TRUE(box);
    const glm::quat rest = hl::EulerToQuat(glm::vec3(-70.0f, 0.0f, 0.0f));
    EXPECT_GT(std::abs(glm::dot(box->GetTransform().GetRotation(), rest)), 0.99999f);
    EXPECT_NEAR(glm::length(box->GetTransform().GetLossyScale() - glm::vec3(1.0f)), 0.0f, 1e-5f);
    EXPECT_TRUE(box->boxModel && box->price && box->countBonus);
    EXPECT_FALSE(box->isBonusBox);
}

// Level 1's first move on the real templates: the group dropped on 'top' settles block for block
// into its tiles, and the link passes the middle colour on to 'bottom', which shows it 0.35 s
// after the blocks have settled.
TEST_F(GameContent, DropOnLevelOneSettlesAndFillsTheLink) {
    const GameState savedState = DataState::GameState;
    DataState::GameState = GameState::IN_GAME;
    Create("Prefabs/Levels/1/Step0", glm::vec3(0.0f));
    runtime.Frame();
    hl::Ref<TileGroupController> top;
    hl::Ref<TileGroupController> bottom;
    for (const hl::Ref<TileGroupController>& group : scene().FindObjectsOfType<TileGroupController>()) {
        (group->GetGameObject().GetName() == "top" ? top : bottom) = group;
    }
    ASSERT_TRUE(top && bottom);
    const glm::vec3 centre = top->GetTileControllers()[1]->GetTransform().GetPosition();
    const hl::Ref<hl::GameObject> held = Create("Prefabs/BlockGroupPrefab", glm::vec3(centre.x, 0.4f, centre.z));
    const hl::Ref<BlockGroupController> group = held->GetComponent<BlockGroupController>();
    group->SetData(*BlockGroupNotation::Parse("rBRG"));
    held->GetTransform().SetLocalScale(glm::vec3(1.25f));
    runtime.RunFrames(2);
    ASSERT_EQ(group->GetTileGroupController(), top);
    const std::vector<hl::Ref<BlockController>> blocks = group->GetBlockControllers();

    group->AssignToTileGroup();
    runtime.RunFrames(16);  // the blocks fly in 0.15 s and pulse until 0.25 s
    for (size_t i = 0; i < 3; ++i) {
        const hl::Ref<TileController> tile = top->GetTileControllers()[i];
        ASSERT_TRUE(blocks[i]) << i;
        EXPECT_EQ(blocks[i]->GetTransform().GetParent(), &tile->GetTransform()) << i;
        const glm::vec3 position = blocks[i]->GetTransform().GetPosition();
        EXPECT_NEAR(position.x, tile->GetTransform().GetPosition().x, 1e-3f) << i;
        EXPECT_NEAR(position.y, 0.125f, 1e-3f) << i;
        EXPECT_EQ(tile->GetBlockController(), blocks[i]) << i;
    }
    const hl::Ref<TileController> far = bottom->GetTileControllers()[1];
    EXPECT_EQ(far->GetForcedColor(), ColorType::RED);
    runtime.RunFrames(22);  // the fill takes 0.35 s
    EXPECT_EQ(far->model->GetSharedMaterial()->name, "Materials/Color/Transparent/Red");
    for (const hl::Ref<TileController>& tile : bottom->GetTileControllers()) {
        EXPECT_FALSE(tile->IsPreFill()) << "a settled block touches the group beside it";
    }
    DataState::GameState = savedState;
}

// A fill bar grows from the -z end of its link (the +z end when the filling tile is reversed):
// each bar runs between the centres of its tiles with its -z end at tile1, or at tile2 when
// tile1 is reversed, so that a fill from either plain or reversed tile grows away from it.
TEST_F(GameContent, LinkBarsRunFromTileToTile) {
    for (const std::string& path : StepTemplates()) {
        const hl::Ref<hl::GameObject> step = Create(path, glm::vec3(0.0f));
        runtime.Frame();
        // Hidden link groups are measured where they rise to.
        for (const hl::Ref<LinkGroupController>& linkGroup : step->GetComponentsInChildren<LinkGroupController>()) {
            if (linkGroup->isHidden) {
                linkGroup->Spawn();
            }
        }
        runtime.RunFrames(30);
        int crossing = 0;
        for (const hl::Ref<LinkController>& link : step->GetComponentsInChildren<LinkController>(true)) {
            const glm::mat4 fill = link->fill->GetTransform().GetLocalToWorldMatrix();
            const glm::vec3 minusEnd(fill * glm::vec4(0.0f, 0.0f, -0.5f, 1.0f));
            const glm::vec3 plusEnd(fill * glm::vec4(0.0f, 0.0f, 0.5f, 1.0f));
            const bool fromTile1 = !link->tile1->isReverseLink;
            const glm::vec3 start = (fromTile1 ? link->tile1 : link->tile2)->GetTransform().GetPosition();
            const glm::vec3 end = (fromTile1 ? link->tile2 : link->tile1)->GetTransform().GetPosition();
            auto flat = [](const glm::vec3& v) { return glm::vec2(v.x, v.z); };
            const glm::vec2 direction = glm::normalize(flat(end) - flat(start));
            EXPECT_NEAR(glm::distance(flat(minusEnd), flat(start) + direction * 0.35f), 0.0f, 0.01f) << path;
            EXPECT_NEAR(glm::distance(flat(plusEnd), flat(end) - direction * 0.35f), 0.0f, 0.01f) << path;
            crossing += link->tile1->isReverseLink == link->tile2->isReverseLink ? 1 : 0;
        }
        // Only a loop of an odd number of links leaves a bar that one of its tiles fills from the
        // far end, and no layout has one.
        EXPECT_EQ(crossing, 0) << path;
        hl::Destroy(*step);
        runtime.Frame();
    }
}

// The groups under the top of a column are covered: wherever the player presses over a column of
// ROW groups, only the top group lifts, because its collider lies in front of every block below
// it. (The ends of a covered COLUMN group stick out of a ROW group above it; there only a pointer
// ray that passes the blocks' colliders, which sit on layer 2, keeps the covered group still.)
TEST_F(GameContent, OnlyTheTopGroupOfAColumnLifts) {
    const GameState savedState = DataState::GameState;
    DataState::GameState = GameState::IN_GAME;
    Create("Prefabs/Scene/World", glm::vec3(0.0f));
    Create("Prefabs/Scene/Deck", glm::vec3(0.0f, 0.0f, -9.8f));
    runtime.Frame();
    const hl::Ref<SpawnerController> deck = scene().FindObjectOfType<SpawnerController>();
    for (const char* code : {"rBRG", "rYRB", "rGOY"}) {
        deck->CreateBlockGroup(1, BlockGroupNotation::Parse(code));
        runtime.RunFrames(30);
    }
    const std::vector<hl::Ref<BlockGroupController>> groups = deck->GetBlockGroupControllers();
    ASSERT_EQ(groups.size(), 3u);
    const hl::Ref<hl::Camera> camera = hl::Camera::Main();
    glm::vec2 low(1e9f);
    glm::vec2 high(-1e9f);
    for (size_t covered = 0; covered < 2; ++covered) {
        for (const hl::Ref<BlockController>& block : groups[covered]->GetBlockControllers()) {
            const glm::vec2 point(camera->WorldToScreenPoint(block->GetTransform().GetPosition()));
            low = glm::min(low, point - glm::vec2(12.0f));
            high = glm::max(high, point + glm::vec2(12.0f));
        }
    }
    int lifts = 0;
    for (int i = 0; i <= 8; ++i) {
        for (int j = 0; j <= 8; ++j) {
            const glm::vec2 point = low + (high - low) * glm::vec2(static_cast<float>(i), static_cast<float>(j)) / 8.0f;
            runtime.GetPointer().PressAt(point);
            runtime.Frame();
            EXPECT_FALSE(groups[0]->GetDragObject()->isDragging)
                << "covered group lifted at " << point.x << ", " << point.y;
            EXPECT_FALSE(groups[1]->GetDragObject()->isDragging)
                << "covered group lifted at " << point.x << ", " << point.y;
            lifts += groups[2]->GetDragObject()->isDragging ? 1 : 0;
            runtime.GetPointer().Release();
            runtime.RunFrames(12);
        }
    }
    EXPECT_GT(lifts, 0);
    DataState::GameState = savedState;
}

// In a portrait window every settled step fits the view above the deck, and the deck's columns
// and box fit below it.
TEST_F(GameContent, BoardAndDeckFitThePortraitView) {
    Create("Prefabs/Scene/World", glm::vec3(0.0f));
    Create("Prefabs/Scene/Deck", glm::vec3(0.0f, 0.0f, -9.8f));
    runtime.Frame();
    const hl::Ref<hl::Camera> camera = hl::Camera::Main();
    ASSERT_TRUE(camera);
    const glm::vec2 screen(720.0f, 1280.0f);
    auto onScreen = [&](const glm::vec3& world, float& lowest, float& highest) {
        const glm::vec3 point = camera->WorldToScreenPoint(world);
        lowest = std::min(lowest, point.y);
        highest = std::max(highest, point.y);
        return point.z > 0.0f && point.x >= 8.0f && point.x <= screen.x - 8.0f && point.y >= 8.0f &&
               point.y <= screen.y - 8.0f;
    };
    float deckLowest = screen.y;
    float deckHighest = 0.0f;
    const hl::Ref<SpawnerController> deck = scene().FindObjectOfType<SpawnerController>();
    ASSERT_TRUE(deck);
    for (const hl::Ref<hl::GameObject>& column : {deck->position1, deck->position2, deck->position3}) {
        // A column group dealt third stands 0.4 up and 0.2 back; a COLUMN group spans 3 blocks in z.
        for (const glm::vec3 offset : {glm::vec3(-1.3f, 0.0f, -1.3f), glm::vec3(1.3f, 0.6f, 1.5f)}) {
            EXPECT_TRUE(onScreen(column->GetTransform().GetPosition() + offset, deckLowest, deckHighest))
                << column->GetName();
        }
    }
    EXPECT_TRUE(onScreen(deck->GetTransform().GetPosition() + glm::vec3(-1.1f, -0.8f, -0.9f), deckLowest, deckHighest));
    EXPECT_TRUE(onScreen(deck->GetTransform().GetPosition() + glm::vec3(1.1f, 0.8f, 0.9f), deckLowest, deckHighest));

    for (const std::string& path : StepTemplates()) {
        const hl::Ref<hl::GameObject> step = Create(path, glm::vec3(0.0f));
        float lowest = screen.y;
        float highest = 0.0f;
        for (const hl::Ref<TileController>& tile : step->GetComponentsInChildren<TileController>()) {
            // Hidden groups are measured where they rise to.
            glm::vec3 position = tile->GetTransform().GetPosition();
            position.y = 0.0f;
            for (const glm::vec3 corner : {glm::vec3(-0.55f, 0.0f, -0.55f), glm::vec3(0.55f, 0.0f, 0.55f)}) {
                EXPECT_TRUE(onScreen(position + corner, lowest, highest))
                    << path << " " << tile->GetGameObject().GetName();
            }
        }
        EXPECT_GT(lowest, deckHighest) << path << ": the board runs into the deck";
        // Where its template puts it, the step waits off the screen to the right.
        const glm::vec3 start = hl::Resources::LoadTemplate(path)->GetRoot().GetTransform().GetLocalPosition();
        for (const hl::Ref<TileController>& tile : step->GetComponentsInChildren<TileController>()) {
            const glm::vec3 position = tile->GetTransform().GetPosition() + start - glm::vec3(0.55f, 0.0f, 0.0f);
            EXPECT_GT(camera->WorldToScreenPoint(position).x, screen.x) << path << " starts in view";
        }
        EXPECT_LT(highest, screen.y * 0.88f) << path << ": the board runs under the header";
        hl::Destroy(*step);
        runtime.Frame();
    }
}

}  // namespace
