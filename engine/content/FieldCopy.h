#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/content/FieldVisitor.h"

namespace hl {

// Copies the declared fields of one component into another of the same type:
// FieldRecorder reads the source, FieldApplier writes the copy, remapping
// references found in `remap` (original -> copy) and keeping the others.
struct RecordedField {
    enum class Kind { Bool, Int, Float, String, Vector, Color, Quat, Enum, Object, Component, Resource, Call, List };
    Kind kind = Kind::Bool;
    int integer = 0;         // bool, int, enum value, vector count
    glm::vec4 vector{0.0f};  // float (x), vectors, colour
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    std::string text;                                // string, method name
    Object* target = nullptr;                        // object, component, call target
    std::shared_ptr<const ObjectState> emptyOrigin;  // of an empty object or component reference
    std::shared_ptr<void> resource;
    std::size_t size = 0;  // list
};

// Original -> copy, sorted by original.
using RemapTable = std::vector<std::pair<const Object*, Object*>>;

class FieldRecorder final : public FieldVisitor {
public:
    std::vector<RecordedField> fields;

protected:
    void BoolField(const char* name, bool& value) override;
    void IntField(const char* name, int& value) override;
    void FloatField(const char* name, float& value) override;
    void StringField(const char* name, std::string& value) override;
    void VectorField(const char* name, float* values, int count) override;
    void ColorField(const char* name, glm::vec4& value) override;
    void QuatField(const char* name, glm::quat& value) override;
    void EnumField(const char* name, EnumSlot& slot) override;
    void ObjectField(const char* name, Ref<GameObject>& value) override;
    void ComponentField(const char* name, ComponentSlot& slot) override;
    void ResourceField(const char* name, ResourceSlot& slot) override;
    void CallField(const char* name, PersistentCall& value) override;
    void ListField(const char* name, ListSlot& slot) override;
};

class FieldApplier final : public FieldVisitor {
public:
    FieldApplier(const std::vector<RecordedField>& fields, const RemapTable& remap) : _fields(fields), _remap(remap) {}

protected:
    void BoolField(const char* name, bool& value) override;
    void IntField(const char* name, int& value) override;
    void FloatField(const char* name, float& value) override;
    void StringField(const char* name, std::string& value) override;
    void VectorField(const char* name, float* values, int count) override;
    void ColorField(const char* name, glm::vec4& value) override;
    void QuatField(const char* name, glm::quat& value) override;
    void EnumField(const char* name, EnumSlot& slot) override;
    void ObjectField(const char* name, Ref<GameObject>& value) override;
    void ComponentField(const char* name, ComponentSlot& slot) override;
    void ResourceField(const char* name, ResourceSlot& slot) override;
    void CallField(const char* name, PersistentCall& value) override;
    void ListField(const char* name, ListSlot& slot) override;

private:
    const RecordedField& Next(RecordedField::Kind kind, const char* name);
    Object* Remap(Object* original) const;

    const std::vector<RecordedField>& _fields;
    const RemapTable& _remap;
    std::size_t _next = 0;
};

}  // namespace hl
