/*
 * Holds a level number with its steps and looks a step up by index.
 */
#include "Models/DataLevel.h"

namespace huelink {

DataLevel::DataLevel(const int l) : level(l) {}

void DataLevel::SetDataSteps(std::shared_ptr<DataStepList> dataS) { dataSteps = std::move(dataS); }

std::shared_ptr<DataStep> DataLevel::GetCurrentStep(const int stepIndex) const {
    // A negative index gives null too; with three steps, 0 to 2 are valid.
    if (!dataSteps || stepIndex < 0 || stepIndex >= static_cast<int>(dataSteps->size())) {
        return nullptr;
    }
    return (*dataSteps)[static_cast<std::size_t>(stepIndex)];
}

}  // namespace huelink
