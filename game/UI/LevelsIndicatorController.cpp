/*
 * Builds the strip of level markers under the container. Awake loads and checks the marker
 * template, then Start reads the stored level and makes one marker per slot, leaving its look to
 * LevelUIController::SetUI.
 */
#include "UI/LevelsIndicatorController.h"

#include <cstdint>
#include <limits>

#include "Global/LevelDatabase.h"
#include "UI/LevelUIController.h"
#include "engine/content/ContentError.h"
#include "engine/content/FieldVisitor.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/content/Template.h"

namespace huelink {

namespace {
constexpr char kLevelUIPath[] = "Prefabs/UI/LevelUI";
constexpr int kSlotCount = 5;
constexpr int kLevelsBefore = 2;
constexpr int kFirstOffset = -200;
constexpr int kOffsetStep = 300;
}  // namespace

void LevelsIndicatorController::Awake() {
    _levelUIControllerPrefab = hl::Resources::LoadTemplate(kLevelUIPath);
    // Checked at load, so a prefab without the component fails with its path in the message,
    // before any marker is made.
    if (!_levelUIControllerPrefab->GetRoot().GetComponent<LevelUIController>()) {
        throw hl::ContentError(std::string(kLevelUIPath) + ".json: the root has no LevelUIController");
    }
}

void LevelsIndicatorController::Start() { LoadLevels(); }

void LevelsIndicatorController::LoadLevels() {
    const int current = LevelDatabase::GetCurrentLevel();
    for (int i = 0; i < kSlotCount; ++i) {
        // Counted wide: next to the ends of the 32-bit range a neighbour may lie past it.
        const std::int64_t level = static_cast<std::int64_t>(current) - kLevelsBefore + i;
        // With current level 10, the slots hold levels 8 to 12 at offsets -200, 100, 400, 700 and
        // 1000.
        const int offset = kFirstOffset + kOffsetStep * i;
        // A skipped slot stays empty and the others keep their places: at level 1, slots 0 and 1
        // are skipped and level 1 still sits at 400.
        if (level < 1 || level > std::numeric_limits<int>::max()) {
            continue;
        }
        const hl::Ref<LevelUIController> marker =
            hl::Instantiate<LevelUIController>(*_levelUIControllerPrefab, &container->GetTransform(), false);
        marker->SetUI(static_cast<int>(level), current, offset);
    }
}

void LevelsIndicatorController::Fields(hl::FieldVisitor& v) { v.Field("container", container); }

}  // namespace huelink
