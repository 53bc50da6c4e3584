/*
 * Sets the declared fields of a component or object from a JSON object, by acting as the visitor
 * that a Fields() function calls. ReadDeclaredFields builds a JsonFieldReader for one JSON object,
 * lets `declare` call a field method per field, then refuses keys that nothing took. Each field
 * method starts with Take, which finds the value, marks its key as used and points _current at it;
 * error messages and the origins of empty references are built from that path. A key absent from
 * the JSON leaves its field as it was, except that an empty reference is given an origin. List
 * elements go through the same field methods.
 */
#include "engine/content/JsonFieldReader.h"

#include <algorithm>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/content/ComponentRegistry.h"
#include "engine/content/ContentError.h"
#include "engine/content/EnumRegistry.h"
#include "engine/content/MethodRegistry.h"
#include "engine/content/Resources.h"
#include "engine/scene/GameObject.h"

namespace hl {

namespace {

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// Fills the declared fields of one component or object from a JSON object.
class JsonFieldReader final : public FieldVisitor {
public:
    // The four arguments are kept by reference and must outlive the reader. _used has one flag per
    // member, so an index into it is also an index into _fields.Members().
    JsonFieldReader(const JsonReader& file, const ContentIds& ids, const JsonValue& fields, const FieldPath& path)
        : _file(file), _ids(ids), _fields(fields), _path(path), _used(fields.Members().size(), false) {}

    // After Fields(): every key of the file must be a declared field, or
    // one of `others` that the caller reads itself; of several, the first
    // in byte order is named.
    void CheckAllUsed(std::initializer_list<const char*> others = {}, const char* refusal = "unknown field") const {
        const std::span<const JsonMember> members = _fields.Members();
        const JsonMember* unknown = nullptr;
        for (std::size_t i = 0; i < members.size(); ++i) {
            const std::string_view key = members[i].key;
            const bool known =
                _used[i] || std::any_of(others.begin(), others.end(), [&](const char* other) { return key == other; });
            // Keeps the smallest key, so the message does not depend on the order of the keys:
            // with unknown `speeed` and then `hp`, `hp` is the one named.
            if (!known && (unknown == nullptr || key < unknown->key)) {
                unknown = &members[i];
            }
        }
        if (unknown != nullptr) {
            _file.Fail(FieldPath(_path, unknown->key), refusal);
        }
    }

protected:
    // The field name passed in is ignored, because _current already holds the full path of the
    // value read last, list index included.
    void Refuse(const char*, const std::string& what) override { Fail(what); }

    void BoolField(const char* name, bool& value) override {
        if (const JsonValue* data = Take(name)) {
            value = _file.ReadBool(*data, _current);
        }
    }
    void IntField(const char* name, int& value) override {
        if (const JsonValue* data = Take(name)) {
            value = _file.ReadInt(*data, _current);
        }
    }
    void FloatField(const char* name, float& value) override {
        if (const JsonValue* data = Take(name)) {
            value = _file.ReadFloat(*data, _current);
        }
    }
    void StringField(const char* name, std::string& value) override {
        if (const JsonValue* data = Take(name)) {
            value = _file.ReadString(*data, _current);
        }
    }
    void VectorField(const char* name, float* values, int count) override {
        if (const JsonValue* data = Take(name)) {
            _file.ReadNumbers(*data, _current, values, count);
        }
    }
    void ColorField(const char* name, glm::vec4& value) override {
        if (const JsonValue* data = Take(name)) {
            value = _file.ReadColor(*data, _current);
        }
    }
    void QuatField(const char* name, glm::quat& value) override {
        if (const JsonValue* data = Take(name)) {
            value = _file.ReadRotation(*data, _current);
        }
    }
    void EnumField(const char* name, EnumSlot& slot) override {
        const JsonValue* data = Take(name);
        if (data == nullptr) {
            return;
        }
        // Looked up only once the key is known to be present, so a field of an unregistered enum
        // type fails only when the JSON sets it.
        const EnumRegistry::EnumInfo* info = EnumRegistry::Find(slot.Type());
        if (info == nullptr) {
            Fail("enum type " + std::string(slot.Type().name()) + " is not registered");
        }
        if (!data->IsString()) {
            Fail("expected a value name of " + info->typeName);
        }
        const std::string_view text = data->GetText();
        // The name must match exactly, case included. The slot is set only on a match, and falling
        // out of the loop means there was none.
        for (const auto& [valueName, value] : info->values) {
            if (valueName == text) {
                slot.Set(value);
                return;
            }
        }
        Fail("unknown value " + Quoted(text) + " of " + info->typeName);
    }
    void ObjectField(const char* name, Ref<GameObject>& value) override {
        const JsonValue* data = Take(name);
        if (data == nullptr || data->IsNull()) {
            // An explicit null clears the reference even if it was already set. An absent key
            // keeps a reference that is set, and only an empty one is replaced, by an empty
            // reference that records where it was left unset.
            if (data != nullptr || value.Get() == nullptr) {
                value = Ref<GameObject>::Empty(Origin(data));
            }
            return;
        }
        // FindReference does not return null, so a null here means that the id belongs to a
        // component. Unlike ComponentField, no attempt is made to go from one to the other.
        auto* object = dynamic_cast<GameObject*>(FindReference(*data));
        if (object == nullptr) {
            Fail(Quoted(data->GetText()) + " is not an object");
        }
        value = Ref<GameObject>(object);
    }
    void ComponentField(const char* name, ComponentSlot& slot) override {
        const JsonValue* data = Take(name);
        if (data == nullptr || data->IsNull()) {
            // Same cases as in ObjectField: null clears, while an absent key only adds an origin
            // to a slot that is already empty.
            if (data != nullptr || slot.Get() == nullptr) {
                slot.SetEmpty(Origin(data));
            }
            return;
        }
        // The slot decides by its own type which component fits, so the JSON may name either the
        // component or the object that carries it.
        slot.Set(ResolveComponent(
            *data, [&slot](const Component& c) { return slot.Accepts(c); }, ComponentRegistry::NameOf(slot.Type())));
    }
    void ResourceField(const char* name, ResourceSlot& slot) override {
        const JsonValue* data = Take(name);
        if (data == nullptr) {
            return;
        }
        if (data->IsNull()) {
            slot.Set(nullptr);
            return;
        }
        if (!data->IsString()) {
            Fail("expected a resource path");
        }
        // A failure inside the resource is thrown again with this field's path in front, so the
        // message shows both what failed to load and which field asked for it.
        try {
            slot.Set(Resources::LoadAny(slot.Type(), std::string(data->GetText())));
        } catch (const ContentError& error) {
            Fail(error.what());
        }
    }
    void CallField(const char* name, PersistentCall& value) override {
        const JsonValue* data = Take(name);
        if (data == nullptr) {
            return;
        }
        if (!data->IsObject()) {
            Fail("expected a call { \"target\": id, \"method\": \"Type.Method\" }");
        }
        // Copied because _current is moved to the target below, and that new path points at its
        // parent. The copy must live until _current is put back.
        const FieldPath base = _current;
        _file.CheckKeys(*data, base, {"target", "method"}, "unknown key");
        const JsonValue* methodData = data->Find("method");
        if (methodData == nullptr || !methodData->IsString()) {
            _file.Fail(FieldPath(base, "method"), "expected a method name \"Type.Method\"");
        }
        const std::string method(methodData->GetText());
        // The method is resolved before the target, since its `accepts` decides which component is
        // meant when the target id names a whole object.
        const MethodRegistry::Method* registered = MethodRegistry::Find(method);
        if (registered == nullptr) {
            _file.Fail(FieldPath(base, "method"), "unknown method " + Quoted(method));
        }
        const JsonValue* targetData = data->Find("target");
        if (targetData == nullptr) {
            _file.Fail(FieldPath(base, "target"), "missing");
        }
        // ResolveComponent reports through _current, so it is moved to "target" for that call.
        // `value` is written only after both parts are resolved; a failure leaves it untouched.
        _current = FieldPath(base, "target");
        Component* target = ResolveComponent(*targetData, registered->accepts, method);
        value.target = Ref<Component>(target);
        value.method = method;
        _current = base;
    }
    void ListField(const char* name, ListSlot& slot) override {
        const JsonValue* data = Take(name);
        if (data == nullptr) {
            return;
        }
        if (!data->IsArray()) {
            Fail("expected a list");
        }
        // The paths of the elements point at this local, which keeps the path of the list while
        // _current moves from element to element.
        const FieldPath list = _current;
        slot.Resize(data->Size());
        for (std::size_t i = 0; i < data->Size(); ++i) {
            // Set again for every element, because an element that is itself a list overwrites all
            // three. VisitElement then calls a field method, whose Take picks up _element instead
            // of searching for a key.
            _element = &(*data)[i];
            _elementList = &list;
            _elementIndex = i;
            slot.VisitElement(*this, i);
        }
        // Ends element mode, so that the next field is looked up by key even if the last element
        // was not taken. _current must go back to the list's own path, as an element path would
        // point at a local that is about to go.
        _element = nullptr;
        _current = list;
    }

private:
    // The value of a field (or of the current list element); nullptr when
    // the file does not set it. A key written twice gives its last value.
    const JsonValue* Take(const char* name) {
        // An element is handed out once and `name` is ignored. Clearing _element first lets a
        // nested list set its own; the path becomes list[index], such as `waypoints[2]`.
        if (_element != nullptr) {
            const JsonValue* element = _element;
            _element = nullptr;
            _current = FieldPath(*_elementList, _elementIndex);
            return element;
        }
        // Set before the search, so that an absent key also has a path for Origin to report. The
        // path refers to `name` without copying it.
        _current = FieldPath(_path, name);
        const std::string_view key(name);
        const std::span<const JsonMember> members = _fields.Members();
        const JsonValue* found = nullptr;
        for (std::size_t i = 0; i < members.size(); ++i) {
            if (members[i].key == key) {
                // Marks every copy of a repeated key and does not stop at the first; otherwise
                // CheckAllUsed would refuse the remaining copies as unknown.
                _used[i] = true;
                found = &members[i].value;
            }
        }
        return found;
    }

    [[noreturn]] void Fail(const std::string& what) const { _file.Fail(_current, what); }

    // Where an empty reference field was read: set to null, or not set at all.
    std::shared_ptr<const ObjectState> Origin(const JsonValue* data) const {
        // The text is built right away because _current changes with the next field. An absent key
        // gives, for example, "Prefabs/X.json: objects[3].door (not set)"; an explicit null gives
        // the same without the ending.
        return EmptyReferenceOrigin(_file.Label() + ": " + _current.Text() + (data == nullptr ? " (not set)" : ""));
    }

    Object* FindReference(const JsonValue& data) const {
        if (!data.IsString()) {
            Fail("expected the id of an object or component, or null");
        }
        // Looked up at once, not deferred, so the map must already hold every id that the fields
        // may name, including those of objects further on in the content. An id mapped to null
        // counts as missing.
        const auto found = _ids.find(std::string(data.GetText()));
        Object* target = found != _ids.end() ? found->second : nullptr;
        if (target == nullptr) {
            Fail("no object or component with id " + Quoted(data.GetText()));
        }
        return target;
    }

    template <class Accepts>
    Component* ResolveComponent(const JsonValue& data, const Accepts& accepts, const std::string& wanted) const {
        Object* target = FindReference(data);
        // A component id means exactly that component: if it is not accepted, its siblings are not
        // tried. An object id takes the first accepted component in the object's order.
        if (auto* component = dynamic_cast<Component*>(target)) {
            if (!accepts(*component)) {
                Fail(Quoted(data.GetText()) + " is a " + component->GetTypeName() + ", not for " + wanted);
            }
            return component;
        }
        // This cast is unchecked and relies on ContentIds holding nothing but components and game
        // objects.
        auto* object = static_cast<GameObject*>(target);
        for (const auto& component : object->GetAllComponents()) {
            if (accepts(*component)) {
                return component.get();
            }
        }
        Fail("object " + Quoted(data.GetText()) + " has no component for " + wanted);
    }

    const JsonReader& _file;
    const ContentIds& _ids;
    const JsonValue& _fields;
    const FieldPath& _path;
    std::vector<bool> _used;  // by member of _fields
    // Path of the value being read; Fail and Origin use it, so it has to be right before either is
    // called.
    FieldPath _current;
    // The list element to read next, and where it is.
    const JsonValue* _element = nullptr;
    const FieldPath* _elementList = nullptr;
    std::size_t _elementIndex = 0;
};

}  // namespace

void ReadDeclaredFields(const JsonReader& file, const ContentIds& ids, const JsonValue& fields, const FieldPath& path,
                        const std::function<void(FieldVisitor&)>& declare, std::initializer_list<const char*> others,
                        const char* refusal) {
    JsonFieldReader reader(file, ids, fields, path);
    // The check has to come after `declare`, since the visits are what mark keys as used.
    declare(reader);
    reader.CheckAllUsed(others, refusal);
}

}  // namespace hl
