/*
 * Checks the built-in shapes first and then the batch that joins many mesh draws into one list of
 * vertices and indices. The shape tests run on the mesh data alone and look at winding, normals
 * and volume. The batch tests build draws, pass them with a camera to BuildMeshBatch, and read the
 * result through its ranges, each of which names a pass and a run of indices. The order of the
 * ranges is the order of drawing, so most of the batch tests compare that order or follow a range
 * to its vertices.
 */
#include <gtest/gtest.h>

#include <map>
#include <tuple>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/MeshBatch.h"
#include "engine/render/Meshes.h"

namespace hl {
namespace {

// Signed volume by the divergence theorem: positive when every triangle
// winds counter-clockwise seen from outside.
float SignedVolume(const std::vector<glm::vec3>& positions, const std::vector<std::uint32_t>& indices) {
    float volume = 0.0f;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        // Each triangle adds the signed volume of the tetrahedron it forms with the origin. In a
        // closed mesh the parts outside the surface cancel, so the place of the origin does not
        // matter; in an open one they do not, so the sum means nothing there.
        volume +=
            glm::dot(positions[indices[i]], glm::cross(positions[indices[i + 1]], positions[indices[i + 2]])) / 6.0f;
    }
    return volume;
}

struct MeshCase {
    MeshKind kind;
    float volume;  // expected enclosed volume; 0 for an open mesh
};

class BuiltInMeshes : public testing::TestWithParam<MeshCase> {};

TEST_P(BuiltInMeshes, FacesPointOutwardAndNormalsAreUnit) {
    const MeshData mesh = BuildMesh(GetParam().kind);
    // The loops below would pass without checking anything on an empty mesh, so this has to stop
    // the test.
    ASSERT_FALSE(mesh.indices.empty());
    ASSERT_EQ(mesh.normals.size(), mesh.positions.size());
    ASSERT_EQ(mesh.smoothNormals.size(), mesh.positions.size());
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const glm::vec3 a = mesh.positions[mesh.indices[i]];
        const glm::vec3 face =
            glm::cross(mesh.positions[mesh.indices[i + 1]] - a, mesh.positions[mesh.indices[i + 2]] - a);
        // The corners of a triangle may have different normals, so their sum stands for the
        // direction of the face. It is not normalised, because only the sign of the dot product
        // counts.
        const glm::vec3 normal =
            mesh.normals[mesh.indices[i]] + mesh.normals[mesh.indices[i + 1]] + mesh.normals[mesh.indices[i + 2]];
        EXPECT_GT(glm::dot(face, normal), 0.0f) << "triangle " << i / 3;
    }
    for (const glm::vec3& normal : mesh.normals) {
        EXPECT_NEAR(glm::length(normal), 1.0f, 1e-4f);
    }
    // The 3 percent leaves room for flat sides in place of round ones. A 32-sided prism of radius
    // 0.5 and height 2 holds about 1.561 against the cylinder's 1.571, well within the 0.047
    // allowed. An open mesh has volume 0 and skips the check.
    if (GetParam().volume > 0.0f) {
        EXPECT_NEAR(SignedVolume(mesh.positions, mesh.indices), GetParam().volume, GetParam().volume * 0.03f);
    }
}

// Pushing every vertex along its smooth normal must not tear the surface:
// vertices that share a position share the direction.
TEST_P(BuiltInMeshes, SmoothNormalsAgreeWhereVerticesMeet) {
    const MeshData mesh = BuildMesh(GetParam().kind);
    std::map<std::tuple<int, int, int>, glm::vec3> seen;
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
        // Rounding to thousandths gives vertices that differ only by float error the same key, so
        // 0.5 and 0.5000001 both become 500. Exact floats as keys would miss such pairs.
        const glm::ivec3 key = glm::ivec3(glm::round(mesh.positions[i] * 1000.0f));
        // The first vertex at a position stores its direction; try_emplace leaves that entry alone
        // for later ones, which are compared with it.
        const auto [it, added] = seen.try_emplace({key.x, key.y, key.z}, mesh.smoothNormals[i]);
        if (!added) {
            EXPECT_NEAR(glm::distance(it->second, mesh.smoothNormals[i]), 0.0f, 1e-4f);
        }
    }
}

// Runs both parameterised tests above once for each kind listed.
INSTANTIATE_TEST_SUITE_P(Kinds, BuiltInMeshes,
                         testing::Values(MeshCase{MeshKind::Box, 1.0f}, MeshCase{MeshKind::Quad, 0.0f},
                                         // radius 0.5, height 2 (a 32-sided prism is slightly less)
                                         MeshCase{MeshKind::Cylinder, 3.14159f * 0.25f * 2.0f},
                                         // a unit cube less its chamfered edges and corners
                                         MeshCase{MeshKind::BevelledBox, 0.96f}));

TEST(BuiltInMeshes, BoxCornersPushOutAlongTheDiagonal) {
    const MeshData box = BuildMesh(MeshKind::Box);
    for (std::size_t i = 0; i < box.positions.size(); ++i) {
        // On a box centred on the origin a corner's own position points along its diagonal: (0.5,
        // 0.5, 0.5) normalises to about 0.577 on each axis. A dot product of 1 between unit
        // vectors means the same direction.
        EXPECT_NEAR(glm::dot(box.smoothNormals[i], glm::normalize(box.positions[i])), 1.0f, 1e-4f);
    }
}

// Leaves the mesh kind at its default, which the tests below count on being the box.
MeshDraw Draw(const glm::vec3& position, const glm::vec4& color, const bool transparent = false,
              const int queue = 2000) {
    MeshDraw draw;
    draw.model = glm::translate(glm::mat4(1.0f), position);
    draw.color = color;
    draw.transparent = transparent;
    draw.renderQueue = queue;
    return draw;
}

// The colour of each mesh in the batch's vertex order, one entry per mesh.
std::vector<float> RedsInOrder(const MeshBatch& batch, const std::size_t verticesPerMesh) {
    std::vector<float> reds;
    for (std::size_t i = 0; i < batch.vertices.size(); i += verticesPerMesh) {
        reds.push_back(batch.vertices[i].color.r);
    }
    return reds;
}

// The red value serves as the name of each draw. Among the opaque ones 0.6 comes first by its
// queue of 1000, although it is farther away than 0.3; then z = 1 goes before z = 20. Among the
// transparent ones queue 2900 goes first, then z = 9 before z = 5.
TEST(MeshBatch, OrdersOpaqueNearToFarThenTransparentByQueueThenFarToNear) {
    const CameraView camera;  // at z = -10 looking along +z
    const std::vector<MeshDraw> draws = {
        Draw({0, 0, 5}, {0.1f, 0, 0, 1}, true, 3000),
        Draw({0, 0, 20}, {0.2f, 0, 0, 1}),
        Draw({0, 0, 1}, {0.3f, 0, 0, 1}),
        Draw({0, 0, 9}, {0.4f, 0, 0, 1}, true, 3000),
        Draw({0, 0, 0}, {0.5f, 0, 0, 1}, true, 2900),
        Draw({0, 0, 7}, {0.6f, 0, 0, 1}, false, 1000),
    };
    MeshBatch batch;
    BuildMeshBatch(draws, camera, batch);
    const std::size_t perBox = BuiltInMesh(MeshKind::Box).positions.size();
    const std::vector<float> expected = {0.6f, 0.3f, 0.2f, 0.5f, 0.4f, 0.1f};
    const std::vector<float> actual = RedsInOrder(batch, perBox);
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_FLOAT_EQ(actual[i], expected[i]) << "mesh " << i;
    }
    // Neighbouring draws of the same pass share a range, so six draws give two. Their counts must
    // add up to the whole index list, which leaves no index outside a range.
    ASSERT_EQ(batch.ranges.size(), 2u);
    EXPECT_EQ(batch.ranges[0].pass, MeshPass::Opaque);
    EXPECT_EQ(batch.ranges[1].pass, MeshPass::Transparent);
    EXPECT_EQ(batch.ranges[0].indexCount + batch.ranges[1].indexCount, batch.indices.size());
}

std::vector<MeshPass> Passes(const MeshBatch& batch) {
    std::vector<MeshPass> passes;
    for (const MeshRange& range : batch.ranges) {
        passes.push_back(range.pass);
    }
    return passes;
}

TEST(MeshBatch, OutlinesFollowTheOpaqueMeshes) {
    const CameraView camera;
    MeshDraw solid = Draw({0, 0, 0}, {1, 0, 0, 1});
    solid.outline = true;
    solid.outlineColor = {0, 1, 0, 1};
    solid.outlineWidth = 5.0f;
    MeshBatch batch;
    BuildMeshBatch({solid, Draw({1, 0, 0}, {1, 1, 1, 1})}, camera, batch);
    EXPECT_EQ(Passes(batch), (std::vector<MeshPass>{MeshPass::Opaque, MeshPass::Outline}));
    // The hull carries the outline's colour and width.
    const WorldVertex& hull = batch.vertices[batch.indices[batch.ranges[1].firstIndex]];
    EXPECT_EQ(hull.color, glm::vec4(0, 1, 0, 1));
    EXPECT_FLOAT_EQ(hull.width, 5.0f);
}

// Drawn from far to near: the hull and mesh at z = 6, the plain mesh at z = 3, then the hull and
// mesh at z = 1. The plain mesh joins the transparent range before it, so there are four ranges
// and not five. Drawing all hulls first would break the order by depth.
TEST(MeshBatch, EachTransparentOutlinedMeshComesRightAfterItsHull) {
    const CameraView camera;
    MeshDraw near = Draw({0, 0, 1}, {0, 0, 1, 0.5f}, true);
    near.outline = true;
    MeshDraw far = Draw({0, 0, 6}, {0, 0, 1, 0.5f}, true);
    far.outline = true;
    MeshBatch batch;
    BuildMeshBatch({near, far, Draw({0, 0, 3}, {0, 0, 1, 0.5f}, true)}, camera, batch);
    EXPECT_EQ(Passes(batch), (std::vector<MeshPass>{MeshPass::Outline, MeshPass::Transparent, MeshPass::Outline,
                                                    MeshPass::Transparent}));
}

TEST(MeshBatch, LitMeshesKeepOnlyTheFacesTowardTheCameraAndHullsKeepAll) {
    const CameraView camera;  // at z = -10 on the box's axis: only its front face shows
    MeshDraw box;
    box.outline = true;
    MeshBatch batch;
    BuildMeshBatch({box}, camera, batch);
    ASSERT_EQ(Passes(batch), (std::vector<MeshPass>{MeshPass::Opaque, MeshPass::Outline}));
    // Two triangles of the front face. The camera is on the axis, so it is behind the planes of
    // the four side faces as well as that of the back face.
    EXPECT_EQ(batch.ranges[0].indexCount, 6u);
    EXPECT_EQ(batch.ranges[1].indexCount, BuiltInMesh(MeshKind::Box).indices.size());
    for (std::uint32_t i = 0; i < batch.ranges[0].indexCount; ++i) {
        EXPECT_EQ(batch.vertices[batch.indices[i]].normal, glm::vec3(0, 0, -1));
    }
}

TEST(MeshBatch, MirroredModelsKeepTheirFacesOutward) {
    const CameraView camera;
    // Each scale has a negative determinant (-1, -6 and -0.5), which reverses the winding of the
    // triangles. Unless the batch swaps it back, the cross product below points against the
    // normal.
    const glm::mat4 models[] = {glm::scale(glm::mat4(1.0f), {-1, 1, 1}), glm::scale(glm::mat4(1.0f), {2, -3, 1}),
                                glm::rotate(glm::scale(glm::mat4(1.0f), {1, 1, -0.5f}), 1.0f, glm::vec3(0, 1, 0))};
    for (const glm::mat4& model : models) {
        MeshDraw draw;
        draw.model = glm::translate(glm::mat4(1.0f), {0, 0, 4}) * model;
        MeshBatch batch;
        BuildMeshBatch({draw}, camera, batch);
        for (std::size_t i = 0; i + 2 < batch.indices.size(); i += 3) {
            const WorldVertex& a = batch.vertices[batch.indices[i]];
            const WorldVertex& b = batch.vertices[batch.indices[i + 1]];
            const WorldVertex& c = batch.vertices[batch.indices[i + 2]];
            const glm::vec3 face = glm::cross(b.position - a.position, c.position - a.position);
            EXPECT_GT(glm::dot(face, a.normal), 0.0f) << "triangle " << i / 3;
            EXPECT_NEAR(glm::length(a.normal), 1.0f, 1e-4f);
        }
    }
}

TEST(MeshBatch, NormalsStayPerpendicularUnderUnevenScale) {
    const CameraView camera;
    MeshDraw draw;
    draw.mesh = MeshKind::BevelledBox;
    // glm::rotate multiplies on the right, so vertices are turned first and then stretched
    // unevenly. A normal moved like a position would lean over: under a scale of (4, 1) the edge
    // (1, 1) becomes (4, 1), and the normal (1, -1) becomes (4, -1), whose dot product with it is
    // 15. The inverse scale gives (0.25, -1) and 0.
    draw.model = glm::rotate(glm::scale(glm::mat4(1.0f), {4, 1, 0.5f}), 0.7f, glm::vec3(0, 0, 1));
    MeshBatch batch;
    BuildMeshBatch({draw}, camera, batch);
    // Each face's normal is perpendicular to its edges after the transform.
    for (std::size_t i = 0; i + 2 < batch.indices.size(); i += 3) {
        const WorldVertex& a = batch.vertices[batch.indices[i]];
        const WorldVertex& b = batch.vertices[batch.indices[i + 1]];
        const WorldVertex& c = batch.vertices[batch.indices[i + 2]];
        // Only a flat triangle has one normal to compare with its edges; where the corners differ,
        // the normal is not that of the face.
        if (a.normal == b.normal && b.normal == c.normal) {
            // The edge is normalised so that the tolerance bounds the angle, whatever length the
            // scale has given the edge.
            EXPECT_NEAR(glm::dot(glm::normalize(b.position - a.position), a.normal), 0.0f, 1e-4f);
            EXPECT_NEAR(glm::dot(glm::normalize(c.position - a.position), a.normal), 0.0f, 1e-4f);
        }
    }
}

}  // namespace
}  // namespace hl
