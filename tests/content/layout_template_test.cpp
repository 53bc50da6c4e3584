/*
 * Builds step templates from layout text, writes them as JSON under a temporary content root and
 * reads them back, to check that the generator and the checker agree. Text goes through
 * ParseLayout and BuildStepTemplate into a JSON document in memory, which a test may damage before
 * it is written; ReadStepTemplate then gives the layout or a list of errors. The fixture loads the
 * pieces and the held group's geometry first, because building needs the one and reading the
 * other. The last test does without the fixture and checks levels 1 and 2 in the real content
 * folder.
 */
#include <gtest/gtest.h>

#include "tools/layoutcheck/FolderCheck.h"
#include "tools/layoutcheck/LayoutParser.h"
#include "tools/layoutcheck/StepTemplateReader.h"
#include "tools/layoutgen/JsonWriter.h"
#include "tools/layoutgen/Pieces.h"
#include "tools/layoutgen/StepTemplate.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include <unistd.h>

namespace layoutcheck {
namespace {

const std::filesystem::path kContent = LAYOUTCHECK_CONTENT_DIR;
const std::filesystem::path kLayouts = LAYOUTCHECK_LAYOUTS_DIR;

// A content root of its own with the real block group and board pieces, into which a test
// writes step templates built from layout text.
class StepTemplates : public ::testing::Test {
protected:
    // The process id in the folder name keeps test processes that run at the same time apart, and
    // remove_all clears what an earlier run with the same id may have left. A failed ASSERT in
    // SetUp makes the test framework skip the test body, so the tests can rely on _pieces and
    // _held being loaded.
    void SetUp() override {
        _root = std::filesystem::temp_directory_path() / ("layout_template_test_" + std::to_string(::getpid()));
        std::filesystem::remove_all(_root);
        std::filesystem::create_directories(_root / "Prefabs" / "Levels" / "16");
        // The folders made above must exist by now, since copy creates Board itself but not its
        // parents. Without the recursive option it takes the files directly in Board and not those
        // of subfolders.
        std::filesystem::copy(kContent / "Prefabs" / "Board", _root / "Prefabs" / "Board");
        std::filesystem::copy_file(kContent / "Prefabs" / "BlockGroupPrefab.json",
                                   _root / "Prefabs" / "BlockGroupPrefab.json");
        std::vector<std::string> errors;
        ASSERT_TRUE(layoutgen::LoadPieces(_root, _pieces, errors)) << errors[0];
        ASSERT_TRUE(ReadHeldGroupGeometry(_root, _held, errors)) << errors[0];
    }
    void TearDown() override { std::filesystem::remove_all(_root); }

    // Uses EXPECT because ASSERT returns without a value and so can't stand in a function that
    // returns one. After a failed parse the test goes on with whatever layout the parser gave.
    rules::StepLayout Parse(const std::string& text) {
        const LayoutParse parse = ParseLayout(text, "Step0.txt");
        EXPECT_TRUE(parse.Ok()) << (parse.errors.empty() ? "" : parse.errors[0].Text());
        return parse.layout;
    }

    // Uses the default BoardGeometry, whose middle cell the read-back test depends on when it
    // shifts cells by (3, 4).
    nlohmann::ordered_json Build(const rules::StepLayout& layout) {
        return layoutgen::BuildStepTemplate(layout, 0, _pieces, layoutgen::BoardGeometry{});
    }

    // Writes the template as Prefabs/Levels/16/Step0 and reads it back.
    rules::StepLayout WriteAndRead(const nlohmann::ordered_json& file, std::vector<std::string>& errors) {
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before the next line reads it. Opening it again truncates, so repeated calls in
        // one test replace the template.
        std::ofstream(_root / "Prefabs" / "Levels" / "16" / "Step0.json") << layoutgen::WriteContentJson(file);
        return ReadStepTemplate(_root, "Prefabs/Levels/16/Step0", _held, errors);
    }

    // Belongs to one test at a time: SetUp creates it afresh and TearDown deletes it, so tests may
    // overwrite files below it without touching the real content.
    std::filesystem::path _root;
    layoutgen::Pieces _pieces;
    HeldGroupGeometry _held;
};

// The object of `id` anywhere in a content file.
nlohmann::ordered_json* FindObject(nlohmann::ordered_json& object, const std::string& id) {
    // Only the file's top level has "objects"; the objects below it nest through "children". The
    // search goes depth first and returns a pointer into the document, so an edit through it
    // changes the file that gets written. Null means that no object has the id.
    if (object.contains("objects")) {
        for (nlohmann::ordered_json& root : object["objects"]) {
            if (nlohmann::ordered_json* found = FindObject(root, id)) {
                return found;
            }
        }
        return nullptr;
    }
    // Objects without an id read as an empty string here instead of throwing.
    if (object.value("id", "") == id) {
        return &object;
    }
    if (object.contains("children")) {
        for (nlohmann::ordered_json& child : object["children"]) {
            if (nlohmann::ordered_json* found = FindObject(child, id)) {
                return found;
            }
        }
    }
    return nullptr;
}

// `id` must be present in `file`, as the result of the search is used directly. The reference
// leads into `file`, so assigning to a field edits the template.
nlohmann::ordered_json& Fields(nlohmann::ordered_json& file, const std::string& id, const std::string& type) {
    return layoutgen::ComponentFields(*FindObject(file, id), type);
}

// Mixes rows, columns, a single tile, turned groups, a `reverse` flag and a hidden link group that
// another unlocks. The fault cases address its parts by position rather than name: lg0.tg0.t1 is
// tile 1 of a, lg1.tg1 is e, and lg0.link0 is `a.2 b.0`. Reordering the lines here would make
// those edits hit other objects.
const char* const kMixedLayout = R"(
linkgroup top unlocks low
  group a row 3 at 0 0
  group b column 3 at 4 0 turned
  group c column 1 at 6 3
  link a.2 b.0
  link b.2 c.0
linkgroup low hidden
  group d row 2 at 0 6 turned reverse 1
  group e row 3 at 3 8
  link d.0 e.0
)";

TEST_F(StepTemplates, ReadBackGivesTheLayoutTheyWereBuiltFrom) {
    const rules::StepLayout layout = Parse(kMixedLayout);
    std::vector<std::string> errors;
    const rules::StepLayout read = WriteAndRead(Build(layout), errors);
    ASSERT_TRUE(errors.empty()) << errors[0];
    // The geometry is read from the copied prefabs, so a change to the real block group can make
    // this fail without any change in code.
    EXPECT_FLOAT_EQ(_held.pitch, 1.25f);

    ASSERT_EQ(read.linkGroups.size(), layout.linkGroups.size());
    for (size_t lg = 0; lg < layout.linkGroups.size(); ++lg) {
        const rules::LayoutLinkGroup& want = layout.linkGroups[lg];
        const rules::LayoutLinkGroup& got = read.linkGroups[lg];
        EXPECT_EQ(got.name, want.name);
        EXPECT_EQ(got.isHidden, want.isHidden);
        EXPECT_EQ(got.unlocks, want.unlocks);
        ASSERT_EQ(got.tileGroups.size(), want.tileGroups.size());
        for (size_t tg = 0; tg < want.tileGroups.size(); ++tg) {
            const rules::LayoutTileGroup& wantGroup = want.tileGroups[tg];
            const rules::LayoutTileGroup& gotGroup = got.tileGroups[tg];
            EXPECT_EQ(gotGroup.name, wantGroup.name);
            EXPECT_EQ(gotGroup.orientation, wantGroup.orientation) << wantGroup.name;
            ASSERT_EQ(gotGroup.tiles.size(), wantGroup.tiles.size());
            for (int tile = 0; tile < static_cast<int>(wantGroup.tiles.size()); ++tile) {
                // The read grid has the board's middle cell (3, 4) at its origin.
                const rules::Cell expected{wantGroup.TileCell(tile).x - 3, wantGroup.TileCell(tile).y - 4};
                // Comparing cells tile by tile also covers `turned`, which is not compared by
                // itself. The turned column b at 4 0 has tile 0 at (4, 2), which reads back as (1,
                // -2); a numbering from the wrong end would give (1, -4).
                EXPECT_EQ(gotGroup.TileCell(tile), expected) << wantGroup.name << " tile " << tile;
            }
        }
        ASSERT_EQ(got.links.size(), want.links.size());
        for (size_t link = 0; link < want.links.size(); ++link) {
            EXPECT_EQ(got.links[link].tileGroup1, want.links[link].tileGroup1);
            EXPECT_EQ(got.links[link].tile1, want.links[link].tile1);
            EXPECT_EQ(got.links[link].tileGroup2, want.links[link].tileGroup2);
            EXPECT_EQ(got.links[link].tile2, want.links[link].tile2);
        }
    }
    // The flags follow the layout's 'reverse' and alternate along the links elsewhere, so that
    // every bar grows away from the tile that fills it.
    EXPECT_TRUE(read.linkGroups[1].tileGroups[0].tiles[1].isReverseLink);
    for (const rules::LayoutLinkGroup& linkGroup : read.linkGroups) {
        for (const rules::LayoutLink& link : linkGroup.links) {
            EXPECT_NE(linkGroup.tileGroups[static_cast<size_t>(link.tileGroup1)]
                          .tiles[static_cast<size_t>(link.tile1)]
                          .isReverseLink,
                      linkGroup.tileGroups[static_cast<size_t>(link.tileGroup2)]
                          .tiles[static_cast<size_t>(link.tile2)]
                          .isReverseLink);
        }
    }
}

TEST_F(StepTemplates, FaultsThatBreakADropAreReported) {
    struct Case {
        const char* name;
        // Damages the built template in place, before it is written.
        std::function<void(nlohmann::ordered_json&)> edit;
        const char* message;
    };
    const Case cases[] = {
        {"tile off the grid",
         [](nlohmann::ordered_json& f) {
             (*FindObject(f, "lg0.tg0.t0"))["position"] = {-1.0, 0, 0};
         },
         "off the board's grid"},
        {"tile collider too wide",
         [](nlohmann::ordered_json& f) {
             // 1.3 is just over the pitch of 1.25 that the read-back test expects, so the box is
             // wider than one step of the grid.
             Fields(f, "lg0.tg0.t1", "BoxCollider")["size"] = {1.3, 1.0, 0.8};
         },
         "touch two tiles"},
        {"tile collider below the held blocks",
         [](nlohmann::ordered_json& f) {
             // Lowers the box while x and z stay at 0, so that the height is what is wrong and not
             // a sideways offset.
             Fields(f, "lg0.tg0.t1", "BoxCollider")["center"] = {0, -1.0, 0};
         },
         "does not reach the height"},
        {"tile sensor standing off its tile unlike the others",
         [](nlohmann::ordered_json& f) {
             // Moves the sensor of this one tile by 0.3 in x. The fault is the difference from the
             // other tiles, so they have to stay as built.
             Fields(f, "lg0.tg0.t1", "BoxCollider")["center"] = {0.3, 0.4, 0};
         },
         "another way than the other tiles"},
        {"no trigger on either side",
         [](nlohmann::ordered_json& f) { Fields(f, "lg0.tg0.t1", "BoxCollider")["isTrigger"] = false; }, "trigger"},
        {"hidden link group at its place",
         [](nlohmann::ordered_json& f) {
             (*FindObject(f, "lg1"))["position"] = {0, 0, 0};
         },
         "below its place"},
        {"hidden tile group at full size",
         [](nlohmann::ordered_json& f) {
             (*FindObject(f, "lg1.tg1"))["scale"] = {1, 1, 1};
         },
         "scale near 0"},
        {"link to a missing tile",
         [](nlohmann::ordered_json& f) { Fields(f, "lg0.link0", "LinkController")["tile2"] = "nowhere"; },
         "names no tile"},
        {"link to another link group",
         [](nlohmann::ordered_json& f) { Fields(f, "lg0.link0", "LinkController")["tile2"] = "lg1.tg0.t0"; },
         "another link group"},
        {"unlock of no link group",
         [](nlohmann::ordered_json& f) {
             // The layout has two link groups, lg0 and lg1, so lg7 matches nothing. The braces
             // make a JSON array with one string.
             Fields(f, "lg0", "LinkGroupController")["linkGroupControllersUnlock"] = {"lg7"};
         },
         "no link group of the step"},
    };
    // Each case builds a fresh template, so that one edit can't leak into the next.
    for (const Case& c : cases) {
        nlohmann::ordered_json file = Build(Parse(kMixedLayout));
        c.edit(file);
        std::vector<std::string> errors;
        const rules::StepLayout read = WriteAndRead(file, errors);
        // One edit may cause several errors in any order, so the message is looked for in all of
        // them joined together.
        std::string all;
        for (const std::string& error : errors) {
            all += error + "\n";
        }
        EXPECT_NE(all.find(c.message), std::string::npos) << c.name << ":\n" << all;
        EXPECT_NE(all.find("Prefabs/Levels/16/Step0.json"), std::string::npos) << c.name << ": the file is named";
        EXPECT_TRUE(read.linkGroups.empty()) << c.name << ": a faulty template gives no layout to prove";
    }
}

TEST_F(StepTemplates, BlockGroupMustHoldThreeBlocksInOrder) {
    // The blocks stand at x 1, 0 and -1: three of them, but in falling order. This overwrites the
    // fixture's copy of the prefab after _held was read, hence the separate `held` below.
    std::ofstream(_root / "Prefabs" / "BlockGroupPrefab.json") << R"({ "objects": [ { "name": "G", "children": [
        { "template": "Prefabs/Board/Block", "position": [1, 0, 0] },
        { "template": "Prefabs/Board/Block", "position": [0, 0, 0] },
        { "template": "Prefabs/Board/Block", "position": [-1, 0, 0] } ] } ] })";
    HeldGroupGeometry held;
    std::vector<std::string> errors;
    EXPECT_FALSE(ReadHeldGroupGeometry(_root, held, errors));
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors[0].find("in order along local x"), std::string::npos) << errors[0];

    std::ofstream(_root / "Prefabs" / "BlockGroupPrefab.json") << R"({ "objects": [ { "name": "G", "children": [
        { "template": "Prefabs/Board/Block" } ] } ] })";
    // Without this, errors[0] could still be the message of the first prefab, and the check for
    // the second would look at the wrong one.
    errors.clear();
    EXPECT_FALSE(ReadHeldGroupGeometry(_root, held, errors));
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors[0].find("three blocks"), std::string::npos) << errors[0];
}

// SetUp creates the folder for level 16 but writes no step into it, so the path is valid up to the
// file name.
TEST_F(StepTemplates, MissingTemplateNamesTheFile) {
    std::vector<std::string> errors;
    ReadStepTemplate(_root, "Prefabs/Levels/16/Step2", _held, errors);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Prefabs/Levels/16/Step2.json"), std::string::npos) << errors[0];
}

// What the game loads for levels 1 and 2 starts with the tutorial's moves: the first link found
// in the template joins the groups the hand aims at, and the line proven from the templates
// begins with them.
TEST(GameStepTemplates, TutorialLevelsStartWithTheHandsMoves) {
    for (const int folder : {1, 2}) {
        const FolderLoad text = LoadFolder(kLayouts, folder);
        const FolderLoad game = LoadFolderTemplates(kContent, folder);
        ASSERT_TRUE(game.errors.empty()) << game.errors[0];
        int linkGroup = 0;
        int link = 0;
        // Fills both indices: the link group within the step, then the link within that group.
        ASSERT_TRUE(rules::FindFirstLink(game.steps[0], linkGroup, link));
        const rules::LayoutLinkGroup& group = game.steps[0].linkGroups[static_cast<size_t>(linkGroup)];
        const rules::LayoutLink& first = group.links[static_cast<size_t>(link)];
        // The direction of the link counts as well: its first end must be on 'top' and its second
        // on 'bottom'.
        EXPECT_EQ(group.tileGroups[static_cast<size_t>(first.tileGroup1)].name, "top") << "folder " << folder;
        EXPECT_EQ(group.tileGroups[static_cast<size_t>(first.tileGroup2)].name, "bottom") << "folder " << folder;
        EXPECT_GE(group.tileGroups[static_cast<size_t>(first.tileGroup1)].tiles.size(), 2u);
        EXPECT_GE(group.tileGroups[static_cast<size_t>(first.tileGroup2)].tiles.size(), 2u);

        std::ostringstream out;
        FolderCheckOptions options;
        options.contentRoot = kContent;
        // The check writes its report to `out`, which is shown only if the folder is not proven.
        const FolderCheck check = CheckFolder(folder, options, out);
        ASSERT_EQ(check.status, CheckStatus::PROVEN) << out.str();
        const std::vector<LineEntry>& line = check.result.line;
        // The checks below read the first two moves.
        ASSERT_GE(line.size(), 2u);
        EXPECT_TRUE(line[0].scripted && line[1].scripted);
        EXPECT_EQ(line[0].move.kind, MoveKind::DROP);
        // Folder 1 expects a drop from column 0 and then one from column 1. Folder 2 expects a
        // drop from column 1 and then a deal, so the second column is compared for folder 1 alone.
        EXPECT_EQ(line[0].move.column, folder == 1 ? 0 : 1);
        EXPECT_EQ(line[1].move.kind, folder == 1 ? MoveKind::DROP : MoveKind::DEAL);
        if (folder == 1) {
            EXPECT_EQ(line[1].move.column, 1);
        }
    }
}

}  // namespace
}  // namespace layoutcheck
