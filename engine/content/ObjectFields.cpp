// The content fields of GameObject and Transform, declared once for the
// content reader and for copies. They go through the setters, which keep
// what depends on them up to date.
#include "engine/content/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace hl {

void GameObject::Fields(FieldVisitor& visitor) {
    std::string name = _name;
    visitor.Field("name", name);
    SetName(std::move(name));
    std::string tag = _tag;
    visitor.Field("tag", tag);
    SetTag(std::move(tag));
    int layer = _layer;
    visitor.Field("layer", layer);
    SetLayer(layer);
    _transform.Fields(visitor);
    bool active = _activeSelf;
    visitor.Field("active", active);
    SetActive(active);
}

void Transform::Fields(FieldVisitor& visitor) {
    glm::vec3 position = _localPosition;
    visitor.Field("position", position);
    SetLocalPosition(position);
    glm::quat rotation = _localRotation;
    visitor.Field("rotation", rotation);
    SetLocalRotation(rotation);
    glm::vec3 scale = _localScale;
    visitor.Field("scale", scale);
    SetLocalScale(scale);
}

}  // namespace hl
