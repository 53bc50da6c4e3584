/*
 * Turns a frame's mesh draws into one list of world-space vertices, one of indices and the ranges
 * that say which pass each stretch of indices is for. BuildMeshBatch() sorts the draws, and
 * AppendItem() adds each as a lit body or as an outline hull. Opaque bodies come first, then their
 * outlines, then the transparent meshes, each just after its own outline. Within a render queue,
 * opaque draws run from near to far and transparent ones from far to near.
 */
#include "engine/render/MeshBatch.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Meshes.h"

namespace hl {

namespace {

// Points into the caller's draws, so it is good only while BuildMeshBatch() runs.
struct Item {
    const MeshDraw* draw;
    float depth;
};

void AppendRange(MeshBatch& batch, const MeshPass pass, const std::uint32_t firstIndex) {
    const auto count = static_cast<std::uint32_t>(batch.indices.size()) - firstIndex;
    if (count == 0) {
        return;
    }
    // Neighbours of one pass share a range: two opaque meshes of 36 indices each give one range of
    // 72, starting at 0.
    if (!batch.ranges.empty() && batch.ranges.back().pass == pass &&
        batch.ranges.back().firstIndex + batch.ranges.back().indexCount == firstIndex) {
        batch.ranges.back().indexCount += count;
        return;
    }
    batch.ranges.push_back({pass, firstIndex, count});
}

// Appends one mesh in world space: lit (its own normals and colour, only
// the triangles that face the camera) or as an outline hull (smooth
// normals, outline colour and width, every triangle: the push outwards
// may turn some of them).
void AppendMesh(MeshBatch& batch, const MeshDraw& draw, const bool hull, const glm::vec3& eye) {
    const MeshData& mesh = BuiltInMesh(draw.mesh);
    const glm::mat3 basis(draw.model);
    // Normals go through the inverse transpose (models may shear under a
    // rotated child of an unevenly scaled parent). A flat model has none.
    const float determinant = glm::determinant(basis);
    const glm::mat3 normalMatrix =
        std::abs(determinant) > 1e-12f ? glm::transpose(glm::inverse(basis)) : glm::mat3(0.0f);
    // Mesh indices count from 0 within the mesh; with 24 vertices already in the batch, index 3
    // becomes 27.
    const auto base = static_cast<std::uint32_t>(batch.vertices.size());
    const std::vector<glm::vec3>& normals = hull ? mesh.smoothNormals : mesh.normals;
    const glm::vec4 color = hull ? draw.outlineColor : draw.color;
    const float width = hull ? draw.outlineWidth : 0.0f;
    const glm::vec3 origin(draw.model[3]);
    batch.vertices.resize(base + mesh.positions.size());
    // Taken after the resize, which may move the vertices.
    WorldVertex* out = batch.vertices.data() + base;
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
        const glm::vec3 normal = normalMatrix * normals[i];
        const float lengthSquared = glm::dot(normal, normal);
        out[i].position = basis * mesh.positions[i] + origin;
        // A normal too short to scale stays zero, which avoids a division by zero on flat models.
        out[i].normal = lengthSquared > 1e-24f ? normal / std::sqrt(lengthSquared) : glm::vec3(0.0f);
        out[i].color = color;
        out[i].width = width;
    }
    const bool mirrored = determinant < 0.0f;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        // A mirrored model turns its triangles inside out: swap two corners.
        const std::uint32_t a = base + mesh.indices[i];
        const std::uint32_t b = base + mesh.indices[mirrored ? i + 2 : i + 1];
        const std::uint32_t c = base + mesh.indices[mirrored ? i + 1 : i + 2];
        if (!hull) {
            const glm::vec3& pa = batch.vertices[a].position;
            const glm::vec3 face = glm::cross(batch.vertices[b].position - pa, batch.vertices[c].position - pa);
            // Zero is dropped too: such a triangle is seen edge-on or has no area.
            if (glm::dot(face, eye - pa) <= 0.0f) {
                continue;  // faces away: the rasteriser would drop it anyway
            }
        }
        batch.indices.insert(batch.indices.end(), {a, b, c});
    }
}

void AppendItem(MeshBatch& batch, const MeshDraw& draw, const MeshPass pass, const glm::vec3& eye) {
    const auto first = static_cast<std::uint32_t>(batch.indices.size());
    AppendMesh(batch, draw, pass == MeshPass::Outline, eye);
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
        // Depth is measured to the mesh's origin along the view direction, not as a distance: an
        // origin 3 aside and 4 ahead has depth 4, not 5.
        const Item item{&draw, glm::dot(glm::vec3(draw.model[3]) - camera.position, forward)};
        (draw.transparent ? transparent : opaque).push_back(item);
    }
    // Render queue outranks depth, and the stable sort leaves equal draws in the caller's order,
    // so that ties do not flicker between frames.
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
        // Far first, since blending needs what lies behind to be drawn already.
        return a.depth > b.depth;
    });

    for (const Item& item : opaque) {
        AppendItem(batch, *item.draw, MeshPass::Opaque, camera.position);
    }
    // A second walk puts the outlines after every opaque body, so that they merge into one range.
    for (const Item& item : opaque) {
        if (item.draw->outline) {
            AppendItem(batch, *item.draw, MeshPass::Outline, camera.position);
        }
    }
    // Two outlined draws give outline, transparent, outline, transparent; the first outline joins
    // the range of the opaque outlines if there is one.
    for (const Item& item : transparent) {
        if (item.draw->outline) {
            AppendItem(batch, *item.draw, MeshPass::Outline, camera.position);
        }
        AppendItem(batch, *item.draw, MeshPass::Transparent, camera.position);
    }
}

}  // namespace hl
