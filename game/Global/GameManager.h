#pragma once

#include <memory>

#include "Models/DataLevel.h"
#include "engine/scene/Component.h"

// Shows the screen of the current game state and runs the win and the loss.
class GameManager : public hl::Component {
public:
    // Starts the win when the state is IN_GAME; ignored otherwise.
    void Win(float duration);
    // Starts the loss when the state is IN_GAME; ignored otherwise.
    void Lose();
    // The current level's design, fetched once.
    std::shared_ptr<DataLevel> GetDataLevel();

private:
    std::shared_ptr<DataLevel> _dataLevel;
};
