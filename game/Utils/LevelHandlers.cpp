/*
 * Builds the stored level's design on demand and caches it. A change of the stored level shows
 * only after ResetInstance, since GetDataLevel doesn't compare levels.
 */
#include "Utils/LevelHandlers.h"

#include "Global/DataState.h"
#include "Global/LevelDatabase.h"
#include "Utils/BlockGroupNotation.h"
#include "Utils/LevelDesignTable.h"

namespace huelink {

std::shared_ptr<DataLevel> LevelHandlers::GetDataLevel() {
    if (!_instance) {
        _instance = Build();
    }
    return _instance;
}

void LevelHandlers::ResetInstance() { _instance = nullptr; }

std::shared_ptr<DataLevel> LevelHandlers::Build() {
    const int current = LevelDatabase::GetCurrentLevel();
    const int loop = DataState::GetCurrentLoopLevel();
    auto dataLevel = std::make_shared<DataLevel>(current);
    const LevelDesign* design = LevelDesignTable::ForLevel(current, loop);
    if (!design) {
        return dataLevel;
    }
    auto steps = std::make_shared<DataStepList>();
    // Step 1 receives the whole queue; later steps start with empty lists of their own. A
    // three-step design of 87 groups thus holds 87, 0 and 0.
    steps->push_back(std::make_shared<DataStep>(1, BlockGroupNotation::ParseQueue(design->queue)));
    for (int index = 2; index <= design->steps; ++index) {
        steps->push_back(std::make_shared<DataStep>(index, std::make_shared<BlockGroupList>()));
    }
    dataLevel->SetDataSteps(steps);
    return dataLevel;
}

}  // namespace huelink
