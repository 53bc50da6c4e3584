#pragma once

#include <glm/vec4.hpp>

#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace huelink {

// One marker of the level strip: its number, and its colours by whether the
// level is already played, being played or still to come.
class LevelUIController : public hl::Component {
public:
    hl::Ref<hl::Image> content;
    hl::Ref<hl::Image> fadingContent;  // shown for played and current levels
    hl::Ref<hl::Image> borderLine;
    hl::Ref<hl::Image> line;        // joins the marker to the strip
    hl::Ref<hl::GameObject> crown;  // never shown

    // Moves the marker up by `offset` from where the template puts it and
    // colours it for `level` seen from `currentLevel`.
    void SetUI(int level, int currentLevel, int offset);

    void Awake() override;
    void Fields(hl::FieldVisitor& visitor) override;

private:
    void FindParts();

    hl::Ref<hl::Text> _levelText;
    hl::Ref<hl::RectTransform> _rectTransform;
    static const glm::vec4 _pastColor;
    static const glm::vec4 _pastFadingColor;
    static const glm::vec4 _futurColor;
    static const glm::vec4 _futurTextColor;
    static const glm::vec4 _inProgressColor;
    static const glm::vec4 _inProgressFadingColor;
};

}  // namespace huelink
