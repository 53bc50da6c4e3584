#include "engine/content/JsonFieldReader.h"

#include <algorithm>
#include <memory>
#include <set>

#include "engine/content/ComponentRegistry.h"
#include "engine/content/ContentError.h"
#include "engine/content/EnumRegistry.h"
#include "engine/content/MethodRegistry.h"
#include "engine/content/Resources.h"
#include "engine/scene/GameObject.h"

namespace hl {

namespace {

using nlohmann::json;

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// Fills the declared fields of one component or object from a JSON object.
class JsonFieldReader final : public FieldVisitor {
public:
    JsonFieldReader(const JsonReader& file, const ContentIds& ids, const json& fields, const std::string& path)
        : _file(file), _ids(ids), _fields(fields), _path(path) {}

    // After Fields(): every key of the file must be a declared field, or
    // one of `others` that the caller reads itself.
    void CheckAllUsed(std::initializer_list<const char*> others = {}, const char* refusal = "unknown field") const {
        for (const auto& item : _fields.items()) {
            if (_used.count(item.key()) == 0 && std::find(others.begin(), others.end(), item.key()) == others.end()) {
                _file.Fail(_path + "." + item.key(), refusal);
            }
        }
    }

protected:
    void Refuse(const char*, const std::string& what) override { Fail(what); }

    void BoolField(const char* name, bool& value) override {
        if (const json* data = Take(name)) {
            value = _file.ReadBool(*data, _current);
        }
    }
    void IntField(const char* name, int& value) override {
        if (const json* data = Take(name)) {
            value = _file.ReadInt(*data, _current);
        }
    }
    void FloatField(const char* name, float& value) override {
        if (const json* data = Take(name)) {
            value = _file.ReadFloat(*data, _current);
        }
    }
    void StringField(const char* name, std::string& value) override {
        if (const json* data = Take(name)) {
            value = _file.ReadString(*data, _current);
        }
    }
    void VectorField(const char* name, float* values, int count) override {
        if (const json* data = Take(name)) {
            _file.ReadNumbers(*data, _current, values, count);
        }
    }
    void ColorField(const char* name, glm::vec4& value) override {
        if (const json* data = Take(name)) {
            value = _file.ReadColor(*data, _current);
        }
    }
    void QuatField(const char* name, glm::quat& value) override {
        if (const json* data = Take(name)) {
            value = _file.ReadRotation(*data, _current);
        }
    }
    void EnumField(const char* name, EnumSlot& slot) override {
        const json* data = Take(name);
        if (data == nullptr) {
            return;
        }
        const EnumRegistry::EnumInfo* info = EnumRegistry::Find(slot.Type());
        if (info == nullptr) {
            Fail("enum type " + std::string(slot.Type().name()) + " is not registered");
        }
        if (!data->is_string()) {
            Fail("expected a value name of " + info->typeName);
        }
        const std::string text = data->get<std::string>();
        for (const auto& [valueName, value] : info->values) {
            if (valueName == text) {
                slot.Set(value);
                return;
            }
        }
        Fail("unknown value " + Quoted(text) + " of " + info->typeName);
    }
    void ObjectField(const char* name, Ref<GameObject>& value) override {
        const json* data = Take(name);
        if (data == nullptr || data->is_null()) {
            if (data != nullptr || value.Get() == nullptr) {
                value = Ref<GameObject>::Empty(Origin(data));
            }
            return;
        }
        auto* object = dynamic_cast<GameObject*>(FindReference(*data));
        if (object == nullptr) {
            Fail(Quoted(data->get<std::string>()) + " is not an object");
        }
        value = Ref<GameObject>(object);
    }
    void ComponentField(const char* name, ComponentSlot& slot) override {
        const json* data = Take(name);
        if (data == nullptr || data->is_null()) {
            if (data != nullptr || slot.Get() == nullptr) {
                slot.SetEmpty(Origin(data));
            }
            return;
        }
        slot.Set(ResolveComponent(
            *data, [&slot](const Component& c) { return slot.Accepts(c); }, ComponentRegistry::NameOf(slot.Type())));
    }
    void ResourceField(const char* name, ResourceSlot& slot) override {
        const json* data = Take(name);
        if (data == nullptr) {
            return;
        }
        if (data->is_null()) {
            slot.Set(nullptr);
            return;
        }
        if (!data->is_string()) {
            Fail("expected a resource path");
        }
        try {
            slot.Set(Resources::LoadAny(slot.Type(), data->get<std::string>()));
        } catch (const ContentError& error) {
            Fail(error.what());
        }
    }
    void CallField(const char* name, PersistentCall& value) override {
        const json* data = Take(name);
        if (data == nullptr) {
            return;
        }
        if (!data->is_object()) {
            Fail("expected a call { \"target\": id, \"method\": \"Type.Method\" }");
        }
        const std::string base = _current;
        _file.CheckKeys(*data, base, {"target", "method"}, "unknown key");
        if (!data->contains("method") || !(*data)["method"].is_string()) {
            _file.Fail(base + ".method", "expected a method name \"Type.Method\"");
        }
        const std::string method = (*data)["method"].get<std::string>();
        const MethodRegistry::Method* registered = MethodRegistry::Find(method);
        if (registered == nullptr) {
            _file.Fail(base + ".method", "unknown method " + Quoted(method));
        }
        if (!data->contains("target")) {
            _file.Fail(base + ".target", "missing");
        }
        _current = base + ".target";
        Component* target = ResolveComponent((*data)["target"], registered->accepts, method);
        value.target = Ref<Component>(target);
        value.method = method;
    }
    void ListField(const char* name, ListSlot& slot) override {
        const json* data = Take(name);
        if (data == nullptr) {
            return;
        }
        if (!data->is_array()) {
            Fail("expected a list");
        }
        const std::string base = _current;
        slot.Resize(data->size());
        for (std::size_t i = 0; i < data->size(); ++i) {
            _element = &(*data)[i];
            _elementPath = base + "[" + std::to_string(i) + "]";
            slot.VisitElement(*this, i);
        }
        _element = nullptr;
    }

private:
    // The value of a field (or of the current list element); nullptr when
    // the file does not set it.
    const json* Take(const char* name) {
        if (_element != nullptr) {
            const json* element = _element;
            _element = nullptr;
            _current = _elementPath;
            return element;
        }
        _used.insert(name);
        _current = _path + "." + name;
        const auto found = _fields.find(name);
        return found != _fields.end() ? &*found : nullptr;
    }

    [[noreturn]] void Fail(const std::string& what) const { _file.Fail(_current, what); }

    // Where an empty reference field was read: set to null, or not set at all.
    std::shared_ptr<const ObjectState> Origin(const json* data) const {
        return EmptyReferenceOrigin(_file.Label() + ": " + _current + (data == nullptr ? " (not set)" : ""));
    }

    Object* FindReference(const json& data) const {
        if (!data.is_string()) {
            Fail("expected the id of an object or component, or null");
        }
        const auto found = _ids.find(data.get<std::string>());
        Object* target = found != _ids.end() ? found->second : nullptr;
        if (target == nullptr) {
            Fail("no object or component with id " + Quoted(data.get<std::string>()));
        }
        return target;
    }

    template <class Accepts>
    Component* ResolveComponent(const json& data, const Accepts& accepts, const std::string& wanted) const {
        Object* target = FindReference(data);
        if (auto* component = dynamic_cast<Component*>(target)) {
            if (!accepts(*component)) {
                Fail(Quoted(data.get<std::string>()) + " is a " + component->GetTypeName() + ", not for " + wanted);
            }
            return component;
        }
        auto* object = static_cast<GameObject*>(target);
        for (const auto& component : object->GetAllComponents()) {
            if (accepts(*component)) {
                return component.get();
            }
        }
        Fail("object " + Quoted(data.get<std::string>()) + " has no component for " + wanted);
    }

    const JsonReader& _file;
    const ContentIds& _ids;
    const json& _fields;
    std::string _path;
    std::set<std::string> _used;
    std::string _current;
    const json* _element = nullptr;
    std::string _elementPath;
};

}  // namespace

void ReadDeclaredFields(const JsonReader& file, const ContentIds& ids, const json& fields, const std::string& path,
                        const std::function<void(FieldVisitor&)>& declare, std::initializer_list<const char*> others,
                        const char* refusal) {
    JsonFieldReader reader(file, ids, fields, path);
    declare(reader);
    reader.CheckAllUsed(others, refusal);
}

}  // namespace hl
