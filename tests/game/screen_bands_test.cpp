// The board as the player sees it: at every window size from 9:21 portrait
// to 16:9 landscape, every tile of every step of every layout folder is drawn
// inside the window and clear of the header's and the deck's UI, of the deck
// itself, and inside the board's band.

#include <filesystem>
#include <string>
#include <vector>

#include "Board/BlockController.h"
#include "Board/CardboardController.h"
#include "Board/DragObject.h"
#include "Board/LinkGroupController.h"
#include "Board/TileController.h"
#include "Controllers/UI/InGameController.h"
#include "Global/GlobalBonusDatabase.h"
#include "UI/GlobalBonusController.h"
#include "UI/GoalUIController.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Template.h"
#include "engine/graphics/Screen.h"
#include "engine/ui/Graphic.h"
#include "flow_fixture.h"
#include "screen_drawn.h"

using namespace huelink;

namespace {

using screentest::DrawnRect;
using screentest::Inside;
using screentest::Meets;

struct Drawn {
    std::string name;
    ScreenRect rect;
};

ScreenRect RectOf(hl::RectTransform& rect) {
    const hl::PixelRect area = rect.GetScreenRect();
    return {{area.x, area.y}, {area.x + area.width, area.y + area.height}};
}

class ScreenBandsTest : public flowtest::FlowGame, public ::testing::WithParamInterface<glm::ivec2> {
protected:
    void StartLevel(const int level) {
        hl::RuntimeSettings settings;
        settings.size = GetParam();
        _runtime = std::make_unique<hl::Runtime>(settings);
        LevelDatabase::SetCurrentLevel(level);
        Launch();
        ASSERT_TRUE(RunUntilState(GameState::IN_GAME, 20.0));
        Only<EndGameButtonController>()->Show();  // where it stands once the queue runs out
        Seconds(1.5);
    }

    // Every visible graphic of the header, the in-game screen, the goal bar and the give-up button.
    template <class Root>
    void AddUI(std::vector<Drawn>& drawn) {
        for (const hl::Ref<hl::Graphic>& graphic : Only<Root>()->template GetComponentsInChildren<hl::Graphic>()) {
            const hl::Ref<hl::RectTransform> rect = graphic->template GetComponent<hl::RectTransform>();
            // A popup waiting at scale 0 draws nothing.
            if (graphic->color.a > 0.0f && rect && graphic->GetTransform().GetLossyScale().x > 0.0f) {
                drawn.push_back({graphic->GetGameObject().GetName(), RectOf(*rect)});
            }
        }
    }

    // The deck's box and the blocks of the groups on its columns.
    void AddDeck(std::vector<Drawn>& drawn) {
        const hl::Ref<SpawnerController> deck = Only<SpawnerController>();
        for (const hl::Ref<hl::MeshRenderer>& model : deck->GetComponentsInChildren<hl::MeshRenderer>()) {
            drawn.push_back({"deck " + model->GetGameObject().GetName(), DrawnRect(*model)});
        }
    }

    // Instantiates a step template where it settles, every hidden link group raised and grown,
    // and gives its tiles' drawn rectangles.
    std::vector<Drawn> TilesOf(const std::string& path) {
        const hl::Ref<hl::GameObject> step = hl::Instantiate(*hl::Resources::LoadTemplate(path));
        step->GetTransform().SetPosition(glm::vec3(0.0f));
        for (const hl::Ref<LinkGroupController>& linkGroup : step->GetComponentsInChildren<LinkGroupController>(true)) {
            glm::vec3 position = linkGroup->GetTransform().GetLocalPosition();
            linkGroup->GetTransform().SetLocalPosition({position.x, 0.0f, position.z});
        }
        for (const hl::Ref<TileGroupController>& group : step->GetComponentsInChildren<TileGroupController>(true)) {
            group->GetTransform().SetLocalScale(glm::vec3(1.0f));
        }
        std::vector<Drawn> tiles;
        for (const hl::Ref<TileController>& tile : step->GetComponentsInChildren<TileController>(true)) {
            for (const hl::Ref<hl::MeshRenderer>& model : tile->GetComponentsInChildren<hl::MeshRenderer>(true)) {
                tiles.push_back({path + " " + tile->GetTransform().GetParent()->GetGameObject().GetName() + "." +
                                     tile->GetGameObject().GetName() + " " + model->GetGameObject().GetName(),
                                 DrawnRect(*model)});
            }
        }
        scene().Destroy(*step);
        Frames(1);
        return tiles;
    }
};

TEST_P(ScreenBandsTest, EveryTileIsDrawnInTheBoardBandClearOfTheUIAndTheDeck) {
    StartLevel(3);
    std::vector<Drawn> others;
    AddUI<AllTimeController>(others);
    AddUI<InGameController>(others);
    AddUI<GoalUIController>(others);
    AddUI<EndGameButtonController>(others);
    const size_t uiCount = others.size();
    AddDeck(others);
    ASSERT_GT(uiCount, 8u);

    const glm::vec2 size(GetParam());
    const ScreenBands bands = BandsOf(size);
    const ScreenRect window{{0.0f, 0.0f}, size};
    const ScreenRect boardBand{{0.0f, bands.deckTop}, {size.x, bands.headerBottom}};
    int tiles = 0;
    for (int folder = 1; folder <= 24; ++folder) {
        for (int step = 0;; ++step) {
            const std::string path = "Prefabs/Levels/" + std::to_string(folder) + "/Step" + std::to_string(step);
            if (!std::filesystem::exists(std::string(HUELINK_CONTENT_DIR) + "/" + path + ".json")) {
                break;
            }
            for (const Drawn& tile : TilesOf(path)) {
                ++tiles;
                EXPECT_TRUE(Inside(tile.rect, window)) << tile.name << " runs off the window";
                EXPECT_TRUE(Inside(tile.rect, boardBand)) << tile.name << " leaves the board's band";
                for (const Drawn& other : others) {
                    EXPECT_FALSE(Meets(tile.rect, other.rect)) << tile.name << " lies under " << other.name;
                }
            }
        }
    }
    EXPECT_GT(tiles, 500);
}

// The deck's UI and the deck itself stay in the deck's band.
TEST_P(ScreenBandsTest, TheDeckAndItsFooterKeepToTheDeckBand) {
    StartLevel(3);
    const ScreenBands bands = BandsOf(glm::vec2(GetParam()));
    std::vector<Drawn> deck;
    AddDeck(deck);
    for (const hl::Ref<hl::RectTransform>& rect :
         Only<AllTimeController>()->footer->GetComponentsInChildren<hl::RectTransform>()) {
        deck.push_back({rect->GetGameObject().GetName(), RectOf(*rect)});
    }
    for (const Drawn& drawn : deck) {
        EXPECT_LE(drawn.rect.max.y, bands.deckTop) << drawn.name;
        EXPECT_GE(drawn.rect.min.x, 0.0f) << drawn.name;
        EXPECT_LE(drawn.rect.max.x, static_cast<float>(GetParam().x)) << drawn.name;
    }
    // The footer's buttons and the give-up button leave the deck's groups and box clear.
    std::vector<Drawn> models;
    AddDeck(models);
    std::vector<Drawn> buttons;
    AddUI<EndGameButtonController>(buttons);
    for (const auto& bonus : scene().FindObjectsOfType<GlobalBonusController>()) {
        buttons.push_back({bonus->GetGameObject().GetName(), RectOf(*bonus->GetComponent<hl::RectTransform>())});
    }
    for (const Drawn& button : buttons) {
        for (const Drawn& model : models) {
            EXPECT_FALSE(Meets(button.rect, model.rect)) << button.name << " covers " << model.name;
        }
    }
}

// The deck's columns dealt deep, every drawn group of one orientation: a ROW
// group reaches furthest sideways, a COLUMN group furthest down.
class ScreenControlsTest : public ScreenBandsTest {
protected:
    static std::shared_ptr<BlockGroup> Dealt(const OrientationType orientation) {
        return std::make_shared<BlockGroup>(
            orientation, std::make_shared<std::vector<ColorType>>(
                             std::vector<ColorType>{ColorType::RED, ColorType::GREEN, ColorType::BLUE}));
    }

    // Deals `depth` groups of `orientation` into every column.
    void DealDeep(const OrientationType orientation, const int depth) {
        const hl::Ref<SpawnerController> deck = Only<SpawnerController>();
        for (int step = 0; step < depth; ++step) {
            for (int column = 0; column < 3; ++column) {
                deck->CreateBlockGroup(column, Dealt(orientation));
            }
            Seconds(0.5);
        }
        Seconds(0.5);
    }

    // Every graphic drawn of the give-up button and of the footer's buttons
    // (their badges, price pills and labels), by button.
    std::vector<std::pair<std::string, std::vector<Drawn>>> Controls() {
        std::vector<std::pair<std::string, std::vector<Drawn>>> controls;
        const auto add = [&](const std::string& name, hl::GameObject& root) {
            std::vector<Drawn> drawn;
            for (const hl::Ref<hl::Graphic>& graphic : root.GetComponentsInChildren<hl::Graphic>()) {
                const hl::Ref<hl::RectTransform> rect = graphic->GetComponent<hl::RectTransform>();
                const hl::PixelRect area = rect ? rect->GetScreenRect() : hl::PixelRect{};
                if (graphic->color.a > 0.0f && area.width > 0.0f && area.height > 0.0f) {
                    drawn.push_back({name + " " + graphic->GetGameObject().GetName(), RectOf(*rect)});
                }
            }
            controls.emplace_back(name, drawn);
        };
        add("give-up", Only<EndGameButtonController>()->GetGameObject());
        for (const auto& bonus : scene().FindObjectsOfType<GlobalBonusController>()) {
            add(bonus->GetGameObject().GetName(), bonus->GetGameObject());
        }
        return controls;
    }

    // The deck's models that are drawn: the box and its lid, the columns' groups.
    std::vector<Drawn> DeckModels() {
        std::vector<Drawn> models;
        for (const auto& model : Only<SpawnerController>()->GetComponentsInChildren<hl::MeshRenderer>()) {
            if (model->IsEnabled()) {
                models.push_back({"deck " + model->GetGameObject().GetName(), DrawnRect(*model)});
            }
        }
        return models;
    }
};

std::string Print(const ScreenRect& rect) {
    return "(" + std::to_string(rect.min.x) + ", " + std::to_string(rect.min.y) + ")-(" + std::to_string(rect.max.x) +
           ", " + std::to_string(rect.max.y) + ")";
}

// With the columns dealt deep, the give-up button and the footer's buttons,
// badges and price pills stand apart from each other and from the deck.
TEST_P(ScreenControlsTest, TheGiveUpButtonTheFooterAndTheDeckStandApart) {
    GlobalBonusDatabase::SetGlobalBonus(GlobalBonusType::ROTATE, 1);
    GlobalBonusDatabase::SetGlobalBonus(GlobalBonusType::CLEAR, 0);  // its price pill shows
    StartLevel(16);
    for (const OrientationType orientation : {OrientationType::ROW, OrientationType::COLUMN}) {
        SCOPED_TRACE(orientation == OrientationType::ROW ? "rows" : "columns");
        DealDeep(orientation, 4);
        const auto controls = Controls();
        ASSERT_EQ(controls.size(), 3u);
        const std::vector<Drawn> models = DeckModels();
        for (std::size_t a = 0; a < controls.size(); ++a) {
            ASSERT_FALSE(controls[a].second.empty()) << controls[a].first;
            for (const Drawn& part : controls[a].second) {
                for (const Drawn& model : models) {
                    EXPECT_FALSE(Meets(part.rect, model.rect))
                        << part.name << " " << Print(part.rect) << " covers " << model.name << " " << Print(model.rect);
                }
                for (std::size_t b = a + 1; b < controls.size(); ++b) {
                    for (const Drawn& other : controls[b].second) {
                        EXPECT_FALSE(Meets(part.rect, other.rect)) << part.name << " " << Print(part.rect) << " meets "
                                                                   << other.name << " " << Print(other.rect);
                    }
                }
            }
        }
    }
}

// A column group dealt first into the middle column, right above the box,
// is drawn whole: none of its blocks dips under the box or its open lid.
TEST_P(ScreenControlsTest, TheMiddleColumnsFirstGroupStandsClearOfTheBoxLid) {
    StartLevel(16);
    const hl::Ref<SpawnerController> deck = Only<SpawnerController>();
    while (deck->GetLastBlockGroupController(1)) {
        const hl::Ref<BlockGroupController> group = deck->GetLastBlockGroupController(1);
        deck->RemoveBlockGroupController(group.Get());
        scene().Destroy(group->GetGameObject());
        Frames(1);
    }
    deck->CreateBlockGroup(1, Dealt(OrientationType::COLUMN));
    Seconds(0.8);
    ScreenRect box{{1e9f, 1e9f}, {-1e9f, -1e9f}};
    for (const auto& model : deck->GetCardboardController()->GetComponentsInChildren<hl::MeshRenderer>()) {
        const ScreenRect drawn = DrawnRect(*model);
        box.min = glm::min(box.min, drawn.min);
        box.max = glm::max(box.max, drawn.max);
    }
    const hl::Ref<BlockGroupController> group = deck->GetLastBlockGroupController(1);
    for (const hl::Ref<BlockController>& block : group->GetBlockControllers()) {
        const ScreenRect drawn = DrawnRect(*block->GetComponentInChildren<hl::MeshRenderer>());
        EXPECT_GE(drawn.min.y, box.max.y)
            << block->GetGameObject().GetName() << " " << Print(drawn) << " dips under the box " << Print(box);
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, ScreenControlsTest,
                         ::testing::Values(glm::ivec2(405, 720), glm::ivec2(405, 877), glm::ivec2(405, 945),
                                           glm::ivec2(720, 1280), glm::ivec2(1280, 720)),
                         [](const ::testing::TestParamInfo<glm::ivec2>& param) {
                             return std::to_string(param.param.x) + "x" + std::to_string(param.param.y);
                         });

INSTANTIATE_TEST_SUITE_P(Windows, ScreenBandsTest,
                         ::testing::Values(glm::ivec2(405, 720), glm::ivec2(405, 877), glm::ivec2(720, 1280),
                                           glm::ivec2(1280, 720)),
                         [](const ::testing::TestParamInfo<glm::ivec2>& param) {
                             return std::to_string(param.param.x) + "x" + std::to_string(param.param.y);
                         });

}  // namespace

namespace {

std::shared_ptr<BlockGroup> Group(const OrientationType orientation) {
    return std::make_shared<BlockGroup>(orientation, std::make_shared<std::vector<ColorType>>(std::vector<ColorType>{
                                                         ColorType::RED, ColorType::GREEN, ColorType::BLUE}));
}

// The drawn rectangle of everything drawn of a column's groups.
ScreenRect ColumnRect(SpawnerController& deck, const int column) {
    ScreenRect rect{{1e9f, 1e9f}, {-1e9f, -1e9f}};
    for (const hl::Ref<BlockGroupController>& group : deck.GetBlockGroupControllers()) {
        if (group->columnIndex != column) {
            continue;
        }
        for (const hl::Ref<hl::MeshRenderer>& model : group->GetComponentsInChildren<hl::MeshRenderer>()) {
            if (model->IsEnabled()) {
                const ScreenRect drawn = DrawnRect(*model);
                rect.min = glm::min(rect.min, drawn.min);
                rect.max = glm::max(rect.max, drawn.max);
            }
        }
    }
    return rect;
}

TEST_P(ScreenBandsTest, ADeepColumnStaysInTheDeckBand) {
    StartLevel(3);
    const hl::Ref<SpawnerController> deck = Only<SpawnerController>();
    const ScreenBands bands = BandsOf(glm::vec2(GetParam()));
    // Twelve covered groups under a column group, in the middle column, behind the box.
    for (int i = 0; i < 12; ++i) {
        deck->CreateBlockGroup(1, Group(i % 2 == 0 ? OrientationType::ROW : OrientationType::COLUMN));
        Seconds(0.1);
    }
    deck->CreateBlockGroup(1, Group(OrientationType::COLUMN));
    Seconds(0.8);
    const ScreenRect column = ColumnRect(*deck, 1);
    EXPECT_LE(column.max.y, bands.deckTop);
    EXPECT_GE(column.min.y, 0.0f);
    EXPECT_GE(column.min.x, 0.0f);
    EXPECT_LE(column.max.x, static_cast<float>(GetParam().x));

    // The top group is the one drawn, in front, and each of its blocks clear of the box.
    const hl::Ref<BlockGroupController> top = deck->GetLastBlockGroupController(1);
    ScreenRect box{{1e9f, 1e9f}, {-1e9f, -1e9f}};
    for (const hl::Ref<hl::MeshRenderer>& model :
         deck->GetCardboardController()->GetComponentsInChildren<hl::MeshRenderer>()) {
        const ScreenRect drawn = DrawnRect(*model);
        box.min = glm::min(box.min, drawn.min);
        box.max = glm::max(box.max, drawn.max);
    }
    for (const hl::Ref<BlockController>& block : top->GetBlockControllers()) {
        EXPECT_GE(DrawnRect(*block->GetComponentInChildren<hl::MeshRenderer>()).min.y, box.max.y)
            << "a block of the top group hides behind the box";
    }

    // Taking the top group off the column raises the one below onto the top step, drawn, its
    // return point where it stands.
    const hl::Ref<BlockGroupController> below =
        deck->GetBlockGroupControllers()[deck->GetBlockGroupControllers().size() - 2];
    const glm::vec3 topPlace = top->GetTransform().GetPosition();
    deck->RemoveBlockGroupController(top.Get());
    scene().Destroy(top->GetGameObject());
    Frames(2);
    EXPECT_LT(glm::length(below->GetTransform().GetPosition() - topPlace), 1e-4f);
    EXPECT_LT(glm::length(below->GetDragObject()->GetInitialPosition() - topPlace), 1e-4f);
    EXPECT_TRUE(below->GetComponentInChildren<hl::MeshRenderer>()->IsEnabled());
}

}  // namespace

namespace {

using PlateTest = flowtest::FlowGame;

WorldBox WorldBoxOf(const hl::MeshRenderer& model) {
    const glm::mat4 matrix = model.GetTransform().GetLocalToWorldMatrix();
    WorldBox box{glm::vec3(1e9f), glm::vec3(-1e9f)};
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec4 local((corner & 1) ? 0.5f : -0.5f, (corner & 2) ? 0.5f : -0.5f, (corner & 4) ? 0.5f : -0.5f,
                              1.0f);
        const glm::vec3 world(matrix * local);
        box.min = glm::min(box.min, world);
        box.max = glm::max(box.max, world);
    }
    return box;
}

// The gap between two boxes on the board's plane; negative when they overlap.
float Gap(const WorldBox& a, const WorldBox& b) {
    const float x = std::max(a.min.x - b.max.x, b.min.x - a.max.x);
    const float z = std::max(a.min.z - b.max.z, b.min.z - a.max.z);
    return std::max(x, z);
}

// Groups read as units: the plate under a tile group is one piece, and the
// plates of two groups never touch, in every step of every folder.
TEST_F(PlateTest, EveryTileGroupStandsOnAPlateOfItsOwn) {
    LevelDatabase::SetCurrentLevel(3);
    Launch();
    ASSERT_TRUE(RunUntilState(GameState::IN_GAME, 20.0));
    for (int folder = 1; folder <= 24; ++folder) {
        for (int step = 0;; ++step) {
            const std::string path = "Prefabs/Levels/" + std::to_string(folder) + "/Step" + std::to_string(step);
            if (!std::filesystem::exists(std::string(HUELINK_CONTENT_DIR) + "/" + path + ".json")) {
                break;
            }
            const hl::Ref<hl::GameObject> root = hl::Instantiate(*hl::Resources::LoadTemplate(path));
            for (const auto& group : root->GetComponentsInChildren<TileGroupController>(true)) {
                group->GetTransform().SetLocalScale(glm::vec3(1.0f));
            }
            std::vector<std::vector<WorldBox>> plates;
            for (const auto& group : root->GetComponentsInChildren<TileGroupController>(true)) {
                std::vector<WorldBox> parts;
                for (const auto& model : group->GetComponentsInChildren<hl::MeshRenderer>(true)) {
                    if (model->GetGameObject().GetName() == "Plate") {
                        parts.push_back(WorldBoxOf(*model));
                    }
                }
                ASSERT_EQ(parts.size(), group->GetTileControllers().size())
                    << path << " " << group->GetGameObject().GetName();
                for (size_t i = 1; i < parts.size(); ++i) {
                    EXPECT_LE(Gap(parts[i - 1], parts[i]), 1e-3f) << path << " " << group->GetGameObject().GetName();
                }
                plates.push_back(parts);
            }
            for (size_t a = 0; a < plates.size(); ++a) {
                for (size_t b = a + 1; b < plates.size(); ++b) {
                    for (const WorldBox& pa : plates[a]) {
                        for (const WorldBox& pb : plates[b]) {
                            EXPECT_GE(Gap(pa, pb), 0.05f) << path << ": two groups' plates touch";
                        }
                    }
                }
            }
            scene().Destroy(*root);
            Frames(1);
        }
    }
}

}  // namespace

namespace {

using ResizeTest = flowtest::FlowGame;

// A window made taller mid-level: the camera frames
// again, the deck moves into its new band, and its groups' return points go
// with them.
TEST_F(ResizeTest, TheDeckAndItsReturnPointsFollowANewWindowSize) {
    hl::RuntimeSettings settings;
    settings.size = {405, 720};
    _runtime = std::make_unique<hl::Runtime>(settings);
    LevelDatabase::SetCurrentLevel(3);
    Launch();
    ASSERT_TRUE(RunUntilState(GameState::IN_GAME, 20.0));
    Seconds(1.0);
    const hl::Ref<SpawnerController> deck = Only<SpawnerController>();
    const glm::vec3 before = deck->GetTransform().GetPosition();
    hl::Screen::SetSize({405, 877});
    Frames(2);
    EXPECT_GT(glm::length(deck->GetTransform().GetPosition() - before), 0.1f);
    for (const auto& group : deck->GetBlockGroupControllers()) {
        EXPECT_LT(glm::length(group->GetDragObject()->GetInitialPosition() - group->GetTransform().GetPosition()),
                  1e-4f);
    }
    for (int column = 0; column < 3; ++column) {
        EXPECT_LE(ColumnRect(*deck, column).max.y, BandsOf({405.0f, 877.0f}).deckTop);
    }
}

}  // namespace
