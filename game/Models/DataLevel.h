#pragma once

#include <memory>

#include "Models/DataStep.h"

namespace huelink {

// The design of one level. Shared, never copied.
class DataLevel {
public:
    explicit DataLevel(int l);

    DataLevel(const DataLevel&) = delete;
    DataLevel& operator=(const DataLevel&) = delete;

    // Keeps `dataS` itself as the step list.
    void SetDataSteps(std::shared_ptr<DataStepList> dataS);

    // The step at `stepIndex` (from 0); null past the last step or when the
    // design has no steps.
    std::shared_ptr<DataStep> GetCurrentStep(int stepIndex) const;

    int level;                                // the stored level number the design was built for
    std::shared_ptr<DataStepList> dataSteps;  // null until the catalogue sets it
};

}  // namespace huelink
