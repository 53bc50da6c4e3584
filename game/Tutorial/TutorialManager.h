#pragma once

#include <memory>
#include <vector>

#include "Tutorial/DataTutorial.h"
#include "engine/content/Template.h"
#include "engine/scene/Component.h"

// The guided tutorial of levels 1 and 2: a hand acts each expected move out
// and only the colliders of that move stay on. Does nothing in other levels.
class TutorialManager : public hl::Component {
public:
    // The first step; until then moves do not advance the tutorial.
    void OnStart();
    // The next step, or the end of the tutorial.
    void LoadStep();
    void AddHand(int blockI, int tileGroupI, bool isD);
    void RemoveHand();
    void DisableAllColliders();
    void EnableAllColliders();
    // The step loaded last; none before the first.
    const DataTutorial* GetDataTutorial() const;

    void Awake() override;

private:
    // Gives the colliders back, once, and leaves no hand.
    void End();

    std::vector<DataTutorial> _dataTutorials;
    int _indexStep = 0;
    std::shared_ptr<hl::Template> _handPrefab;
    hl::Ref<hl::GameObject> _hand;
    bool _isStarted = false;
    bool _isOver = false;
};
