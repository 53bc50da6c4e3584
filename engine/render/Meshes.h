#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/RenderList.h"

namespace hl {

// Triangles whose front faces wind counter-clockwise around their normal
// (cross(b - a, c - a) points out of the mesh).
struct MeshData {
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    // One direction per position shared by every vertex there, so that
    // pushing vertices along it keeps the surface closed (the outline hull).
    std::vector<glm::vec3> smoothNormals;
    std::vector<std::uint32_t> indices;
};

MeshData BuildMesh(MeshKind kind);

// The built-in meshes, built once.
const MeshData& BuiltInMesh(MeshKind kind);

}  // namespace hl
