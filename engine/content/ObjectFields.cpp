// The content fields of GameObject and Transform, declared once for the
// content reader and for copies.
#include "engine/content/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace hl {

void GameObject::Fields(FieldVisitor& visitor) {
    visitor.Field("name", _name);
    visitor.Field("tag", _tag);
    visitor.Field("layer", _layer);
    _transform.Fields(visitor);
    bool active = _activeSelf;
    visitor.Field("active", active);
    SetActive(active);
}

void Transform::Fields(FieldVisitor& visitor) {
    visitor.Field("position", _localPosition);
    visitor.Field("rotation", _localRotation);
    visitor.Field("scale", _localScale);
}

}  // namespace hl
