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
    // Bool, int, enum value, vector count; for a string, a call's method, a
    // resource and an empty reference's origin, its place in the side list.
    int integer = 0;
    glm::vec4 vector{0.0f};    // float (x), vectors, colour, quaternion (x, y, z, w)
    Object* target = nullptr;  // object, component, call target
    std::size_t size = 0;      // list
};

// What a recorder read: the fields in visiting order, and beside them what
// owns memory, so that the fields themselves are cheap to keep and clear.
struct RecordedFields {
    std::vector<RecordedField> fields;
    std::vector<std::string> texts;
    std::vector<std::shared_ptr<const ObjectState>> origins;
    std::vector<std::shared_ptr<void>> resources;

    void Clear() {
        fields.clear();
        texts.clear();
        origins.clear();
        resources.clear();
    }
};

// Original -> copy, sorted by original.
using RemapTable = std::vector<std::pair<const Object*, Object*>>;

class FieldRecorder final : public FieldVisitor {
public:
    explicit FieldRecorder(RecordedFields& into) : _into(into) {}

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
    void Add(const RecordedField& field) { _into.fields.push_back(field); }
    // The place an empty reference's origin takes in the side list, or -1.
    int AddOrigin(std::shared_ptr<const ObjectState> origin);

    RecordedFields& _into;
};

class FieldApplier final : public FieldVisitor {
public:
    FieldApplier(const RecordedFields& recorded, const RemapTable& remap) : _recorded(recorded), _remap(remap) {}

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

    const RecordedFields& _recorded;
    const RemapTable& _remap;
    std::size_t _next = 0;
};

}  // namespace hl
