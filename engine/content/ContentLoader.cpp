#include "engine/content/ContentLoader.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/content/ComponentRegistry.h"
#include "engine/content/ContentError.h"
#include "engine/content/ParseJson.h"
#include "engine/content/EnumRegistry.h"
#include "engine/content/FieldVisitor.h"
#include "engine/content/MethodRegistry.h"
#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/content/Instantiate.h"
#include "engine/core/MathUtil.h"

namespace hl {

namespace {

using nlohmann::json;

const std::set<std::string> kObjectKeys = {"name", "id", "tag", "layer", "active", "position",
                                           "rotation", "scale", "components", "children", "template"};
const std::set<std::string> kComponentKeys = {"type", "id", "enabled", "fields"};

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// One file being read: its objects, its ids, and the fields to fill once
// every object exists.
class FileReader {
public:
    FileReader(const std::string& label, Template& content) : _label(label), _content(content) {}

    [[noreturn]] void Fail(const std::string& path, const std::string& what) const {
        throw ContentError(_label + ": " + path + ": " + what);
    }
    const std::string& Label() const { return _label; }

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
    std::string ReadString(const json& data, const std::string& path) const;
    bool ReadBool(const json& data, const std::string& path) const;
    glm::vec3 ReadVec3(const json& data, const std::string& path) const;

    std::string _label;
    Template& _content;
    std::unordered_map<std::string, Object*> _ids;
    std::vector<PendingFields> _pending;
};

// Fills the fields of one component from its "fields" object.
class JsonFieldReader final : public FieldVisitor {
public:
    JsonFieldReader(const FileReader& file, const json& fields, const std::string& path)
        : _file(file), _fields(fields), _path(path) {}

    // After Fields(): every key of the file must be a declared field.
    void CheckAllUsed() const {
        for (const auto& item : _fields.items()) {
            if (_used.count(item.key()) == 0) {
                _file.Fail(_path + "." + item.key(), "unknown field");
            }
        }
    }

protected:
    void Refuse(const char*, const std::string& what) override { Fail(what); }

    void BoolField(const char* name, bool& value) override {
        if (const json* data = Take(name)) {
            if (!data->is_boolean()) {
                Fail("expected true or false");
            }
            value = data->get<bool>();
        }
    }
    void IntField(const char* name, int& value) override {
        if (const json* data = Take(name)) {
            if (!data->is_number_integer()) {
                Fail("expected an integer");
            }
            const bool inRange = data->is_number_unsigned()
                                     ? data->get<unsigned long long>() <= static_cast<unsigned long long>(std::numeric_limits<int>::max())
                                     : data->get<long long>() >= std::numeric_limits<int>::min() &&
                                           data->get<long long>() <= std::numeric_limits<int>::max();
            if (!inRange) {
                Fail("integer out of range");
            }
            const long long number = data->get<long long>();
            value = static_cast<int>(number);
        }
    }
    void FloatField(const char* name, float& value) override {
        if (const json* data = Take(name)) {
            if (!data->is_number()) {
                Fail("expected a number");
            }
            value = data->get<float>();
        }
    }
    void StringField(const char* name, std::string& value) override {
        if (const json* data = Take(name)) {
            if (!data->is_string()) {
                Fail("expected a string");
            }
            value = data->get<std::string>();
        }
    }
    void VectorField(const char* name, float* values, int count) override {
        if (const json* data = Take(name)) {
            ReadNumbers(*data, values, count);
        }
    }
    void ColorField(const char* name, glm::vec4& value) override {
        if (const json* data = Take(name)) {
            value = ReadColor(*data);
        }
    }
    void QuatField(const char* name, glm::quat& value) override {
        if (const json* data = Take(name)) {
            value = ReadRotation(*data);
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
        for (const auto& item : data->items()) {
            if (item.key() != "target" && item.key() != "method") {
                _file.Fail(base + "." + item.key(), "unknown key");
            }
        }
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

    void ReadNumbers(const json& data, float* values, int count) const {
        if (!data.is_array() || data.size() != static_cast<std::size_t>(count)) {
            Fail("expected a list of " + std::to_string(count) + " numbers");
        }
        for (int i = 0; i < count; ++i) {
            if (!data[static_cast<std::size_t>(i)].is_number()) {
                Fail("expected a list of " + std::to_string(count) + " numbers");
            }
            values[i] = data[static_cast<std::size_t>(i)].get<float>();
        }
    }

    glm::vec4 ReadColor(const json& data) const {
        if (data.is_string()) {
            const std::string text = data.get<std::string>();
            const bool hex = (text.size() == 7 || text.size() == 9) && text[0] == '#' &&
                             std::all_of(text.begin() + 1, text.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
            if (!hex) {
                Fail("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
            }
            glm::vec4 color(1.0f);
            for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
                color[static_cast<int>(i)] = static_cast<float>(std::stoi(text.substr(1 + i * 2, 2), nullptr, 16)) / 255.0f;
            }
            return color;
        }
        if (!data.is_array() || (data.size() != 3 && data.size() != 4)) {
            Fail("expected a colour [r, g, b] or [r, g, b, a] from 0 to 1, or \"#RRGGBB\"");
        }
        glm::vec4 color(1.0f);
        for (std::size_t i = 0; i < data.size(); ++i) {
            if (!data[i].is_number()) {
                Fail("expected a colour [r, g, b] or [r, g, b, a] from 0 to 1, or \"#RRGGBB\"");
            }
            const float component = data[i].get<float>();
            if (component < 0.0f || component > 1.0f) {
                Fail("colour components go from 0 to 1 (write \"#RRGGBB\" for 0-255 values)");
            }
            color[static_cast<int>(i)] = component;
        }
        return color;
    }

    glm::quat ReadRotation(const json& data) const {
        if (data.is_array() && data.size() == 3) {
            glm::vec3 euler;
            ReadNumbers(data, &euler.x, 3);
            return EulerToQuat(euler);
        }
        if (data.is_array() && data.size() == 4) {
            float xyzw[4];
            ReadNumbers(data, xyzw, 4);
            const glm::quat q(xyzw[3], xyzw[0], xyzw[1], xyzw[2]);
            if (glm::length(q) < 1e-6f) {
                Fail("a quaternion cannot be zero");
            }
            return glm::normalize(q);
        }
        Fail("expected Euler angles [x, y, z] in degrees or a quaternion [x, y, z, w]");
    }

    friend class FileReader;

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
        throw ContentError(_label + ": expected an object with \"objects\"");
    }
    for (const auto& item : document.items()) {
        if (item.key() != "objects") {
            Fail(item.key(), "unknown key");
        }
    }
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

std::string FileReader::ReadString(const json& data, const std::string& path) const {
    if (!data.is_string()) {
        Fail(path, "expected a string");
    }
    return data.get<std::string>();
}

bool FileReader::ReadBool(const json& data, const std::string& path) const {
    if (!data.is_boolean()) {
        Fail(path, "expected true or false");
    }
    return data.get<bool>();
}

glm::vec3 FileReader::ReadVec3(const json& data, const std::string& path) const {
    if (!data.is_array() || data.size() != 3 || !std::all_of(data.begin(), data.end(), [](const json& v) { return v.is_number(); })) {
        Fail(path, "expected a list of 3 numbers");
    }
    return glm::vec3(data[0].get<float>(), data[1].get<float>(), data[2].get<float>());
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
    for (const auto& item : data.items()) {
        if (kObjectKeys.count(item.key()) == 0) {
            Fail(path + "." + item.key(), "unknown key");
        }
    }
    GameObject* made = nullptr;
    if (data.contains("template")) {
        // An instance of another template, whose pose and name this entry may override.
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
        if (data.contains("name")) {
            made->SetName(ReadString(data["name"], path + ".name"));
        }
    } else {
        const std::string name = data.contains("name") ? ReadString(data["name"], path + ".name") : "GameObject";
        made = _content.GetStorage().CreateObject(name, parent).Get();
    }
    GameObject& object = *made;
    if (data.contains("id")) {
        AddId(data["id"], path + ".id", object);
    }
    if (data.contains("tag")) {
        object.SetTag(ReadString(data["tag"], path + ".tag"));
    }
    if (data.contains("layer")) {
        if (!data["layer"].is_number_integer()) {
            Fail(path + ".layer", "expected an integer");
        }
        object.SetLayer(data["layer"].get<int>());
    }
    Transform& transform = object.GetTransform();
    if (data.contains("position")) {
        transform.SetLocalPosition(ReadVec3(data["position"], path + ".position"));
    }
    if (data.contains("rotation")) {
        const json rotation = {{"rotation", data["rotation"]}};
        JsonFieldReader reader(*this, rotation, path);
        glm::quat value;
        reader.Field("rotation", value);
        transform.SetLocalRotation(value);
    }
    if (data.contains("scale")) {
        transform.SetLocalScale(ReadVec3(data["scale"], path + ".scale"));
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
            ReadObject(children[i], path + ".children[" + std::to_string(i) + "]", &transform);
        }
    }
    if (data.contains("active")) {
        object.SetActive(ReadBool(data["active"], path + ".active"));
    }
    return object;
}

void FileReader::ReadComponent(GameObject& object, const json& data, const std::string& path) {
    if (!data.is_object()) {
        Fail(path, "expected a component");
    }
    for (const auto& item : data.items()) {
        if (kComponentKeys.count(item.key()) == 0) {
            Fail(path + "." + item.key(), "unknown key");
        }
    }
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
