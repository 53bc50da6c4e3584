/*
 * Stores a step's index and moves in its block group list.
 */
#include "Models/DataStep.h"

namespace huelink {

DataStep::DataStep(const int i, std::shared_ptr<BlockGroupList> blockG) : index(i), blockGroups(std::move(blockG)) {}

}  // namespace huelink
