#include "engine/content/FieldCopy.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/GameObject.h"

namespace hl {

using Kind = RecordedField::Kind;

void FieldRecorder::BoolField(const char*, bool& value) {
    fields.push_back({.kind = Kind::Bool, .integer = value ? 1 : 0});
}
void FieldRecorder::IntField(const char*, int& value) { fields.push_back({.kind = Kind::Int, .integer = value}); }
void FieldRecorder::FloatField(const char*, float& value) {
    fields.push_back({.kind = Kind::Float, .vector = glm::vec4(value, 0.0f, 0.0f, 0.0f)});
}
void FieldRecorder::StringField(const char*, std::string& value) {
    fields.push_back({.kind = Kind::String, .text = value});
}
void FieldRecorder::VectorField(const char*, float* values, int count) {
    RecordedField field{.kind = Kind::Vector, .integer = count};
    for (int i = 0; i < count; ++i) {
        field.vector[i] = values[i];
    }
    fields.push_back(std::move(field));
}
void FieldRecorder::ColorField(const char*, glm::vec4& value) {
    fields.push_back({.kind = Kind::Color, .vector = value});
}
void FieldRecorder::QuatField(const char*, glm::quat& value) {
    fields.push_back({.kind = Kind::Quat, .rotation = value});
}
void FieldRecorder::EnumField(const char*, EnumSlot& slot) {
    fields.push_back({.kind = Kind::Enum, .integer = slot.Get()});
}
void FieldRecorder::ObjectField(const char*, Ref<GameObject>& value) {
    fields.push_back({.kind = Kind::Object, .target = value.Get(), .emptyOrigin = value.EmptyOrigin()});
}
void FieldRecorder::ComponentField(const char*, ComponentSlot& slot) {
    fields.push_back({.kind = Kind::Component, .target = slot.Get(), .emptyOrigin = slot.EmptyOrigin()});
}
void FieldRecorder::ResourceField(const char*, ResourceSlot& slot) {
    fields.push_back({.kind = Kind::Resource, .resource = slot.Get()});
}
void FieldRecorder::CallField(const char*, PersistentCall& value) {
    fields.push_back({.kind = Kind::Call, .text = value.method, .target = value.target.Get()});
}
void FieldRecorder::ListField(const char*, ListSlot& slot) {
    const std::size_t size = slot.Size();
    fields.push_back({.kind = Kind::List, .size = size});
    for (std::size_t i = 0; i < size; ++i) {
        slot.VisitElement(*this, i);
    }
}

const RecordedField& FieldApplier::Next(Kind kind, const char* name) {
    if (_next >= _fields.size() || _fields[_next].kind != kind) {
        throw std::logic_error(std::string("copy of field \"") + name +
                               "\": Fields() must visit the same fields every time");
    }
    return _fields[_next++];
}

Object* FieldApplier::Remap(Object* original) const {
    const auto found = std::lower_bound(_remap.begin(), _remap.end(), original,
                                        [](const auto& entry, const Object* key) { return entry.first < key; });
    return found != _remap.end() && found->first == original ? found->second : original;
}

void FieldApplier::BoolField(const char* name, bool& value) { value = Next(Kind::Bool, name).integer != 0; }
void FieldApplier::IntField(const char* name, int& value) { value = Next(Kind::Int, name).integer; }
void FieldApplier::FloatField(const char* name, float& value) { value = Next(Kind::Float, name).vector.x; }
void FieldApplier::StringField(const char* name, std::string& value) { value = Next(Kind::String, name).text; }
void FieldApplier::VectorField(const char* name, float* values, int count) {
    const RecordedField& field = Next(Kind::Vector, name);
    for (int i = 0; i < count; ++i) {
        values[i] = field.vector[i];
    }
}
void FieldApplier::ColorField(const char* name, glm::vec4& value) { value = Next(Kind::Color, name).vector; }
void FieldApplier::QuatField(const char* name, glm::quat& value) { value = Next(Kind::Quat, name).rotation; }
void FieldApplier::EnumField(const char* name, EnumSlot& slot) { slot.Set(Next(Kind::Enum, name).integer); }
void FieldApplier::ObjectField(const char* name, Ref<GameObject>& value) {
    const RecordedField& field = Next(Kind::Object, name);
    value = field.emptyOrigin ? Ref<GameObject>::Empty(field.emptyOrigin)
                              : Ref<GameObject>(static_cast<GameObject*>(Remap(field.target)));
}
void FieldApplier::ComponentField(const char* name, ComponentSlot& slot) {
    const RecordedField& field = Next(Kind::Component, name);
    if (field.emptyOrigin) {
        slot.SetEmpty(field.emptyOrigin);
    } else {
        slot.Set(static_cast<Component*>(Remap(field.target)));
    }
}
void FieldApplier::ResourceField(const char* name, ResourceSlot& slot) {
    slot.Set(Next(Kind::Resource, name).resource);
}
void FieldApplier::CallField(const char* name, PersistentCall& value) {
    const RecordedField& field = Next(Kind::Call, name);
    value.method = field.text;
    value.target = Ref<Component>(static_cast<Component*>(Remap(field.target)));
}
void FieldApplier::ListField(const char* name, ListSlot& slot) {
    const std::size_t size = Next(Kind::List, name).size;
    slot.Resize(size);
    for (std::size_t i = 0; i < size; ++i) {
        slot.VisitElement(*this, i);
    }
}

}  // namespace hl
