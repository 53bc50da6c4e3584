/*
 * Places and colours one marker of the level strip. SetUI does it in one call: it finds the parts,
 * moves the marker, gives the parts a default look and then changes what differs for a past,
 * current or future level. The images and crown are wired in by content, while the text and rect
 * are looked up from the marker's own object.
 */
#include "UI/LevelUIController.h"

#include <string>

#include "engine/content/FieldVisitor.h"
#include "engine/scene/GameObject.h"

namespace huelink {

namespace {

const glm::vec4 kWhite(1.0f, 1.0f, 1.0f, 1.0f);
const glm::vec4 kBlack(0.0f, 0.0f, 0.0f, 1.0f);

// Turns 8-bit channels into an opaque colour of 0 to 1 floats: 45 becomes about 0.18.
glm::vec4 Rgb(const int r, const int g, const int b) {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f, 1.0f};
}

}  // namespace

const glm::vec4 LevelUIController::_pastColor = Rgb(45, 125, 225);
const glm::vec4 LevelUIController::_pastFadingColor = Rgb(5, 100, 192);
const glm::vec4 LevelUIController::_futurColor = Rgb(142, 142, 142);
const glm::vec4 LevelUIController::_futurTextColor = Rgb(100, 100, 100);
const glm::vec4 LevelUIController::_inProgressColor = Rgb(245, 165, 40);
const glm::vec4 LevelUIController::_inProgressFadingColor = Rgb(210, 110, 30);

void LevelUIController::Awake() { FindParts(); }

void LevelUIController::FindParts() {
    // A marker may be made under a container that is switched off.
    _levelText = GetComponentInChildren<hl::Text>(true);
    _rectTransform = GetComponent<hl::RectTransform>();
}

// Meant for one call per marker: the offset is added to the present position, so a second call
// would move it again.
void LevelUIController::SetUI(const int level, const int currentLevel, const int offset) {
    FindParts();
    const glm::vec3 position = _rectTransform->GetAnchoredPosition3D();
    _rectTransform->SetAnchoredPosition3D(position + glm::vec3(0.0f, static_cast<float>(offset), 0.0f));

    _levelText->text = std::to_string(level);
    // Defaults come first so that a branch below sets only what differs from them.
    _levelText->color = kWhite;
    line->color = kWhite;
    borderLine->color = kBlack;
    crown->SetActive(false);
    fadingContent->GetGameObject().SetActive(true);

    // With current level 7, marker 8 is grey without its fading layer, 7 is orange, and 6 is blue
    // with a white border and a blue line.
    if (level > currentLevel) {
        _levelText->color = _futurTextColor;
        content->color = _futurColor;
        fadingContent->GetGameObject().SetActive(false);
    } else if (level == currentLevel) {
        content->color = _inProgressColor;
        fadingContent->color = _inProgressFadingColor;
    } else {
        content->color = _pastColor;
        fadingContent->color = _pastFadingColor;
        borderLine->color = kWhite;
        line->color = _pastColor;
    }
}

void LevelUIController::Fields(hl::FieldVisitor& v) {
    v.Field("content", content);
    v.Field("fadingContent", fadingContent);
    v.Field("borderLine", borderLine);
    v.Field("line", line);
    v.Field("crown", crown);
}

}  // namespace huelink
