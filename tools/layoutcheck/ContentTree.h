#pragma once

#include <nlohmann/json.hpp>

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace layoutcheck {

// One object of a content file as the game's loader reads it: template instances
// ({"template": "Prefabs/X"}) are expanded from the content root.
struct ContentObject {
    std::string name;
    std::string id;
    bool active = true;
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
    std::vector<nlohmann::json> components;  // each with "type" and maybe "id" and "fields"
    std::vector<std::unique_ptr<ContentObject>> children;

    // The component of `type`, or null.
    const nlohmann::json* Component(const std::string& type) const;
    // A field of the component of `type`, or null when the component or field is absent.
    const nlohmann::json* FieldOf(const std::string& type, const std::string& field) const;
    glm::mat4 LocalMatrix() const;
};

struct ContentFile {
    std::string label;  // the resource path, for messages
    std::vector<std::unique_ptr<ContentObject>> roots;
    std::vector<std::string> errors;  // each naming the file
};

// Reads "PATH.json" under the content root.
ContentFile ReadContentFile(const std::filesystem::path& contentRoot, const std::string& resourcePath);

// Euler degrees applied z, then x, then y, as the engine does.
glm::quat EulerDegrees(const glm::vec3& degrees);

// The angle about y, in degrees from 0 up to 360, of a rotation that turns only about y.
float YawDegrees(const glm::mat4& matrix);

}  // namespace layoutcheck
