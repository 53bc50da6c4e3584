/*
 * Builds the vertex and index data of the built-in shapes. The builders append vertices through
 * AddVertex and triangles through AddTriangle, which settles the winding from an outward
 * direction, so they need not care in which order they name the corners. BuildMesh runs the
 * builder for a kind and then ComputeSmoothNormals, which reads the finished positions and normals
 * and so has to come last. BuiltInMesh holds one finished mesh per kind and hands out references
 * to them.
 */
#include "engine/render/Meshes.h"

#include <cmath>
#include <functional>
#include <map>
#include <tuple>

#include <glm/gtc/constants.hpp>

namespace hl {

namespace {

void AddVertex(MeshData& mesh, const glm::vec3& position, const glm::vec3& normal) {
    mesh.positions.push_back(position);
    mesh.normals.push_back(normal);
}

// Adds a triangle a, b, c; flips it if it does not face along `outward`.
void AddTriangle(MeshData& mesh, const std::uint32_t a, const std::uint32_t b, const std::uint32_t c,
                 const glm::vec3& outward) {
    // The cross product's direction tells which way a, b, c wind. With a = (0,0,0), b = (1,0,0), c
    // = (0,1,0) it is +z: an outward of +z keeps a, b, c, and one of -z stores a, c, b. The
    // vertices must already be in the mesh.
    const glm::vec3 face = glm::cross(mesh.positions[b] - mesh.positions[a], mesh.positions[c] - mesh.positions[a]);
    if (glm::dot(face, outward) >= 0.0f) {
        mesh.indices.insert(mesh.indices.end(), {a, b, c});
    } else {
        mesh.indices.insert(mesh.indices.end(), {a, c, b});
    }
}

// A grid over one face of the cube [-0.5, 0.5]^3, each point mapped by `shape`.
// Maps a point on the cube to a vertex position and normal.
using CubeShape = std::function<void(const glm::vec3& onCube, glm::vec3& position, glm::vec3& normal)>;

void AddCubeFace(MeshData& mesh, const glm::vec3& normal, const std::vector<float>& steps, const CubeShape& shape) {
    // u must not be parallel to the normal, or v would come out as zero and the face would
    // collapse to a line. The y faces therefore take x, the others y.
    const glm::vec3 u = std::abs(normal.y) > 0.5f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
    const glm::vec3 v = glm::cross(normal, u);
    // Each face gets vertices of its own, even along the cube's edges, so that neighbouring faces
    // can keep different normals there. Its indices start at this offset.
    const auto first = static_cast<std::uint32_t>(mesh.positions.size());
    const auto count = static_cast<std::uint32_t>(steps.size());
    for (const float s : steps) {
        for (const float t : steps) {
            const glm::vec3 onCube = normal * 0.5f + u * s + v * t;
            glm::vec3 position;
            glm::vec3 vertexNormal;
            shape(onCube, position, vertexNormal);
            AddVertex(mesh, position, vertexNormal);
        }
    }
    // A row of n steps makes n - 1 cells. Writing i + 1 < count, not i < count - 1, keeps an empty
    // step list from wrapping the unsigned count.
    for (std::uint32_t i = 0; i + 1 < count; ++i) {
        for (std::uint32_t j = 0; j + 1 < count; ++j) {
            // The inner loop above wrote t, so b is one step along v and c, a whole row later, one
            // step along u. With first = 4 and count = 2 the cell is a = 4, b = 5, c = 6, d = 7,
            // split along the diagonal a-d.
            const std::uint32_t a = first + i * count + j;
            const std::uint32_t b = a + 1;
            const std::uint32_t c = a + count;
            const std::uint32_t d = c + 1;
            const glm::vec3 outward = mesh.normals[a] + mesh.normals[d];
            AddTriangle(mesh, a, c, d, outward);
            AddTriangle(mesh, a, d, b, outward);
        }
    }
}

const glm::vec3 kCubeNormals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};

MeshData BuildBox() {
    MeshData mesh;
    for (const glm::vec3& normal : kCubeNormals) {
        // Two steps make one cell per face: 24 vertices and 12 triangles for the whole box, with
        // flat normals.
        AddCubeFace(mesh, normal, {-0.5f, 0.5f}, [&](const glm::vec3& p, glm::vec3& position, glm::vec3& n) {
            position = p;
            n = normal;
        });
    }
    return mesh;
}

// A chamfered cube: each face inset by the bevel, a strip along every edge
// and a triangle at every corner, all sharing the faces' vertices. The
// strips blend the two faces' normals, so the edges read as rounded.
MeshData BuildBevelledBox() {
    const float bevel = 0.08f;
    MeshData mesh;
    // Vertex of face f at the cube corner with signs d, in face order.
    std::map<std::pair<int, std::tuple<int, int, int>>, std::uint32_t> vertexAt;
    for (int face = 0; face < 6; ++face) {
        const glm::vec3 normal = kCubeNormals[face];
        for (int corner = 0; corner < 8; ++corner) {
            // Bits 0, 1 and 2 of the corner number give the signs of x, y and z: corner 5 is (1,
            // -1, 1). cornerSigns below must use the same coding, as the signs are the key into
            // vertexAt.
            const glm::ivec3 signs((corner & 1) ? 1 : -1, (corner & 2) ? 1 : -1, (corner & 4) ? 1 : -1);
            if (glm::dot(glm::vec3(signs), normal) < 0.5f) {
                continue;  // not a corner of this face
            }
            const glm::vec3 inset = glm::vec3(signs) * (0.5f - bevel);
            // The inset applies only to the two axes across the face; along the normal the vertex
            // stays at 0.5. On the +x face, signs (1, 1, -1) give (0.5, 0.42, -0.42).
            const glm::vec3 position = inset * (glm::vec3(1.0f) - glm::abs(normal)) + normal * 0.5f;
            vertexAt[{face, {signs.x, signs.y, signs.z}}] = static_cast<std::uint32_t>(mesh.positions.size());
            AddVertex(mesh, position, normal);
        }
    }
    const auto at = [&](const int face, const glm::ivec3& signs) {
        // map::at throws if the corner is not on the face, so callers check with onFace first.
        return vertexAt.at({face, {signs.x, signs.y, signs.z}});
    };
    const auto cornerSigns = [](const int corner) {
        return glm::ivec3((corner & 1) ? 1 : -1, (corner & 2) ? 1 : -1, (corner & 4) ? 1 : -1);
    };
    const auto onFace = [&](const int face, const glm::ivec3& signs) {
        return glm::dot(glm::vec3(signs), kCubeNormals[face]) > 0.5f;
    };
    // Faces: two triangles each.
    for (int face = 0; face < 6; ++face) {
        std::vector<std::uint32_t> corners;
        std::vector<glm::ivec3> signsOf;
        for (int corner = 0; corner < 8; ++corner) {
            if (onFace(face, cornerSigns(corner))) {
                signsOf.push_back(cornerSigns(corner));
                corners.push_back(at(face, cornerSigns(corner)));
            }
        }
        // Order the four corners around the face: 0 and 3 are opposite.
        const glm::vec3 normal = kCubeNormals[face];
        // Corners arrive in ascending number. On +x they are 1, 3, 5, 7, with (y, z) signs (-,-),
        // (+,-), (-,+), (+,+), so 0-3 is the diagonal both triangles share.
        AddTriangle(mesh, corners[0], corners[1], corners[3], normal);
        AddTriangle(mesh, corners[0], corners[3], corners[2], normal);
    }
    // Edges: a quad between two neighbouring faces.
    for (int a = 0; a < 6; ++a) {
        for (int b = a + 1; b < 6; ++b) {
            // The dot product is -1 for opposite faces and 0 for neighbours. Of the 15 pairs, 3
            // are opposite, which leaves the cube's 12 edges.
            if (std::abs(glm::dot(kCubeNormals[a], kCubeNormals[b])) > 0.5f) {
                continue;  // opposite faces
            }
            std::vector<glm::ivec3> shared;
            for (int corner = 0; corner < 8; ++corner) {
                if (onFace(a, cornerSigns(corner)) && onFace(b, cornerSigns(corner))) {
                    shared.push_back(cornerSigns(corner));
                }
            }
            const glm::vec3 outward = kCubeNormals[a] + kCubeNormals[b];
            // Two neighbouring faces share exactly two corners. Going along the edge on face a and
            // back on face b walks round the strip, so the two triangles do not overlap.
            AddTriangle(mesh, at(a, shared[0]), at(a, shared[1]), at(b, shared[1]), outward);
            AddTriangle(mesh, at(a, shared[0]), at(b, shared[1]), at(b, shared[0]), outward);
        }
    }
    // Corners: a triangle between the three faces that meet there.
    for (int corner = 0; corner < 8; ++corner) {
        const glm::ivec3 signs = cornerSigns(corner);
        std::vector<std::uint32_t> three;
        for (int face = 0; face < 6; ++face) {
            if (onFace(face, signs)) {
                three.push_back(at(face, signs));
            }
        }
        // The three vertices come in face order, which winds differently from corner to corner;
        // the diagonal given as outward lets AddTriangle put that right.
        AddTriangle(mesh, three[0], three[1], three[2], glm::vec3(signs));
    }
    return mesh;
}

MeshData BuildQuad() {
    MeshData mesh;
    const glm::vec3 normal(0.0f, 0.0f, -1.0f);
    AddVertex(mesh, {-0.5f, -0.5f, 0.0f}, normal);
    AddVertex(mesh, {0.5f, -0.5f, 0.0f}, normal);
    AddVertex(mesh, {0.5f, 0.5f, 0.0f}, normal);
    AddVertex(mesh, {-0.5f, 0.5f, 0.0f}, normal);
    // This order winds towards +z, against the normal, so AddTriangle stores 0, 2, 1 and then 0,
    // 3, 2.
    AddTriangle(mesh, 0, 1, 2, normal);
    AddTriangle(mesh, 0, 2, 3, normal);
    return mesh;
}

MeshData BuildCylinder() {
    const int sides = 32;
    const float radius = 0.5f;
    const float halfHeight = 1.0f;
    MeshData mesh;
    // Side: two rings with outward normals.
    for (int i = 0; i <= sides; ++i) {
        // The loop runs to i == sides, so the first column is repeated at the full turn. That
        // gives 33 columns, and the last side quad can use a + 3 = 65 without wrapping back to 0.
        const float angle = glm::two_pi<float>() * static_cast<float>(i) / sides;
        const glm::vec3 normal(std::cos(angle), 0.0f, std::sin(angle));
        AddVertex(mesh, normal * radius + glm::vec3(0, -halfHeight, 0), normal);
        AddVertex(mesh, normal * radius + glm::vec3(0, halfHeight, 0), normal);
    }
    for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(sides); ++i) {
        // Columns are stored bottom then top: a and a + 1 are this column's, a + 2 and a + 3 the
        // next one's.
        const std::uint32_t a = i * 2;
        const glm::vec3 outward = mesh.normals[a];
        AddTriangle(mesh, a, a + 1, a + 3, outward);
        AddTriangle(mesh, a, a + 3, a + 2, outward);
    }
    // Caps: a centre and a ring each.
    for (const float side : {-1.0f, 1.0f}) {
        const glm::vec3 normal(0.0f, side, 0.0f);
        const auto centre = static_cast<std::uint32_t>(mesh.positions.size());
        // The caps cannot reuse the side's rings, whose normals point sideways; they need the same
        // positions again with a normal along y.
        AddVertex(mesh, {0.0f, side * halfHeight, 0.0f}, normal);
        for (int i = 0; i <= sides; ++i) {
            const float angle = glm::two_pi<float>() * static_cast<float>(i) / sides;
            AddVertex(mesh, {std::cos(angle) * radius, side * halfHeight, std::sin(angle) * radius}, normal);
        }
        for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(sides); ++i) {
            // The ring starts right after the centre. For the last i, 31, centre + 2 + i is the
            // repeated closing point.
            AddTriangle(mesh, centre, centre + 1 + i, centre + 2 + i, normal);
        }
    }
    return mesh;
}

// Averages the normals of the vertices that share a position.
void ComputeSmoothNormals(MeshData& mesh) {
    std::map<std::tuple<float, float, float>, glm::vec3> sums;
    const auto key = [](const glm::vec3& p) {
        // Rounding to four decimals lets points that differ only by float error share a key, such
        // as the cylinder's first and closing columns.
        const auto round = [](const float value) { return std::round(value * 10000.0f) / 10000.0f; };
        return std::make_tuple(round(p.x), round(p.y), round(p.z));
    };
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
        glm::vec3& sum = sums.try_emplace(key(mesh.positions[i]), 0.0f).first->second;
        // Count each distinct face direction once, so a corner of a box
        // points along its diagonal.
        bool seen = false;
        // Compares with every earlier vertex, so the cost grows with the square of the vertex
        // count. A dot product above 0.9999 means normals less than about 0.8 degrees apart.
        for (std::size_t j = 0; j < i; ++j) {
            if (key(mesh.positions[j]) == key(mesh.positions[i]) &&
                glm::dot(mesh.normals[j], mesh.normals[i]) > 0.9999f) {
                seen = true;
                break;
            }
        }
        if (!seen) {
            // At the box corner (0.5, 0.5, 0.5) the sum is (1, 1, 1), which normalizes to about
            // 0.577 on each axis. On a cylinder's rim the side and cap normals average to 45
            // degrees.
            sum += mesh.normals[i];
        }
    }
    mesh.smoothNormals.clear();
    for (const glm::vec3& position : mesh.positions) {
        const glm::vec3 sum = sums[key(position)];
        // Normals that cancel out leave no direction; a zero vector avoids the NaN that
        // normalizing it would give.
        mesh.smoothNormals.push_back(glm::length(sum) > 1e-6f ? glm::normalize(sum) : glm::vec3(0.0f));
    }
}

}  // namespace

MeshData BuildMesh(const MeshKind kind) {
    MeshData mesh;
    switch (kind) {
    case MeshKind::Box: mesh = BuildBox(); break;
    case MeshKind::Quad: mesh = BuildQuad(); break;
    case MeshKind::Cylinder: mesh = BuildCylinder(); break;
    case MeshKind::BevelledBox: mesh = BuildBevelledBox(); break;
    }
    ComputeSmoothNormals(mesh);
    return mesh;
}

const MeshData& BuiltInMesh(const MeshKind kind) {
    // Built on the first call, and the language makes that initialization thread-safe. The order
    // must match MeshKind's values, because the kind is used as the index below; a new kind needs
    // an entry here and a case in BuildMesh.
    static const MeshData meshes[4] = {BuildMesh(MeshKind::Box), BuildMesh(MeshKind::Quad),
                                       BuildMesh(MeshKind::Cylinder), BuildMesh(MeshKind::BevelledBox)};
    return meshes[static_cast<int>(kind)];
}

}  // namespace hl
