#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace huelink {

// Moves the materials of the listed objects to render queue 3002.
class MaskObject : public hl::Component {
public:
    static constexpr int kMaskRenderQueue = 3002;

    std::vector<hl::Ref<hl::GameObject>> ObjMasked;

    void Start() override;
    void Update() override;

    void Fields(hl::FieldVisitor& visitor) override;
};

}  // namespace huelink
