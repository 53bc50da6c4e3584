/*
 * Prints a level's design by making that level the current one in an empty store and letting the
 * game's own level code build it. The store and the design cache are global, so both are reset
 * before and after.
 */
#include "PrintLevel.h"

#include "Board/BoardController.h"
#include "Global/DataState.h"
#include "Global/LevelDatabase.h"
#include "Utils/BlockGroupNotation.h"
#include "Utils/LevelHandlers.h"
#include "engine/platform/KeyValueStore.h"

namespace huelink {

void PrintLevel(std::ostream& out, const int level) {
    // The empty store must be in place before SetCurrentLevel, so that the level is not set in a
    // store already in use.
    hl::SetStore(nullptr);
    LevelHandlers::ResetInstance();
    LevelDatabase::SetCurrentLevel(level);
    const int loopLevel = DataState::GetCurrentLoopLevel();
    const std::shared_ptr<DataLevel> dataLevel = LevelHandlers::GetDataLevel();

    out << "level " << dataLevel->level << "\n";
    out << "loop " << loopLevel << "\n";
    out << "folder " << BoardController::GetBoardFolder(loopLevel, level) << "\n";
    const std::shared_ptr<DataStep> firstStep = dataLevel->GetCurrentStep(0);
    if (!firstStep) {
        out << "steps none\nqueue none\n";
    } else {
        out << "steps " << dataLevel->dataSteps->size() << "\n";
        // Only the first step's queue is listed, though the line above counts all steps.
        out << "queue " << firstStep->blockGroups->size();
        for (const std::shared_ptr<BlockGroup>& group : *firstStep->blockGroups) {
            out << ' ' << BlockGroupNotation::Format(*group);
        }
        out << "\n";
    }

    LevelHandlers::ResetInstance();
    hl::SetStore(nullptr);
}

}  // namespace huelink
