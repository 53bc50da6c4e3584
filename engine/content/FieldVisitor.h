#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/content/PersistentCall.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace hl {

class GameObject;

// Typed access to one enum field.
class EnumSlot {
public:
    virtual ~EnumSlot() = default;
    virtual std::type_index Type() const = 0;
    virtual int Get() const = 0;
    virtual void Set(int value) = 0;
};

// Typed access to one component reference field.
class ComponentSlot {
public:
    virtual ~ComponentSlot() = default;
    virtual std::type_index Type() const = 0;
    virtual Component* Get() const = 0;
    virtual bool Accepts(const Component& component) const = 0;
    virtual void Set(Component* component) = 0;  // must be accepted, or null
    // Empties the reference, naming where it was read (see Ref::Empty).
    virtual void SetEmpty(std::shared_ptr<const ObjectState> origin) = 0;
    virtual std::shared_ptr<const ObjectState> EmptyOrigin() const = 0;
};

// Typed access to one resource field (a shared resource loaded by path).
// The resource type must be complete where Fields() is defined.
class ResourceSlot {
public:
    virtual ~ResourceSlot() = default;
    virtual std::type_index Type() const = 0;
    virtual std::shared_ptr<void> Get() const = 0;
    virtual void Set(std::shared_ptr<void> resource) = 0;
};

class FieldVisitor;

// Access to one list field.
class ListSlot {
public:
    virtual ~ListSlot() = default;
    virtual std::size_t Size() const = 0;
    virtual void Resize(std::size_t size) = 0;
    virtual void VisitElement(FieldVisitor& visitor, std::size_t index) = 0;
};

// Visits the content fields of a component. A component lists its fields
// once, in Fields(), with the same calls whatever the visitor does:
//
//     void Fields(hl::FieldVisitor& v) override {
//         v.Field("speed", speed);            // bool, int, float, std::string,
//         v.Field("colorType", colorType);    // enums (EnumRegistry), vec2/3/4, quat,
//         v.Field("tile1", tile1);            // Ref<GameObject>, Ref<SomeComponent>,
//         v.Field("material", material);      // std::shared_ptr<Resource>,
//         v.Field("tiles", tiles);            // std::vector of any of these,
//         v.Color("tint", tint);              // glm::vec4 colours,
//         v.Field("onClick", onClick);        // PersistentCall
//     }
class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;

    void Field(const char* name, bool& value) { BoolField(name, value); }
    void Field(const char* name, int& value) { IntField(name, value); }
    void Field(const char* name, float& value) { FloatField(name, value); }
    void Field(const char* name, std::string& value) { StringField(name, value); }
    void Field(const char* name, glm::vec2& value) { VectorField(name, &value.x, 2); }
    void Field(const char* name, glm::vec3& value) { VectorField(name, &value.x, 3); }
    void Field(const char* name, glm::vec4& value) { VectorField(name, &value.x, 4); }
    void Field(const char* name, glm::quat& value) { QuatField(name, value); }
    void Field(const char* name, Ref<GameObject>& value) { ObjectField(name, value); }
    void Field(const char* name, PersistentCall& value) { CallField(name, value); }
    void Color(const char* name, glm::vec4& value) { ColorField(name, value); }

    // Numbers that content must keep from `min` to `max` (each component of
    // a vector): the content reader refuses another value, naming the field;
    // other visitors take the value as it is.
    void Field(const char* name, int& value, int min, int max);
    void Field(const char* name, float& value, float min, float max);
    void Field(const char* name, glm::vec3& value, float min, float max);

    template <class E>
    requires std::is_enum_v<E>
    void Field(const char* name, E& value);
    template <class T>
    requires std::is_base_of_v<Component, T>
    void Field(const char* name, Ref<T>& value);
    template <class R>
    void Field(const char* name, std::shared_ptr<R>& value);
    template <class T>
    void Field(const char* name, std::vector<T>& values);

protected:
    // Called after a ranged field was read with a value outside its range.
    virtual void Refuse(const char* name, const std::string& what) {
        (void)name;
        (void)what;
    }

    virtual void BoolField(const char* name, bool& value) = 0;
    virtual void IntField(const char* name, int& value) = 0;
    virtual void FloatField(const char* name, float& value) = 0;
    virtual void StringField(const char* name, std::string& value) = 0;
    virtual void VectorField(const char* name, float* values, int count) = 0;
    virtual void ColorField(const char* name, glm::vec4& value) = 0;
    virtual void QuatField(const char* name, glm::quat& value) = 0;
    virtual void EnumField(const char* name, EnumSlot& slot) = 0;
    virtual void ObjectField(const char* name, Ref<GameObject>& value) = 0;
    virtual void ComponentField(const char* name, ComponentSlot& slot) = 0;
    virtual void ResourceField(const char* name, ResourceSlot& slot) = 0;
    virtual void CallField(const char* name, PersistentCall& value) = 0;
    virtual void ListField(const char* name, ListSlot& slot) = 0;
};

template <class E>
class TypedEnumSlot final : public EnumSlot {
public:
    explicit TypedEnumSlot(E& value) : _value(value) {}
    std::type_index Type() const override { return typeid(E); }
    int Get() const override { return static_cast<int>(_value); }
    void Set(int value) override { _value = static_cast<E>(value); }

private:
    E& _value;
};

template <class T>
class TypedComponentSlot final : public ComponentSlot {
public:
    explicit TypedComponentSlot(Ref<T>& value) : _value(value) {}
    std::type_index Type() const override { return typeid(T); }
    Component* Get() const override { return _value.Get(); }
    bool Accepts(const Component& component) const override { return dynamic_cast<const T*>(&component) != nullptr; }
    void Set(Component* component) override {
        _value = Ref<T>(component == nullptr ? nullptr : dynamic_cast<T*>(component));
    }
    void SetEmpty(std::shared_ptr<const ObjectState> origin) override { _value = Ref<T>::Empty(std::move(origin)); }
    std::shared_ptr<const ObjectState> EmptyOrigin() const override { return _value.EmptyOrigin(); }

private:
    Ref<T>& _value;
};

template <class R>
class TypedResourceSlot final : public ResourceSlot {
public:
    explicit TypedResourceSlot(std::shared_ptr<R>& value) : _value(value) {}
    std::type_index Type() const override { return typeid(R); }
    std::shared_ptr<void> Get() const override { return _value; }
    void Set(std::shared_ptr<void> resource) override { _value = std::static_pointer_cast<R>(resource); }

private:
    std::shared_ptr<R>& _value;
};

template <class T>
class VectorSlot final : public ListSlot {
public:
    explicit VectorSlot(std::vector<T>& values) : _values(values) {}
    std::size_t Size() const override { return _values.size(); }
    void Resize(std::size_t size) override { _values.resize(size); }
    void VisitElement(FieldVisitor& visitor, std::size_t index) override { visitor.Field("", _values[index]); }

private:
    std::vector<T>& _values;
};

template <class E>
requires std::is_enum_v<E>
void FieldVisitor::Field(const char* name, E& value) {
    TypedEnumSlot<E> slot(value);
    EnumField(name, slot);
}

template <class T>
requires std::is_base_of_v<Component, T>
void FieldVisitor::Field(const char* name, Ref<T>& value) {
    TypedComponentSlot<T> slot(value);
    ComponentField(name, slot);
}

template <class R>
void FieldVisitor::Field(const char* name, std::shared_ptr<R>& value) {
    TypedResourceSlot<R> slot(value);
    ResourceField(name, slot);
}

template <class T>
void FieldVisitor::Field(const char* name, std::vector<T>& values) {
    VectorSlot<T> slot(values);
    ListField(name, slot);
}

}  // namespace hl
