#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/RenderList.h"

namespace hl {

// A vertex already placed in the world. For an outline hull, normal is the
// smooth normal to push along and width the outline's width in pixels.
struct WorldVertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec4 color;
    float width;
};

enum class MeshPass { Opaque, Outline, Transparent };

struct MeshRange {
    MeshPass pass = MeshPass::Opaque;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

// One frame's meshes flattened into one vertex and index list, so that a
// few draw calls cover them all. Triangles of mirrored models are turned
// so that every front face winds the same way; lit triangles that face
// away from the camera are left out.
struct MeshBatch {
    std::vector<WorldVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<MeshRange> ranges;  // in draw order
};

// Draw order: opaque meshes by render queue, near to far within a queue;
// then the outlines of opaque meshes; then transparent meshes by render
// queue, far to near within a queue, each outlined one just after its hull.
// Depth is measured along the camera's forward axis to the model's origin.
void BuildMeshBatch(const std::vector<MeshDraw>& draws, const CameraView& camera, MeshBatch& batch);

}  // namespace hl
