#pragma once

#include "Rules/Layout.h"

#include <glm/vec3.hpp>

#include <filesystem>
#include <string>
#include <vector>

namespace layoutcheck {

using namespace huelink;

// What the board's geometry rests on, read from the block group template
// "Prefabs/BlockGroupPrefab" as the game holds it: lifted and scaled
// (DragObject), its blocks shrunk (BlockController).
struct HeldGroupGeometry {
    float pitch = 0.0f;         // world distance between the blocks of a held group
    glm::vec3 blockHalf{0.0f};  // half size of a held block's collider, world units
    float blockCentreY = 0.0f;  // world height of its collider while held: the tiles' plane
    bool blockIsTrigger = false;
};

// Reads the block group template; errors name the file.
bool ReadHeldGroupGeometry(const std::filesystem::path& contentRoot, HeldGroupGeometry& geometry,
                           std::vector<std::string>& errors);

// Reads a step template ("Prefabs/Levels/16/Step0") into the layout the game plays: link groups,
// tile groups and tiles in hierarchy order, the links of each link group in hierarchy order
// (their registration order), the grid cell of every tile where it stands once the step has
// settled and its hidden link groups have risen. Also checks what makes a drop work there: the
// tiles on a grid of the held group's pitch, tile colliders that a held block reaches and
// touches one at a time, hidden link groups below their place with their tile groups shrunk.
// Problems go to `errors`, each naming the file.
rules::StepLayout ReadStepTemplate(const std::filesystem::path& contentRoot, const std::string& resourcePath,
                                   const HeldGroupGeometry& held, std::vector<std::string>& errors);

}  // namespace layoutcheck
