// boardview: renders one step of a layout folder as the player sees it once the step has slid
// in and the deck has dealt its first groups, and writes the picture as a PNG.
//
//   boardview FOLDER STEP FILE.png [--frames N]
//
// Needs a display (run it under xvfb-run on a server).

#include "Board/BoardController.h"
#include "Board/CardboardController.h"
#include "Board/SpawnerController.h"
#include "GameTypes.h"
#include "Utils/BlockGroupNotation.h"

#include "DesignTable.h"

#include "engine/backend/DesktopBackend.h"
#include "engine/content/ContentError.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <charconv>
#include <iostream>
#include <string>

namespace {

using namespace huelink;

// Gives the exit status for a bad command line, so main can return the call directly; failures
// after the arguments are accepted give 1 instead.
int Usage(const std::string& message) {
    std::cerr << "boardview: " << message << "\nusage: boardview FOLDER STEP FILE.png [--frames N]\n";
    return 2;
}

// The whole text must be a number: "12x", " 12", "+12" and an empty text are refused, while "-1"
// passes, so callers check the range themselves. `value` may have changed even on false, as "12x"
// stores 12.
bool ReadNumber(const std::string& text, int& value) {
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && ptr == text.data() + text.size();
}

hl::Ref<hl::GameObject> Create(const std::string& path, const glm::vec3& position) {
    hl::InstantiateOptions options;
    options.position = position;
    return hl::Instantiate(*hl::Resources::LoadTemplate(path), options);
}

}  // namespace

int main(int argc, char** argv) {
    // Counting the program's name, 4 is the three required arguments and 6 adds --frames with its
    // number.
    if (argc != 4 && argc != 6) {
        return Usage("wrong number of arguments");
    }
    int folder = 0;
    int step = 0;
    int frames = 60;
    // The number is parsed before the lookup uses it. Later calls use FindDesign's result without
    // a null check, relying on this test.
    if (!ReadNumber(argv[1], folder) || layoutcheck::FindDesign(folder) == nullptr) {
        return Usage(std::string("unknown folder '") + argv[1] + "'");
    }
    // Steps count from 0, so a folder with 3 steps accepts 0 to 2.
    if (!ReadNumber(argv[2], step) || step < 0 || step >= layoutcheck::FindDesign(folder)->stepCount) {
        return Usage(std::string("folder ") + argv[1] + " has no step '" + argv[2] + "'");
    }
    // The test of argc comes first because argv[4] and argv[5] hold the option only when there are
    // six words.
    if (argc == 6 && (std::string(argv[4]) != "--frames" || !ReadNumber(argv[5], frames) || frames < 1)) {
        return Usage("expected --frames N with N of at least 1");
    }
    try {
        hl::RuntimeSettings settings;
        settings.windowed = true;
        // The backend and the content root are set before the runtime is built, and the types are
        // registered before the first prefab is created.
        hl::UseDesktopBackend();
        hl::Resources::SetContentRoot(HUELINK_CONTENT_DIR);
        hl::Runtime runtime(settings);
        hl::RegisterEngineTypes();
        RegisterGameTypes();

        Create("Prefabs/Scene/World", glm::vec3(0.0f));
        const hl::Ref<hl::GameObject> deck = Create("Prefabs/Scene/Deck", glm::vec3(0.0f, 0.0f, -9.8f));
        Create(BoardController::GetStepPath(folder, step), glm::vec3(0.0f));
        // One frame runs with the world, deck and step in place before the spawner is asked for
        // groups.
        runtime.Frame();

        // The first deal of the level's queue, one group a column.
        const std::shared_ptr<BlockGroupList> queue =
            BlockGroupNotation::ParseQueue(layoutcheck::FindDesign(folder)->queue);
        const hl::Ref<SpawnerController> spawner = deck->GetComponent<SpawnerController>();
        const int columns = SpawnerController::kColumnCount;
        // Entry i of the queue goes to column i. The second bound covers a queue shorter than the
        // row of columns: two groups fill columns 0 and 1.
        for (int column = 0; column < columns && column < static_cast<int>(queue->size()); ++column) {
            spawner->CreateBlockGroup(column, (*queue)[static_cast<size_t>(column)]);
        }
        // Shows what remains after the deal: a queue of 20 with 3 columns would give 17.
        spawner->SetCountText(static_cast<int>(queue->size()) - columns);
        spawner->GetCardboardController()->Open(nullptr);
        // The picture is taken after these frames, so too small a number catches the board before
        // it has settled.
        runtime.RunFrames(frames);
        std::string error;
        if (!runtime.SaveScreenshot(argv[3], error)) {
            std::cerr << "boardview: " << error << "\n";
            return 1;
        }
    } catch (const hl::RuntimeError& error) {
        std::cerr << "boardview: " << error.what() << "\n";
        return 1;
    } catch (const hl::ContentError& error) {
        std::cerr << "boardview: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
