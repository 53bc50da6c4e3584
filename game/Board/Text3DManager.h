#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "Board/Text3DType.h"
#include "engine/scene/Component.h"

namespace hl {
class Template;
}

namespace huelink {

class AllTimeController;

// Shows a word of praise when a link group completes, drawn from a bag.
class Text3DManager : public hl::Component {
public:
    void Start() override;

    void Spawn();
    void CreateRewardText(Text3DType text3DType);
    void InitializeText3DTypes();
    static std::string GetNameByText3DType(Text3DType text3DType);
    static glm::vec4 GetColorByText3DType(Text3DType text3DType);
    const std::vector<Text3DType>& GetBag() const { return _text3DTypes; }

private:
    std::shared_ptr<hl::Template> _rewardText;
    hl::Ref<AllTimeController> _allTimeController;
    std::vector<Text3DType> _text3DTypes;
};

}  // namespace huelink
