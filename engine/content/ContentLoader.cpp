/*
 * Turns the JSON of a scene or template file into a Template in two passes. The first walks the
 * objects depth first, makes or copies each one, attaches its components and records ids. The
 * second fills the component fields, when every id of the file is known, so a reference may point
 * forward. Until then the reader holds pointers into the JSON document and into its own kept
 * paths.
 */
#include "engine/content/ContentLoader.h"

#include <deque>
#include <vector>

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

// The deepest a hierarchy of objects in one file may go.
constexpr int kMaxObjectDepth = 64;

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// One file being read: its objects, its ids, and the fields to fill once
// every object exists.
class FileReader : public JsonReader {
public:
    FileReader(const std::string& label, Template& content) : JsonReader(label), _content(content) {}

    void ReadRoot(const JsonValue& document, bool singleRoot);

private:
    // Owns nothing: the component belongs to its object, `fields` lies in the document that
    // ReadTemplate holds, and `path` is an element of _places.
    struct PendingFields {
        Component* component;
        const JsonValue* fields;
        const FieldPath* path;
    };

    // `depth` counts from 1 for a root object. `path` is kept (see Keep).
    GameObject& ReadObject(const JsonValue& data, const FieldPath& path, Transform* parent, int depth);
    // `path` must come from Keep: its address is stored until ReadRoot has filled the fields.
    void ReadComponent(GameObject& object, const JsonValue& data, const FieldPath& path);
    void AddId(const JsonValue& data, const FieldPath& path, Object& target);

    // A place of an object or a component, kept for the fields read once
    // every object exists.
    const FieldPath& Keep(const FieldPath& place) {
        _places.push_back(place);
        return _places.back();
    }

    Template& _content;
    // Objects and components share this one set of ids. Ids inside an instanced template are not
    // added, so this file cannot refer to them.
    ContentIds _ids;
    std::vector<PendingFields> _pending;
    std::deque<FieldPath> _places;  // a deque: what it keeps never moves
};

void FileReader::ReadRoot(const JsonValue& document, bool singleRoot) {
    if (!document.IsObject()) {
        throw ContentError(Label() + ": expected an object with \"objects\"");
    }
    CheckKeys(document, FieldPath(), {"objects"}, "unknown key");
    const JsonValue* objects = document.Find("objects");
    if (objects == nullptr || !objects->IsArray()) {
        Fail("objects", "expected a list of objects");
    }
    // An empty list fails here as much as one of two objects. Without singleRoot any number of
    // roots is accepted, none included.
    if (singleRoot && objects->Size() != 1) {
        Fail("objects", "a template holds exactly one root object, not " + std::to_string(objects->Size()));
    }
    const FieldPath& list = Keep(FieldPath("objects"));
    for (std::size_t i = 0; i < objects->Size(); ++i) {
        _content.AddRoot(ReadObject((*objects)[i], Keep(FieldPath(list, i)), nullptr, 1));
    }
    // Runs in the order the components were met, a parent's before its children's. Two components
    // can refer to each other, as both ids are recorded by now.
    for (const PendingFields& pending : _pending) {
        ReadDeclaredFields(*this, _ids, *pending.fields, *pending.path,
                           [&pending](FieldVisitor& fields) { pending.component->Fields(fields); });
    }
}

// Records `target` under its id. emplace does not replace an entry, so a second use of an id is
// seen here whether the first was an object or a component.
void FileReader::AddId(const JsonValue& data, const FieldPath& path, Object& target) {
    const std::string id = ReadString(data, path);
    if (!_ids.emplace(id, &target).second) {
        Fail(path, "duplicate id " + Quoted(id));
    }
}

GameObject& FileReader::ReadObject(const JsonValue& data, const FieldPath& path, Transform* parent, const int depth) {
    if (!data.IsObject()) {
        Fail(path, "expected an object");
    }
    // Bounds the recursion. Roots have depth 1, so an object at depth 64 is read and its child at
    // 65 fails. Levels inside an instanced template are counted when its own file is read, not
    // here.
    if (depth > kMaxObjectDepth) {
        Fail(path, "objects nested deeper than " + std::to_string(kMaxObjectDepth));
    }
    GameObject* made = nullptr;
    if (const JsonValue* templateData = data.Find("template")) {
        // An instance of another template, whose fields this entry may override.
        if (data.Find("components") != nullptr) {
            Fail(FieldPath(path, "components"), "a template instance takes no components of its own");
        }
        const FieldPath templateField(path, "template");
        const std::string templatePath = ReadString(*templateData, templateField);
        std::shared_ptr<Template> source;
        try {
            source = Resources::LoadTemplate(templatePath);
        } catch (const ContentError& error) {
            // Puts the inner message behind the field of this file, so that the error leads from
            // the instance to the fault in the template it names.
            Fail(templateField, error.what());
        }
        InstantiateOptions options;
        options.parent = parent;
        // The copy goes into this file's storage, under `parent`. What the entry overrides below
        // changes the copy and not the loaded template.
        made = CopyHierarchy(_content.GetStorage(), source->GetRoot(), options).Get();
    } else {
        // The placeholder name stays when the entry gives no "name".
        made = &_content.GetStorage().AddObject("GameObject", parent);
    }
    GameObject& object = *made;
    if (const JsonValue* id = data.Find("id")) {
        AddId(*id, FieldPath(path, "id"), object);
    }
    if (const JsonValue* components = data.Find("components")) {
        if (!components->IsArray()) {
            Fail(FieldPath(path, "components"), "expected a list of components");
        }
        const FieldPath& list = Keep(FieldPath(path, "components"));
        for (std::size_t i = 0; i < components->Size(); ++i) {
            ReadComponent(object, (*components)[i], Keep(FieldPath(list, i)));
        }
    }
    if (const JsonValue* children = data.Find("children")) {
        if (!children->IsArray()) {
            Fail(FieldPath(path, "children"), "expected a list of objects");
        }
        const FieldPath& list = Keep(FieldPath(path, "children"));
        for (std::size_t i = 0; i < children->Size(); ++i) {
            // For a template instance these children are added to the ones copied with it. The
            // transform of this object exists by now, as the object is made before its children
            // are read.
            ReadObject((*children)[i], Keep(FieldPath(list, i)), &object.GetTransform(), depth + 1);
        }
    }
    // Last, as the active flag of an object goes after its children.
    ReadDeclaredFields(
        *this, _ids, data, path, [&object](FieldVisitor& fields) { object.Fields(fields); },
        {"id", "template", "components", "children"}, "unknown key");
    return object;
}

// Creates and attaches one component, but leaves its fields for the second pass, as they may name
// objects that are not read yet.
void FileReader::ReadComponent(GameObject& object, const JsonValue& data, const FieldPath& path) {
    if (!data.IsObject()) {
        Fail(path, "expected a component");
    }
    CheckKeys(data, path, {"type", "id", "enabled", "fields"}, "unknown key");
    const JsonValue* typeData = data.Find("type");
    if (typeData == nullptr) {
        Fail(FieldPath(path, "type"), "missing");
    }
    const std::string type = ReadString(*typeData, FieldPath(path, "type"));
    std::shared_ptr<Component> component = ComponentRegistry::Create(type);
    if (!component) {
        Fail(FieldPath(path, "type"), "unknown component type " + Quoted(type));
    }
    // Taken before the move below, which leaves `component` empty; the object then keeps the
    // component alive.
    Component& added = *component;
    object.AttachComponent(std::move(component));
    if (const JsonValue* id = data.Find("id")) {
        AddId(*id, FieldPath(path, "id"), added);
    }
    if (const JsonValue* enabled = data.Find("enabled")) {
        // Needs no ids, so it is set at once and not left for the second pass. Without the key the
        // component keeps its own default.
        added.SetEnabled(ReadBool(*enabled, FieldPath(path, "enabled")));
    }
    if (const JsonValue* fields = data.Find("fields")) {
        if (!fields->IsObject()) {
            Fail(FieldPath(path, "fields"), "expected an object of fields");
        }
        // A component without "fields" gets no entry here, so the second pass does not visit it.
        _pending.push_back({&added, fields, &path});
    }
}

}  // namespace

std::shared_ptr<Template> ReadTemplate(const std::string& label, const std::string& text, bool singleRoot) {
    // Must outlive the reader's work: the pending fields point into this document until ReadRoot
    // returns. When reading throws, the half-filled template is dropped and no caller sees it.
    const JsonDocument document = ParseContentJson(label, text);
    auto content = std::make_shared<Template>(label);
    FileReader reader(label, *content);
    reader.ReadRoot(document.Root(), singleRoot);
    return content;
}

std::shared_ptr<Template> LoadSceneContent(const std::string& name) {
    // For "Loading", the text is asked for as "Scenes/Loading" with the extension ".json", and
    // errors name "Scenes/Loading.json".
    const std::string path = "Scenes/" + name;
    return ReadTemplate(path + ".json", Resources::ReadText(path, ".json"), false);
}

}  // namespace hl
