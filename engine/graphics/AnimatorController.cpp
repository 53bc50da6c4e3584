/*
 * Loads animation clips from JSON and works out their values between keys. Load checks the top of
 * the file and passes each entry to ReadClip, which extends the field path as it descends, so an
 * error can point to a place such as clips[0].keys[1].time. The checks made while loading leave
 * each clip with at least one key and strictly rising times, and Evaluate relies on both.
 */
#include "engine/graphics/AnimatorController.h"

#include "engine/content/JsonReader.h"
#include "engine/content/Resources.h"

namespace hl {

glm::vec3 AnimationClip::Evaluate(const float time) const {
    if (time <= keys.front().time) {
        return keys.front().value;
    }
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const AnimationKey& to = keys[i];
        // The first key later than `time` ends the segment, and the key before it is not later, so
        // the divisor is above zero. With keys at 0 and 0.25, time 0.1 gives t = 0.4, and a value
        // going from 0 to -75 stands at -30.
        if (time < to.time) {
            const AnimationKey& from = keys[i - 1];
            const float t = (time - from.time) / (to.time - from.time);
            return from.value * (1.0f - t) + to.value * t;
        }
    }
    return keys.back().value;
}

namespace {

AnimatedProperty ReadProperty(const JsonFile& file, const JsonValue& value, const std::string& field) {
    const std::string text = file.ReadString(value, field);
    if (text == "position") {
        return AnimatedProperty::Position;
    }
    if (text == "rotation") {
        return AnimatedProperty::Rotation;
    }
    if (text == "scale") {
        return AnimatedProperty::Scale;
    }
    file.Fail(field, "unknown property \"" + text + "\" (position, rotation or scale)");
}

AnimationClip ReadClip(const JsonFile& file, const JsonValue& data, const std::string& field) {
    file.CheckKeys(data, field, {"trigger", "target", "property", "keys"});
    AnimationClip clip;
    const JsonValue* trigger = data.Find("trigger");
    if (trigger == nullptr) {
        file.Fail(field + ".trigger", "missing");
    }
    clip.trigger = file.ReadString(*trigger, field + ".trigger");
    if (const JsonValue* target = data.Find("target")) {
        clip.target = file.ReadString(*target, field + ".target");
    }
    const JsonValue* property = data.Find("property");
    if (property == nullptr) {
        file.Fail(field + ".property", "missing");
    }
    clip.property = ReadProperty(file, *property, field + ".property");
    const std::string keysField = field + ".keys";
    const JsonValue* keys = data.Find("keys");
    // An empty list is refused because Duration and Evaluate read the first or last key without
    // checking.
    if (keys == nullptr || !keys->IsArray() || keys->Size() == 0) {
        file.Fail(keysField, "expected a list of at least one key { \"time\": s, \"value\": [x, y, z] }");
    }
    for (std::size_t i = 0; i < keys->Size(); ++i) {
        const JsonValue& entry = (*keys)[i];
        const std::string keyField = keysField + "[" + std::to_string(i) + "]";
        file.CheckKeys(entry, keyField, {"time", "value"});
        const JsonValue* time = entry.Find("time");
        const JsonValue* value = entry.Find("value");
        if (time == nullptr || value == nullptr) {
            file.Fail(keyField, "a key needs \"time\" and \"value\"");
        }
        AnimationKey key;
        key.time = file.ReadFloat(*time, keyField + ".time");
        key.value = file.ReadVec3(*value, keyField + ".value");
        // Equal times are refused too: 0, 0.25, 0.25 fails at the third key. The first key may
        // come after 0, and the clip then holds its value until that time.
        if (key.time < 0.0f || (!clip.keys.empty() && key.time <= clip.keys.back().time)) {
            file.Fail(keyField + ".time", "key times start at 0 or later and grow from key to key");
        }
        clip.keys.push_back(key);
    }
    return clip;
}

}  // namespace

std::shared_ptr<AnimatorController> AnimatorController::Load(const std::string& path) {
    const JsonFile file(path, ".json");
    const JsonValue& root = file.Root();
    file.CheckKeys(root, "", {"clips"});
    const JsonValue* clips = root.Find("clips");
    // An empty list of clips passes, unlike an empty list of keys; a trigger then finds no clip
    // and the Animator warns.
    if (clips == nullptr || !clips->IsArray()) {
        file.Fail("clips", "expected a list of clips");
    }
    auto controller = std::make_shared<AnimatorController>();
    controller->name = path;
    for (std::size_t i = 0; i < clips->Size(); ++i) {
        controller->clips.push_back(ReadClip(file, (*clips)[i], "clips[" + std::to_string(i) + "]"));
    }
    return controller;
}

void RegisterAnimatorControllerLoader() {
    Resources::RegisterLoader<AnimatorController>("AnimatorController", &AnimatorController::Load);
}

}  // namespace hl
