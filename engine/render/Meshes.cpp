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
    const glm::vec3 u = std::abs(normal.y) > 0.5f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
    const glm::vec3 v = glm::cross(normal, u);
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
    for (std::uint32_t i = 0; i + 1 < count; ++i) {
        for (std::uint32_t j = 0; j + 1 < count; ++j) {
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
        AddCubeFace(mesh, normal, {-0.5f, 0.5f}, [&](const glm::vec3& p, glm::vec3& position, glm::vec3& n) {
            position = p;
            n = normal;
        });
    }
    return mesh;
}

MeshData BuildBevelledBox() {
    const float radius = 0.1f;
    const int segments = 3;
    std::vector<float> steps;
    for (int i = 0; i <= segments; ++i) {
        const float angle = glm::half_pi<float>() * static_cast<float>(i) / segments;
        steps.push_back(-0.5f + radius * (1.0f - std::sin(angle)));
    }
    for (int i = segments; i >= 0; --i) {
        const float angle = glm::half_pi<float>() * static_cast<float>(i) / segments;
        steps.push_back(0.5f - radius * (1.0f - std::sin(angle)));
    }
    MeshData mesh;
    for (const glm::vec3& normal : kCubeNormals) {
        AddCubeFace(mesh, normal, steps, [&](const glm::vec3& p, glm::vec3& position, glm::vec3& n) {
            const glm::vec3 inner = glm::clamp(p, glm::vec3(-0.5f + radius), glm::vec3(0.5f - radius));
            const glm::vec3 offset = p - inner;
            n = glm::length(offset) > 1e-6f ? glm::normalize(offset) : normal;
            position = inner + n * radius;
        });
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
        const float angle = glm::two_pi<float>() * static_cast<float>(i) / sides;
        const glm::vec3 normal(std::cos(angle), 0.0f, std::sin(angle));
        AddVertex(mesh, normal * radius + glm::vec3(0, -halfHeight, 0), normal);
        AddVertex(mesh, normal * radius + glm::vec3(0, halfHeight, 0), normal);
    }
    for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(sides); ++i) {
        const std::uint32_t a = i * 2;
        const glm::vec3 outward = mesh.normals[a];
        AddTriangle(mesh, a, a + 1, a + 3, outward);
        AddTriangle(mesh, a, a + 3, a + 2, outward);
    }
    // Caps: a centre and a ring each.
    for (const float side : {-1.0f, 1.0f}) {
        const glm::vec3 normal(0.0f, side, 0.0f);
        const auto centre = static_cast<std::uint32_t>(mesh.positions.size());
        AddVertex(mesh, {0.0f, side * halfHeight, 0.0f}, normal);
        for (int i = 0; i <= sides; ++i) {
            const float angle = glm::two_pi<float>() * static_cast<float>(i) / sides;
            AddVertex(mesh, {std::cos(angle) * radius, side * halfHeight, std::sin(angle) * radius}, normal);
        }
        for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(sides); ++i) {
            AddTriangle(mesh, centre, centre + 1 + i, centre + 2 + i, normal);
        }
    }
    return mesh;
}

// Averages the normals of the vertices that share a position.
void ComputeSmoothNormals(MeshData& mesh) {
    std::map<std::tuple<float, float, float>, glm::vec3> sums;
    const auto key = [](const glm::vec3& p) {
        const auto round = [](const float value) { return std::round(value * 10000.0f) / 10000.0f; };
        return std::make_tuple(round(p.x), round(p.y), round(p.z));
    };
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
        glm::vec3& sum = sums.try_emplace(key(mesh.positions[i]), 0.0f).first->second;
        // Count each distinct face direction once, so a corner of a box
        // points along its diagonal.
        bool seen = false;
        for (std::size_t j = 0; j < i; ++j) {
            if (key(mesh.positions[j]) == key(mesh.positions[i]) &&
                glm::dot(mesh.normals[j], mesh.normals[i]) > 0.9999f) {
                seen = true;
                break;
            }
        }
        if (!seen) {
            sum += mesh.normals[i];
        }
    }
    mesh.smoothNormals.clear();
    for (const glm::vec3& position : mesh.positions) {
        const glm::vec3 sum = sums[key(position)];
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

}  // namespace hl
