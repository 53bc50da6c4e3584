/*
 * Shows a word of praise that rises, fades and then removes itself. Spawn draws a random word from
 * a bag, and CreateRewardText takes that word out, refills the bag if it was the last one, and
 * starts the tweens. Name and colour come from parallel tables indexed by the enum's value.
 */
#include "Board/Text3DManager.h"

#include <algorithm>

#include "UI/AllTimeController.h"
#include "engine/anim/TransformAnimations.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"

namespace huelink {

namespace {
constexpr char kRewardTextPath[] = "Prefabs/Text/RewardText";
// Has to match both the number of Text3DType values and their order in the tables below, because
// the enum value is used directly as the index.
constexpr int kTextCount = 7;
constexpr const char* kNames[kTextCount] = {"PERFECT!", "WOW!",    "WONDERFUL!", "INCREDIBLE!",
                                            "GREAT!",   "CLEVER!", "SUPER!"};
constexpr float kReds[kTextCount] = {115 / 255.0f, 255 / 255.0f, 50 / 255.0f, 200 / 255.0f,
                                     130 / 255.0f, 115 / 255.0f, 255 / 255.0f};
constexpr float kGreens[kTextCount] = {250 / 255.0f, 200 / 255.0f, 150 / 255.0f, 50 / 255.0f,
                                       255 / 255.0f, 180 / 255.0f, 115 / 255.0f};
constexpr float kBlues[kTextCount] = {255 / 255.0f, 40 / 255.0f,  240 / 255.0f, 250 / 255.0f,
                                      115 / 255.0f, 255 / 255.0f, 240 / 255.0f};
constexpr float kRise = 200.0f;
constexpr float kRiseDuration = 0.25f;
constexpr float kGrowDuration = 0.35f;
constexpr float kLeaveDelay = 0.85f;
constexpr float kLeaveRise = 300.0f;
constexpr float kLeaveDuration = 0.35f;

// Guards the tables against an out-of-range index; an unknown type gets an empty text and white.
bool IsKnown(const Text3DType type) {
    const int value = static_cast<int>(type);
    return value >= 0 && value < kTextCount;
}
}  // namespace

void Text3DManager::Start() {
    _allTimeController = GetScene().FindObjectOfType<AllTimeController>(true);
    _rewardText = hl::Resources::LoadTemplate(kRewardTextPath);
    InitializeText3DTypes();
}

void Text3DManager::Spawn() {
    // Covers a call before Start has filled the bag, since a draw needs at least one entry.
    if (_text3DTypes.empty()) {
        InitializeText3DTypes();
    }
    const int index = hl::Random::Range(0, static_cast<int>(_text3DTypes.size()));
    CreateRewardText(_text3DTypes[static_cast<std::size_t>(index)]);
}

void Text3DManager::CreateRewardText(const Text3DType text3DType) {
    // The bag holds a word at most once, so one erase is enough. A type that is not in the bag is
    // still shown and leaves the bag as it is.
    const auto found = std::find(_text3DTypes.begin(), _text3DTypes.end(), text3DType);
    if (found != _text3DTypes.end()) {
        _text3DTypes.erase(found);
    }
    // Refilling here, before the template check, means the bag is never left empty. After the
    // sixth draw all six words are back, so the seventh may repeat the sixth.
    if (_text3DTypes.empty()) {
        InitializeText3DTypes();
    }
    if (!_rewardText) {
        return;
    }
    hl::Transform* parent = _allTimeController ? &_allTimeController->GetTransform() : nullptr;
    const hl::Ref<hl::GameObject> reward = hl::Instantiate(*_rewardText, parent, false);
    hl::Transform& transform = reward->GetTransform();
    // Both rises are measured from this height: to y0 + 200 within 0.25 s, then from 0.85 s on to
    // y0 + 300, reached at 1.2 s.
    const float y0 = transform.GetLocalPosition().y;
    const hl::Ref<hl::Text> label = reward->GetComponentInChildren<hl::Text>(true);
    if (label) {
        label->text = GetNameByText3DType(text3DType);
        label->color = GetColorByText3DType(text3DType);
    }
    hl::LocalMoveY(transform, y0 + kRise, kRiseDuration);
    hl::Scale(transform, 1.0f, kGrowDuration);
    hl::LocalMoveY(transform, y0 + kLeaveRise, kLeaveDuration).SetDelay(kLeaveDelay);
    // Without a label there is no fade whose end could destroy the object, so a timer does it
    // after 0.85 + 0.35 = 1.2 s.
    if (!label) {
        GetScene().Destroy(*reward, kLeaveDelay + kLeaveDuration);
        return;
    }
    // The fade's getter and setter hold this raw pointer, so the tween may only run while the
    // reward exists; SetTarget ties it to the reward.
    hl::Text* text = label.Get();
    hl::Tweens::To<float>([text] { return text->color.a; }, [text](const float alpha) { text->color.a = alpha; }, 0.0f,
                          kLeaveDuration)
        .SetDelay(kLeaveDelay)
        .SetTarget(reward->Watch())
        .OnComplete([reward] { reward->GetScene().Destroy(*reward); });
}

void Text3DManager::InitializeText3DTypes() {
    // SUPER is not in the bag, so it appears only when a caller passes it to CreateRewardText.
    _text3DTypes = {Text3DType::CLEVER,  Text3DType::GREAT,     Text3DType::INCREDIBLE,
                    Text3DType::PERFECT, Text3DType::WONDERFUL, Text3DType::WOW};
}

std::string Text3DManager::GetNameByText3DType(const Text3DType text3DType) {
    return IsKnown(text3DType) ? kNames[static_cast<int>(text3DType)] : "";
}

glm::vec4 Text3DManager::GetColorByText3DType(const Text3DType text3DType) {
    if (!IsKnown(text3DType)) {
        return glm::vec4(1.0f);
    }
    const int i = static_cast<int>(text3DType);
    return {kReds[i], kGreens[i], kBlues[i], 1.0f};
}

}  // namespace huelink
