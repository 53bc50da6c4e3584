#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace huelink {

// The loading scene: re-plans the reminders, puts the game back to the main
// menu state and loads the main scene behind a progress bar.
class LoadingManager : public hl::Component {
public:
    hl::Ref<hl::Slider> slider;
    hl::Ref<hl::Text> percentage;

    // The loading manager of the most recent loading scene. It outlives its
    // scene: never call through it, GoToLoadingMenu needs no instance.
    static inline hl::Ref<LoadingManager> Instance;

    // Drops the cached design, marks that the game comes from a level and
    // loads the loading scene. Acts only on shared state and the scene loader.
    static void GoToLoadingMenu();

    // The shown progress after one frame: towards `reported` by at most
    // `deltaTime`, landing on it when it is that close.
    static float MoveProgress(float progress, float reported, float deltaTime);
    // "{0} %" with the progress times 100, truncated.
    static std::string PercentageText(float progress);

    hl::Routine LoadSceneCoroutine();

    void Awake() override;
    void Start() override;
    void Fields(hl::FieldVisitor& visitor) override;

private:
    // A stored level that has no design (below 1 and no multiple of 15,
    // written by no build of the game) becomes level 1, said on stderr.
    static void StartAtLevelOneWithoutDesign();

    float _progress = 0.0f;
};

}  // namespace huelink
