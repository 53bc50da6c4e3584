#include "engine/content/ContentLoader.h"

#include <vector>

#include <nlohmann/json.hpp>

#include "engine/content/ComponentRegistry.h"
#include "engine/content/ContentError.h"
#include "engine/content/FieldVisitor.h"
#include "engine/content/Instantiate.h"
#include "engine/content/JsonFieldReader.h"
#include "engine/content/JsonReader.h"
#include "engine/content/ParseJson.h"
#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/core/MathUtil.h"

namespace hl {

namespace {

using nlohmann::json;

// The deepest a hierarchy of objects in one file may go.
constexpr int kMaxObjectDepth = 64;

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// One file being read: its objects, its ids, and the fields to fill once
// every object exists.
class FileReader : public JsonReader {
public:
    FileReader(const std::string& label, Template& content) : JsonReader(label), _content(content) {}

    void ReadRoot(const json& document, bool singleRoot);

private:
    struct PendingFields {
        Component* component;
        const json* fields;
        std::string path;
    };

    // `depth` counts from 1 for a root object.
    GameObject& ReadObject(const json& data, const std::string& path, Transform* parent, int depth);
    void ReadComponent(GameObject& object, const json& data, const std::string& path);
    void AddId(const json& data, const std::string& path, Object& target);

    Template& _content;
    ContentIds _ids;
    std::vector<PendingFields> _pending;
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
        _content.AddRoot(ReadObject(objects[i], "objects[" + std::to_string(i) + "]", nullptr, 1));
    }
    for (const PendingFields& pending : _pending) {
        ReadDeclaredFields(*this, _ids, *pending.fields, pending.path,
                           [&pending](FieldVisitor& fields) { pending.component->Fields(fields); });
    }
}

void FileReader::AddId(const json& data, const std::string& path, Object& target) {
    const std::string id = ReadString(data, path);
    if (!_ids.emplace(id, &target).second) {
        Fail(path, "duplicate id " + Quoted(id));
    }
}

GameObject& FileReader::ReadObject(const json& data, const std::string& path, Transform* parent, const int depth) {
    if (!data.is_object()) {
        Fail(path, "expected an object");
    }
    if (depth > kMaxObjectDepth) {
        Fail(path, "objects nested deeper than " + std::to_string(kMaxObjectDepth));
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
            ReadObject(children[i], path + ".children[" + std::to_string(i) + "]", &object.GetTransform(), depth + 1);
        }
    }
    // Last, as the active flag of an object goes after its children.
    ReadDeclaredFields(
        *this, _ids, data, path, [&object](FieldVisitor& fields) { object.Fields(fields); },
        {"id", "template", "components", "children"}, "unknown key");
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
