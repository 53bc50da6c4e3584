#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

namespace hl {
class Template;
}

namespace huelink {

// The strip of markers for the two levels before the stored one, the stored
// one and the two after it; built once, at the first frame.
class LevelsIndicatorController : public hl::Component {
public:
    hl::Ref<hl::RectTransform> container;  // parent of the markers

    void LoadLevels();

    void Awake() override;
    void Start() override;
    void Fields(hl::FieldVisitor& visitor) override;

private:
    std::shared_ptr<hl::Template> _levelUIControllerPrefab;
};

}  // namespace huelink
