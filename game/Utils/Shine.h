#pragma once

#include <memory>

#include "engine/content/Template.h"
#include "engine/ui/Canvas.h"

namespace huelink {

// A band of light that sweeps across its button again and again; the button
// also gets the press effect.
class Shine : public hl::Component {
public:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    std::shared_ptr<hl::Template> _shinePrefab;
    hl::Ref<hl::GameObject> _shine;
    hl::Ref<hl::Canvas> _canvas;
};

}  // namespace huelink
