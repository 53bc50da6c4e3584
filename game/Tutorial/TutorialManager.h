#pragma once

#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "Tutorial/DataTutorial.h"
#include "engine/scene/Component.h"

namespace hl {
class Template;
}

namespace huelink {

class BlockGroupController;
class HandController;
class TileGroupController;

// The guided tutorial of levels 1 and 2: each step shows the hand acting out
// one move and switches off every collider of the board and the deck but the
// ones of that move. Does nothing in other levels. Its object lies in a
// screen-overlay canvas: the hand is placed by screen points.
class TutorialManager : public hl::Component {
public:
    void Awake() override;
    // Moves on from a shown step whose move can no longer be made.
    void Update() override;

    // The level start, 0.5 s after IN_GAME: the next step (the first one,
    // unless a move made before has loaded it).
    void OnStart();
    // Every valid drop and every tap on the box that deals: the next step,
    // or the end of the tutorial.
    void LoadStep();
    void AddHand(int blockI, int tileGroupI, bool isD);
    void RemoveHand();
    void DisableAllColliders();
    // Covered block groups stay off: they are never pressable.
    void EnableAllColliders();
    // The step loaded last; none before the first.
    const DataTutorial* GetDataTutorial() const;

    hl::Ref<HandController> GetHand() const { return _hand; }
    int GetIndexStep() const { return _indexStep; }

private:
    // The tutorial's block group of a deck column: the top of that column.
    hl::Ref<BlockGroupController> FindBlockGroup(int blockI) const;
    // The tile group at tile1 (1) or tile2 (2) of the first link found.
    hl::Ref<TileGroupController> FindTileGroup(int tileGroupI) const;
    // Whether the move of a step can be made now.
    bool CanPlay(const DataTutorial& step) const;
    // Whether the move of the step on screen can still be made.
    bool CanStillPlay() const;
    // A tap on the box deals: a normal box, or a bought bonus box opening.
    bool CanDeal() const;
    bool CanDrop(const hl::Ref<BlockGroupController>& blockGroup, const hl::Ref<TileGroupController>& tileGroup) const;
    void EndTutorial();
    // Places the hand again after the window changed size.
    void FollowScreenSize();
    // The hand template, at the first step: levels without a tutorial need none.
    void LoadHandPrefab();

    std::vector<DataTutorial> _dataTutorials;
    int _indexStep = 0;
    std::shared_ptr<hl::Template> _handPrefab;
    hl::Ref<HandController> _hand;
    // What the step on screen names.
    hl::Ref<BlockGroupController> _stepBlockGroup;
    hl::Ref<TileGroupController> _stepTileGroup;
    glm::ivec2 _handScreenSize{0, 0};  // the screen size the hand was placed for
    bool _isReplacingHand = false;     // the size changed last frame
    bool _isStarted = false;
    bool _isOver = false;
};

}  // namespace huelink
