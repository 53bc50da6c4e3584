/*
 * Runs the include checker on small source trees written to a temporary folder and compares what
 * it reports. One layered tree, valid as it stands, is the base of every test. CheckWith adds
 * files to it, runs the whole check and hands back the status and both output texts, while the
 * lookup test calls the scan itself and reads the includes it collected. A change to the base tree
 * can therefore shift the expected graph lines, the lookups and the single-fault cases together.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform_temp_folder.h"
#include "tools/includecheck/IncludeScan.h"
#include "tools/includecheck/TreeCheck.h"

namespace {

namespace fs = std::filesystem;

using Files = std::vector<std::pair<std::string, std::string>>;

// A small tree laid out as ours, with one include of every kind the layers
// allow, and folders the build does not read.
const Files kLayeredTree = {
    {"engine/CMakeLists.txt", ""},
    {"engine/core/Log.h", ""},
    {"engine/scene/Scene.h", "#include \"engine/core/Log.h\"\n"},
    {"engine/platform/StopRequest.h", ""},
    {"engine/backend/Signals.h", "#include \"engine/platform/StopRequest.h\"\n#include <SDL.h>\n"},
    {"game/CMakeLists.txt", ""},
    {"game/GameTypes.h", ""},
    {"game/Board/Board.h", "#include <vector>\n#include \"engine/scene/Scene.h\"\n"},
    {"game/Board/Board.cpp", "#include \"Board.h\"\n#include \"../GameTypes.h\"\n#include \"Models/Colour.h\"\n"},
    {"game/Models/Colour.h", ""},
    {"game/Rules/Step.h", "#include \"Models/Colour.h\"\n"},
    {"bot/CMakeLists.txt", ""},
    {"bot/Driver.h",
     "#include \"Board/Board.h\"\n#include \"GameTypes.h\"\n#include \"engine/platform/StopRequest.h\"\n"},
    {"app/CMakeLists.txt", ""},
    {"app/main.cpp", "#include \"bot/Driver.h\"\n#include \"engine/backend/Signals.h\"\n"},
    {"tools/CMakeLists.txt", ""},
    {"tools/layoutcheck/StepBoard.h", "#include \"Board/Board.h\"\n#include \"Rules/Step.h\"\n"},
    {"tools/playsim/Players.cpp", "#include \"StepBoard.h\"\n"},
    {"tools/boardview/main.cpp", "#include \"StepBoard.h\"\n#include \"engine/backend/Signals.h\"\n"},
    {"bench/CMakeLists.txt", ""},
    {"bench/startup.cpp", "#include \"bot/Driver.h\"\n#include \"engine/backend/Signals.h\"\n"},
    {"tests/CMakeLists.txt", ""},
    {"tests/game/scene_fixture.h", "#include \"bot/Driver.h\"\n"},
    {"tests/content/flow_test.cpp",
     "#include \"game/scene_fixture.h\"\n#include \"tools/layoutcheck/StepBoard.h\"\n"
     "#include \"engine/backend/Signals.h\"\n"},
    // Neither is read by the build: a document's example and a build tree.
    {"docs/example.cpp", "#include \"engine/backend/Signals.h\"\n#include \"nowhere.h\"\n"},
    {"build/default/CMakeFiles/probe.cpp", "#include \"nowhere.h\"\n"},
};

// Paths are relative to root. Parent folders are made first, since the trees name nested files
// such as game/Board/Board.h before anything has created their folders.
void Write(const fs::path& root, const Files& files) {
    for (const auto& [path, text] : files) {
        fs::create_directories((root / path).parent_path());
        WriteFile(root / path, text);
    }
}

// The result of one check: status is 0 for a tree that passes and 1 for one with a fault, out
// holds the printed graph and err the fault lines.
struct CheckRun {
    int status = 0;
    std::string out;
    std::string err;
};

// Each call builds its own folder, so files added for one case cannot reach the next. The extra
// files add to the layered tree; an empty list checks that tree alone.
CheckRun CheckWith(const Files& extra) {
    const TempFolder temp;
    Write(temp.Path(), kLayeredTree);
    Write(temp.Path(), extra);
    std::ostringstream out;
    std::ostringstream err;
    const int status = includecheck::RunIncludeCheck(temp.Path(), out, err);
    // The texts are copied out of the streams, so the result stays usable after the folder object
    // and the streams are gone.
    return {status, out.str(), err.str()};
}

TEST(IncludeCheck, ALayeredTreePassesAndPrintsItsGraph) {
    const CheckRun run = CheckWith({});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // Each expected line keeps its two leading spaces and its newline, so a layer too many at the
    // end fails the match. The app line, for example, comes from app/main.cpp, which includes one
    // bot header and one backend header. The last line is about folders inside engine, not layers.
    for (const char* line : {"  app -> backend bot\n", "  bot -> engine game\n", "  window tools -> backend tools\n",
                             "  rules -> models\n", "  tools -> game rules\n", "  scene -> core\n"}) {
        EXPECT_NE(run.out.find(line), std::string::npos) << line << "in\n" << run.out;
    }
}

// Each include is found where the compiler finds it.
TEST(IncludeCheck, FindsTheFileAnIncludeNames) {
    const TempFolder temp;
    Write(temp.Path(), kLayeredTree);
    const includecheck::Tree tree = includecheck::ScanTree(temp.Path());
    struct Case {
        std::string file;
        std::string written;
        std::string target;
    };
    // An empty target stands for an include that no file of the tree answers. In the tests' folder
    // case, game/scene_fixture.h has no match under the root's own game folder, so the target has
    // to be the one under tests.
    const Case cases[] = {
        {"game/Board/Board.cpp", "Board.h", "game/Board/Board.h"},       // beside the file
        {"game/Board/Board.cpp", "../GameTypes.h", "game/GameTypes.h"},  // beside, up a folder
        {"bot/Driver.h", "Board/Board.h", "game/Board/Board.h"},         // the game's include folder
        {"bot/Driver.h", "engine/platform/StopRequest.h", "engine/platform/StopRequest.h"},     // the root
        {"tools/playsim/Players.cpp", "StepBoard.h", "tools/layoutcheck/StepBoard.h"},          // another tool's folder
        {"tests/content/flow_test.cpp", "game/scene_fixture.h", "tests/game/scene_fixture.h"},  // the tests' folder
        {"engine/backend/Signals.h", "SDL.h", ""},                                              // the system's
        {"game/Board/Board.h", "vector", ""},
    };
    for (const Case& c : cases) {
        // Without this flag an include the scan dropped would go unnoticed, because no target
        // would ever be compared for it.
        bool seen = false;
        for (const includecheck::Include& include : tree.includes) {
            if (include.file == c.file && include.written == c.written) {
                seen = true;
                EXPECT_EQ(include.target, c.target) << c.file << " includes " << c.written;
            }
        }
        EXPECT_TRUE(seen) << c.file << " includes " << c.written;
    }
    // rfind with position 0 can match only at the start of the path, so it returns 0 exactly when
    // the path begins with that folder.
    for (const std::string& file : tree.files) {
        EXPECT_NE(file.rfind("docs/", 0), 0u) << file;
        EXPECT_NE(file.rfind("build/", 0), 0u) << file;
    }
}

// One deliberate fault at a time: the tool fails with one line naming it.
TEST(IncludeCheck, EachFaultFailsWithOneLineNamingIt) {
    struct Case {
        Files files;
        // The expected message without the tool's prefix and the closing newline, which the
        // comparison adds.
        std::string fault;
    };
    const Case cases[] = {
        {{{"bot/Autoplay.cpp", "#include \"engine/backend/Signals.h\"\n"}},
         "bot/Autoplay.cpp:1: engine/backend/Signals.h: bot may not include backend"},
        {{{"bot/Wait.cpp", "#include <vector>\n#  include   <engine/backend/Signals.h>\n"}},
         "bot/Wait.cpp:2: engine/backend/Signals.h: bot may not include backend"},
        {{{"game/Board/Deal.cpp", "#include \"bot/Driver.h\"\n"}},
         "game/Board/Deal.cpp:1: bot/Driver.h: game may not include bot"},
        {{{"engine/scene/Load.cpp", "#include \"Board/Board.h\"\n"}},
         "engine/scene/Load.cpp:1: Board/Board.h (game/Board/Board.h): engine may not include game"},
        {{{"engine/scene/Draw.cpp", "#include \"engine/backend/Signals.h\"\n"}},
         "engine/scene/Draw.cpp:1: engine/backend/Signals.h: engine may not include backend"},
        {{{"tools/layoutcheck/Shot.cpp", "#include \"engine/backend/Signals.h\"\n"}},
         "tools/layoutcheck/Shot.cpp:1: engine/backend/Signals.h: tools may not include backend"},
        {{{"tools/playsim/Bot.cpp", "#include \"bot/Driver.h\"\n"}},
         "tools/playsim/Bot.cpp:1: bot/Driver.h: tools may not include bot"},
        {{{"app/Fixture.cpp", "#include \"game/scene_fixture.h\"\n"}},
         "app/Fixture.cpp:1: game/scene_fixture.h (tests/game/scene_fixture.h): app may not include tests"},
        {{{"game/Rules/Deal.cpp", "#include \"Board/Board.h\"\n"}},
         "game/Rules/Deal.cpp:1: Board/Board.h (game/Board/Board.h): rules may not include game"},
        {{{"game/Rules/Frame.cpp", "#include \"engine/scene/Scene.h\"\n"}},
         "game/Rules/Frame.cpp:1: engine/scene/Scene.h: rules may not include engine"},
        {{{"game/Models/Level.h", "#include \"engine/core/Log.h\"\n"}},
         "game/Models/Level.h:1: engine/core/Log.h: models may not include engine"},
        {{{"game/Board/Plan.cpp", "#include \"Rules/Step.h\"\n"}},
         "game/Board/Plan.cpp:1: Rules/Step.h (game/Rules/Step.h): game may not include rules"},
        {{{"bench/solve.cpp", "#include \"tools/layoutcheck/StepBoard.h\"\n"}},
         "bench/solve.cpp:1: tools/layoutcheck/StepBoard.h: bench may not include tools"},
        {{{"game/Board/Step.cpp", "#include \"Board/Missing.h\"\n"}},
         "game/Board/Step.cpp:1: Board/Missing.h: no file of the tree"},
        {{{"engine/core/Log.cpp", "#include \"engine/scene/Scene.h\"\n"}},
         "engine folders include each other in a loop: core scene core"},
        {{{"rules/CMakeLists.txt", ""}, {"rules/Model.cpp", "#include \"Board/Board.h\"\n"}},
         "rules/Model.cpp: the folder rules is in no layer"},
    };
    for (const Case& c : cases) {
        const CheckRun run = CheckWith(c.files);
        EXPECT_EQ(run.status, 1) << c.fault;
        // The whole error text is compared, so a second fault raised by the same added file fails
        // the case too.
        EXPECT_EQ(run.err, "includecheck: " + c.fault + "\n");
    }
}

}  // namespace
