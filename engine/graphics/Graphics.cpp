/*
 * Registers the graphics types and translates the components of a scene into the draw records of a
 * frame. BuildWorldDraws clears the earlier draws, takes the view from the main camera, and then
 * has one helper each for light, meshes, particles and texts read the scene and fill its part of
 * the list. Data flows one way, from components to records, and disabled components are left out.
 * Nothing is sorted here.
 */
#include "engine/graphics/Graphics.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/content/ComponentRegistry.h"
#include "engine/graphics/Animator.h"
#include "engine/graphics/AnimatorController.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Outline.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/TextMesh.h"
#include "engine/scene/Scene.h"

namespace hl {

// Each string is the name a type is registered under, independent of the C++ class name, so
// renaming a class does not change it.
void RegisterGraphicsTypes() {
    RegisterMaterialLoader();
    RegisterAnimatorControllerLoader();
    RegisterMeshKind();
    ComponentRegistry::Register<Camera>("Camera");
    ComponentRegistry::Register<Light>("Light");
    ComponentRegistry::Register<MeshRenderer>("MeshRenderer");
    ComponentRegistry::Register<Outline>("Outline");
    ComponentRegistry::Register<ParticleSystem>("ParticleSystem");
    ComponentRegistry::Register<TextMesh>("TextMesh");
    ComponentRegistry::Register<Animator>("Animator");
}

namespace {

void AddLight(const Scene& scene, RenderList& frame) {
    // Starts from the defaults, so a scene without an enabled light does not keep the light of the
    // frame before.
    frame.light = LightSetup();
    for (const Ref<Light>& light : scene.FindObjectsOfType<Light>()) {
        if (light->IsEnabled()) {
            frame.light.direction = light->GetTransform().Forward();
            frame.light.color = glm::vec3(light->color);
            frame.light.intensity = light->intensity;
            frame.light.ambient = glm::vec3(light->ambient);
            // The first enabled light is the one used; later ones have no effect.
            return;
        }
    }
}

void AddMeshes(const Scene& scene, RenderList& frame) {
    for (const Ref<MeshRenderer>& renderer : scene.FindObjectsOfType<MeshRenderer>()) {
        if (!renderer->IsEnabled()) {
            continue;
        }
        MeshDraw draw;
        draw.mesh = renderer->mesh;
        draw.model = renderer->GetTransform().GetLocalToWorldMatrix();
        draw.color = renderer->DrawColor();
        draw.transparent = renderer->DrawTransparent();
        draw.renderQueue = renderer->DrawRenderQueue();
        // The nearest outline on the object or above it decides.
        const Ref<Outline> outline = renderer->GetComponentInParent<Outline>(true);
        // If the outline found is disabled, the mesh gets none, even when an enabled one sits
        // higher up.
        if (outline && outline->IsEnabled()) {
            draw.outline = true;
            draw.outlineColor = outline->color;
            draw.outlineWidth = outline->width;
        }
        frame.meshes.push_back(draw);
    }
}

void AddParticles(const Scene& scene, RenderList& frame) {
    for (const Ref<ParticleSystem>& system : scene.FindObjectsOfType<ParticleSystem>()) {
        if (!system->IsEnabled()) {
            continue;
        }
        for (const ParticleSystem::Particle& particle : system->Particles()) {
            ParticleQuad quad;
            quad.position = particle.position;
            // The size is shared by the whole system, while the colour is worked out for each
            // particle.
            quad.size = system->startSize;
            quad.color = system->ColorOf(particle);
            frame.particles.push_back(quad);
        }
    }
}

void AddTexts(const Scene& scene, RenderList& frame) {
    for (const Ref<TextMesh>& label : scene.FindObjectsOfType<TextMesh>()) {
        if (!label->IsEnabled() || label->text.empty()) {
            continue;
        }
        const Transform& transform = label->GetTransform();
        WorldText text;
        text.position = transform.GetPosition();
        text.rotation = transform.GetRotation();
        text.faceCamera = label->faceCamera;
        text.text = label->text;
        // Only the vertical scale counts: a font size of 2 under a scale of (3, 0.5, 1) becomes 1.
        text.fontSize = label->fontSize * transform.GetLossyScale().y;
        text.color = label->color;
        frame.texts.push_back(text);
    }
}

}  // namespace

void BuildWorldDraws(Scene& scene, RenderList& frame) {
    frame.ClearDraws();
    // Main looks at the current engine's scene and not at `scene`, so the two must be the same for
    // the view to match the draws.
    const Ref<Camera> camera = Camera::Main();
    // Without a main camera the view and clear colour are not set here, but the light and the
    // draws are still collected.
    if (camera) {
        frame.camera = camera->View();
        frame.clearColor = camera->backgroundColor;
    }
    AddLight(scene, frame);
    AddMeshes(scene, frame);
    AddParticles(scene, frame);
    AddTexts(scene, frame);
}

}  // namespace hl
