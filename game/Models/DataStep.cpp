#include "Models/DataStep.h"

DataStep::DataStep(const int i, std::shared_ptr<BlockGroupList> blockG) : index(i), blockGroups(std::move(blockG)) {}
