#pragma once

#include <string>
#include <vector>

#include "UI/LevelUIController.h"
#include "UI/LevelsIndicatorController.h"
#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/ui/Image.h"
#include "flow_fixture.h"

namespace markerstest {

using namespace huelink;

enum class Look { Earlier, Current, Later };

// What a marker shows: number, colours (0..255) and which parts are on.
struct MarkerLook {
    std::string number;
    glm::ivec3 numberColor{0};
    glm::ivec3 content{0};
    bool fadingShown = false;
    glm::ivec3 fading{0};
    glm::ivec3 line{0};
    glm::ivec3 border{0};
    bool crownShown = false;

    bool operator==(const MarkerLook&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const glm::ivec3& c) {
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}
inline std::ostream& operator<<(std::ostream& out, const MarkerLook& m) {
    out << "{" << m.number << " number " << m.numberColor << " content " << m.content << " fading ";
    if (m.fadingShown) {
        out << m.fading;
    } else {
        out << "hidden";
    }
    return out << " line " << m.line << " border " << m.border << (m.crownShown ? " crown" : "") << "}";
}

inline glm::ivec3 Rgb255(const glm::vec4& c) {
    return {static_cast<int>(std::lround(c.r * 255.0f)), static_cast<int>(std::lround(c.g * 255.0f)),
            static_cast<int>(std::lround(c.b * 255.0f))};
}

// The look a marker of `level` must have, from the table of the three looks.
inline MarkerLook Expected(const int level, const Look look) {
    const glm::ivec3 white(255, 255, 255);
    const glm::ivec3 black(0, 0, 0);
    switch (look) {
    case Look::Earlier:
        return {std::to_string(level), white, {45, 125, 225}, true, {5, 100, 192}, {45, 125, 225}, white, false};
    case Look::Current:
        return {std::to_string(level), white, {245, 165, 40}, true, {210, 110, 30}, white, black, false};
    case Look::Later: break;
    }
    // The hidden inner disc keeps whatever colour it had; only its being off counts.
    return {std::to_string(level), {100, 100, 100}, {142, 142, 142}, false, {0, 0, 0}, white, black, false};
}

inline MarkerLook LookOf(const LevelUIController& marker) {
    MarkerLook look;
    const hl::Ref<hl::Text> number = marker.GetComponentInChildren<hl::Text>(true);
    look.number = number->text;
    look.numberColor = Rgb255(number->color);
    look.content = Rgb255(marker.content->color);
    look.fadingShown = marker.fadingContent->GetGameObject().IsActiveSelf();
    look.fading = look.fadingShown ? Rgb255(marker.fadingContent->color) : glm::ivec3(0);
    look.line = Rgb255(marker.line->color);
    look.border = Rgb255(marker.borderLine->color);
    look.crownShown = marker.crown->IsActiveSelf();
    return look;
}

// The real game with the level strip of the main scene at hand.
class MarkersGame : public flowtest::FlowGame {
protected:
    // The markers in the order the strip made them.
    std::vector<hl::Ref<LevelUIController>> Markers() {
        const hl::Ref<LevelsIndicatorController> strip = Only<LevelsIndicatorController>();
        return strip->container->GetComponentsInChildren<LevelUIController>(true);
    }

    // The template's own anchored position, to which the offsets are added.
    static glm::vec3 TemplatePosition() {
        const std::shared_ptr<hl::Template> marker = hl::Resources::LoadTemplate("Prefabs/UI/LevelUI");
        return marker->GetRoot().GetComponent<hl::RectTransform>()->GetAnchoredPosition3D();
    }
};

}  // namespace markerstest
