#include "engine/content/ContentLoader.h"

#include <algorithm>
#include <initializer_list>
#include <set>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/content/ComponentRegistry.h"
#include "engine/content/ContentError.h"
#include "engine/content/EnumRegistry.h"
#include "engine/content/FieldVisitor.h"
#include "engine/content/JsonReader.h"
#include "engine/content/MethodRegistry.h"
#include "engine/content/ParseJson.h"
#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/scene/Instantiate.h"

namespace hl {

namespace {

using nlohmann::json;


std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// One file being read: its objects, its ids, and the fields to fill once
// every object exists.
class FileReader : public JsonReader {
public:
    FileReader(const std::string& label, Template& content) : JsonReader(label), _content(content) {}

    void ReadRoot(const json& document, bool singleRoot);
    Object* FindId(const std::string& id) const {
        const auto found = _ids.find(id);
        return found != _ids.end() ? found->second : nullptr;
    }

private:
    struct PendingFields {
        Component* component;
        const json* fields;
        std::string path;
    };

    GameObject& ReadObject(const json& data, const std::string& path, Transform* parent);
    void ReadComponent(GameObject& object, const json& data, const std::string& path);
    void AddId(const json& data, const std::string& path, Object& target);

    Template& _content;
    std::unordered_map<std::string, Object*> _ids;
    std::vector<PendingFields> _pending;
};

// Fills the fields of one component from its "fields" object.
class JsonFieldReader final : public FieldVisitor {
public:
    JsonFieldReader(const FileReader& file, const json& fields, const std::string& path)
        : _file(file), _fields(fields), _path(path) {}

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
        slot.Set(ResolveComponent(*data, [&slot](const Component& c) { return slot.Accepts(c); },
                                  ComponentRegistry::NameOf(slot.Type())));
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
        Object* target = _file.FindId(data.get<std::string>());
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

    const FileReader& _file;
    const json& _fields;
    std::string _path;
    std::set<std::string> _used;
    std::string _current;
    const json* _element = nullptr;
    std::string _elementPath;
};

void FileReader::ReadRoot(const json& document, bool singleRoot) {
    if (!document.is_object()) {
        throw ContentError(Label() + ": expected an object with \"objects\"");
    }
    CheckKeys(document, "", {"objects"}, "unknown key");
    if (!document.contains("objects") || !document["objects"].is_array()) {
        Fail("objects", "expected a list of objects");
    }
    const json& objects = document["objects"];
    if (singleRoot && objects.size() != 1) {
        Fail("objects", "a template holds exactly one root object, not " + std::to_string(objects.size()));
    }
    for (std::size_t i = 0; i < objects.size(); ++i) {
        _content.AddRoot(ReadObject(objects[i], "objects[" + std::to_string(i) + "]", nullptr));
    }
    for (const PendingFields& pending : _pending) {
        JsonFieldReader reader(*this, *pending.fields, pending.path);
        pending.component->Fields(reader);
        reader.CheckAllUsed();
    }
}

void FileReader::AddId(const json& data, const std::string& path, Object& target) {
    const std::string id = ReadString(data, path);
    if (!_ids.emplace(id, &target).second) {
        Fail(path, "duplicate id " + Quoted(id));
    }
}

GameObject& FileReader::ReadObject(const json& data, const std::string& path, Transform* parent) {
    if (!data.is_object()) {
        Fail(path, "expected an object");
    }
    GameObject* made = nullptr;
    if (data.contains("template")) {
        // An instance of another template, whose fields this entry may override.
        if (data.contains("components")) {
            Fail(path + ".components", "a template instance takes no components of its own");
        }
        const std::string templatePath = ReadString(data["template"], path + ".template");
        std::shared_ptr<Template> source;
        try {
            source = Resources::LoadTemplate(templatePath);
        } catch (const ContentError& error) {
            Fail(path + ".template", error.what());
        }
        InstantiateOptions options;
        options.parent = parent;
        made = CopyHierarchy(_content.GetStorage(), source->GetRoot(), options).Get();
    } else {
        made = _content.GetStorage().CreateObject("GameObject", parent).Get();
    }
    GameObject& object = *made;
    if (data.contains("id")) {
        AddId(data["id"], path + ".id", object);
    }
    if (data.contains("components")) {
        const json& components = data["components"];
        if (!components.is_array()) {
            Fail(path + ".components", "expected a list of components");
        }
        for (std::size_t i = 0; i < components.size(); ++i) {
            ReadComponent(object, components[i], path + ".components[" + std::to_string(i) + "]");
        }
    }
    if (data.contains("children")) {
        const json& children = data["children"];
        if (!children.is_array()) {
            Fail(path + ".children", "expected a list of objects");
        }
        for (std::size_t i = 0; i < children.size(); ++i) {
            ReadObject(children[i], path + ".children[" + std::to_string(i) + "]", &object.GetTransform());
        }
    }
    // Last, as the active flag of an object goes after its children.
    JsonFieldReader fields(*this, data, path);
    object.Fields(fields);
    fields.CheckAllUsed({"id", "template", "components", "children"}, "unknown key");
    return object;
}

void FileReader::ReadComponent(GameObject& object, const json& data, const std::string& path) {
    if (!data.is_object()) {
        Fail(path, "expected a component");
    }
    CheckKeys(data, path, {"type", "id", "enabled", "fields"}, "unknown key");
    if (!data.contains("type")) {
        Fail(path + ".type", "missing");
    }
    const std::string type = ReadString(data["type"], path + ".type");
    std::shared_ptr<Component> component = ComponentRegistry::Create(type);
    if (!component) {
        Fail(path + ".type", "unknown component type " + Quoted(type));
    }
    Component& added = *component;
    object.AttachComponent(std::move(component));
    if (data.contains("id")) {
        AddId(data["id"], path + ".id", added);
    }
    if (data.contains("enabled")) {
        added.SetEnabled(ReadBool(data["enabled"], path + ".enabled"));
    }
    if (data.contains("fields")) {
        if (!data["fields"].is_object()) {
            Fail(path + ".fields", "expected an object of fields");
        }
        _pending.push_back({&added, &data["fields"], path});
    }
}

}  // namespace

std::shared_ptr<Template> ReadTemplate(const std::string& label, const std::string& text, bool singleRoot) {
    const json document = ParseContentJson(label, text);
    auto content = std::make_shared<Template>(label);
    FileReader reader(label, *content);
    reader.ReadRoot(document, singleRoot);
    return content;
}

std::shared_ptr<Template> LoadSceneContent(const std::string& name) {
    const std::string path = "Scenes/" + name;
    return ReadTemplate(path + ".json", Resources::ReadText(path, ".json"), false);
}

}  // namespace hl
