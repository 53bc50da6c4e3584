/*
 * Reads a JSON content file into a tree of ContentObjects with its templates expanded, and offers
 * lookups and matrix helpers on the result. ReadContentFile loads the text through a Reader, which
 * builds the objects recursively and loads further files where an entry names a template. The
 * problems the Reader checks for are collected as messages in the ContentFile rather than ending
 * the read, so one pass can report several of them and still return the objects it could build.
 */
#include "ContentTree.h"

#include <cmath>
#include <fstream>
#include <sstream>

namespace layoutcheck {

namespace {

// Ends the recursion when a template names itself, directly or through others. Eight templates may
// nest; the ninth is refused.
constexpr int kMaxTemplateDepth = 8;

bool ReadVector(const nlohmann::json& value, glm::vec3& out) {
    if (!value.is_array() || value.size() != 3) {
        return false;
    }
    // On a bad element the earlier ones are already written to out, so a caller must not count on
    // out being unchanged after false.
    for (int i = 0; i < 3; ++i) {
        if (!value[static_cast<size_t>(i)].is_number()) {
            return false;
        }
        out[i] = value[static_cast<size_t>(i)].get<float>();
    }
    return true;
}

bool ReadRotation(const nlohmann::json& value, glm::quat& out) {
    // Read into a local first, so that a failed try as Euler angles leaves out untouched for the
    // quaternion form.
    glm::vec3 euler{0.0f};
    if (ReadVector(value, euler)) {
        out = EulerDegrees(euler);
        return true;
    }
    if (value.is_array() && value.size() == 4) {
        // The file stores x, y, z, w, while this glm constructor takes w first.
        out = glm::quat(value[3].get<float>(), value[0].get<float>(), value[1].get<float>(), value[2].get<float>());
        return true;
    }
    return false;
}

// Keeps a reference to the ContentFile it reports into, so the file must outlive the reader.
class Reader {
public:
    Reader(const std::filesystem::path& contentRoot, ContentFile& file) : _contentRoot(contentRoot), _file(file) {}

    bool ReadText(const std::string& resourcePath, nlohmann::json& root) {
        const std::filesystem::path path = _contentRoot / (resourcePath + ".json");
        std::ifstream stream(path);
        if (!stream) {
            Fail(resourcePath + ".json: cannot read it");
            return false;
        }
        std::stringstream text;
        text << stream.rdbuf();
        try {
            root = nlohmann::json::parse(text.str());
        } catch (const nlohmann::json::exception& error) {
            Fail(resourcePath + ".json: " + error.what());
            return false;
        }
        // Checked here so that callers can index and loop over "objects" without testing it again.
        if (!root.contains("objects") || !root["objects"].is_array()) {
            Fail(resourcePath + ".json: no \"objects\" list");
            return false;
        }
        return true;
    }

    // The template, if there is one, is built first and the entry's own values are laid over it;
    // what the entry leaves out keeps the template's value, or the default. The argument where is
    // the path shown in messages, such as "a.json: objects[0].children[2]".
    std::unique_ptr<ContentObject> Object(const nlohmann::json& entry, const std::string& where, const int depth) {
        auto object = std::make_unique<ContentObject>();
        if (!entry.is_object()) {
            Fail(where + ": an object must be a JSON object");
            return object;
        }
        if (entry.contains("template")) {
            if (depth >= kMaxTemplateDepth) {
                Fail(where + ": templates nest too deep");
                return object;
            }
            const std::string path = entry["template"].get<std::string>();
            nlohmann::json root;
            if (ReadText(path, root) && root["objects"].size() == 1) {
                // Messages from inside the template start with the template's own file name, since
                // the mistake lies there and not in the file that uses it.
                object = Object(root["objects"][0], path + ".json: objects[0]", depth + 1);
            } else if (root.contains("objects")) {
                Fail(path + ".json: a template holds exactly one root object");
            }
            object->id.clear();  // ids inside a template are not the scene's
        }
        if (entry.contains("name")) {
            object->name = entry["name"].get<std::string>();
        }
        if (entry.contains("id")) {
            object->id = entry["id"].get<std::string>();
        }
        if (entry.contains("active")) {
            object->active = entry["active"].get<bool>();
        }
        if (entry.contains("position") && !ReadVector(entry["position"], object->position)) {
            Fail(where + ".position: three numbers expected");
        }
        if (entry.contains("rotation") && !ReadRotation(entry["rotation"], object->rotation)) {
            Fail(where + ".rotation: Euler angles or a quaternion expected");
        }
        if (entry.contains("scale") && !ReadVector(entry["scale"], object->scale)) {
            Fail(where + ".scale: three numbers expected");
        }
        if (entry.contains("components")) {
            // Components are appended and not merged, so those of a template stay in front, even
            // when the entry adds one of the same type.
            for (const nlohmann::json& component : entry["components"]) {
                object->components.push_back(component);
            }
        }
        if (entry.contains("children")) {
            int index = 0;
            for (const nlohmann::json& child : entry["children"]) {
                // The depth is passed on unchanged because it counts nested templates, not levels
                // of children.
                object->children.push_back(Object(child, where + ".children[" + std::to_string(index++) + "]", depth));
            }
        }
        return object;
    }

    void Fail(const std::string& message) { _file.errors.push_back(message); }

private:
    std::filesystem::path _contentRoot;
    ContentFile& _file;
};

}  // namespace

// Returns the first component of that type, so a template's wins over a later one of the same
// type. The pointer leads into this object and lasts only as long as its component list is
// unchanged.
const nlohmann::json* ContentObject::Component(const std::string& type) const {
    for (const nlohmann::json& component : components) {
        if (component.value("type", "") == type) {
            return &component;
        }
    }
    return nullptr;
}

const nlohmann::json* ContentObject::FieldOf(const std::string& type, const std::string& field) const {
    const nlohmann::json* component = Component(type);
    if (component == nullptr || !component->contains("fields") || !(*component)["fields"].contains(field)) {
        return nullptr;
    }
    return &(*component)["fields"][field];
}

// Read from right to left: a point is scaled, then turned, then moved, so the position is affected
// by neither scale nor rotation.
glm::mat4 ContentObject::LocalMatrix() const {
    return glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(rotation) * glm::scale(glm::mat4(1.0f), scale);
}

ContentFile ReadContentFile(const std::filesystem::path& contentRoot, const std::string& resourcePath) {
    ContentFile file;
    file.label = resourcePath + ".json";
    Reader reader(contentRoot, file);
    nlohmann::json root;
    // The reason is already in the errors, and the roots stay empty.
    if (!reader.ReadText(resourcePath, root)) {
        return file;
    }
    int index = 0;
    for (const nlohmann::json& entry : root["objects"]) {
        file.roots.push_back(reader.Object(entry, file.label + ": objects[" + std::to_string(index++) + "]", 0));
    }
    return file;
}

glm::quat EulerDegrees(const glm::vec3& degrees) {
    const glm::quat x = glm::angleAxis(glm::radians(degrees.x), glm::vec3(1.0f, 0.0f, 0.0f));
    const glm::quat y = glm::angleAxis(glm::radians(degrees.y), glm::vec3(0.0f, 1.0f, 0.0f));
    const glm::quat z = glm::angleAxis(glm::radians(degrees.z), glm::vec3(0.0f, 0.0f, 1.0f));
    // Applied to a vector, the turn about z comes first, then x, then y.
    return y * x * z;
}

float YawDegrees(const glm::mat4& matrix) {
    // The local x axis turned by y degrees points to (cos y, 0, -sin y).
    const glm::vec3 axis = glm::normalize(glm::vec3(matrix[0]));
    // Taking -z undoes the sign: at 90 degrees the axis is (0, 0, -1) and atan2(1, 0) gives 90. At
    // 270 it is (0, 0, 1), which gives -90 and becomes 270 below.
    float degrees = glm::degrees(std::atan2(-axis.z, axis.x));
    if (degrees < 0.0f) {
        degrees += 360.0f;
    }
    // Rounding can leave an unturned object just under a full circle; folding 359.9995 to 0 keeps
    // it from looking like a large turn.
    return degrees >= 359.999f ? 0.0f : degrees;
}

}  // namespace layoutcheck
