#include "engine/render/MeshBatch.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Meshes.h"

namespace hl {

namespace {

struct Item {
    const MeshDraw* draw;
    float depth;
};

void AppendRange(MeshBatch& batch, const MeshPass pass, const std::uint32_t firstIndex) {
    const auto count = static_cast<std::uint32_t>(batch.indices.size()) - firstIndex;
    if (count == 0) {
        return;
    }
    if (!batch.ranges.empty() && batch.ranges.back().pass == pass &&
        batch.ranges.back().firstIndex + batch.ranges.back().indexCount == firstIndex) {
        batch.ranges.back().indexCount += count;
        return;
    }
    batch.ranges.push_back({pass, firstIndex, count});
}

// Appends one mesh in world space: lit (its own normals and colour) or as
// an outline hull (smooth normals, outline colour and width).
void AppendMesh(MeshBatch& batch, const MeshDraw& draw, const bool hull) {
    const MeshData& mesh = BuiltInMesh(draw.mesh);
    const glm::mat3 basis(draw.model);
    // Normals go through the inverse transpose (models may shear under a
    // rotated child of an unevenly scaled parent). A flat model has none.
    const float determinant = glm::determinant(basis);
    const glm::mat3 normalMatrix =
        std::abs(determinant) > 1e-12f ? glm::transpose(glm::inverse(basis)) : glm::mat3(0.0f);
    const auto base = static_cast<std::uint32_t>(batch.vertices.size());
    const std::vector<glm::vec3>& normals = hull ? mesh.smoothNormals : mesh.normals;
    const glm::vec4 color = hull ? draw.outlineColor : draw.color;
    const float width = hull ? draw.outlineWidth : 0.0f;
    const glm::vec3 origin(draw.model[3]);
    batch.vertices.resize(base + mesh.positions.size());
    WorldVertex* out = batch.vertices.data() + base;
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
        const glm::vec3 normal = normalMatrix * normals[i];
        const float lengthSquared = glm::dot(normal, normal);
        out[i].position = basis * mesh.positions[i] + origin;
        out[i].normal = lengthSquared > 1e-24f ? normal / std::sqrt(lengthSquared) : glm::vec3(0.0f);
        out[i].color = color;
        out[i].width = width;
    }
    const bool mirrored = determinant < 0.0f;
    const std::size_t firstIndex = batch.indices.size();
    batch.indices.resize(firstIndex + mesh.indices.size());
    std::uint32_t* indices = batch.indices.data() + firstIndex;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        // A mirrored model turns its triangles inside out: swap two corners.
        indices[i] = base + mesh.indices[i];
        indices[i + 1] = base + mesh.indices[mirrored ? i + 2 : i + 1];
        indices[i + 2] = base + mesh.indices[mirrored ? i + 1 : i + 2];
    }
}

void AppendItem(MeshBatch& batch, const MeshDraw& draw, const MeshPass pass) {
    const auto first = static_cast<std::uint32_t>(batch.indices.size());
    AppendMesh(batch, draw, pass == MeshPass::Outline);
    AppendRange(batch, pass, first);
}

}  // namespace

void BuildMeshBatch(const std::vector<MeshDraw>& draws, const CameraView& camera, MeshBatch& batch) {
    batch.vertices.clear();
    batch.indices.clear();
    batch.ranges.clear();

    const glm::vec3 forward = CameraForward(camera);
    std::vector<Item> opaque;
    std::vector<Item> transparent;
    for (const MeshDraw& draw : draws) {
        const Item item{&draw, glm::dot(glm::vec3(draw.model[3]) - camera.position, forward)};
        (draw.transparent ? transparent : opaque).push_back(item);
    }
    std::stable_sort(opaque.begin(), opaque.end(), [](const Item& a, const Item& b) {
        if (a.draw->renderQueue != b.draw->renderQueue) {
            return a.draw->renderQueue < b.draw->renderQueue;
        }
        return a.depth < b.depth;
    });
    std::stable_sort(transparent.begin(), transparent.end(), [](const Item& a, const Item& b) {
        if (a.draw->renderQueue != b.draw->renderQueue) {
            return a.draw->renderQueue < b.draw->renderQueue;
        }
        return a.depth > b.depth;
    });

    for (const Item& item : opaque) {
        AppendItem(batch, *item.draw, MeshPass::Opaque);
    }
    for (const Item& item : opaque) {
        if (item.draw->outline) {
            AppendItem(batch, *item.draw, MeshPass::Outline);
        }
    }
    for (const Item& item : transparent) {
        if (item.draw->outline) {
            AppendItem(batch, *item.draw, MeshPass::Outline);
        }
        AppendItem(batch, *item.draw, MeshPass::Transparent);
    }
}

}  // namespace hl
