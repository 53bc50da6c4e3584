#pragma once

#include <gtest/gtest.h>

#include "Global/DataState.h"
#include "Utils/LevelHandlers.h"
#include "engine/platform/KeyValueStore.h"

// Each case starts as a fresh install in a new process: an empty store, no
// cached design, the initial game state.
class FreshGame : public testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }

private:
    static void Reset() {
        hl::SetStore(nullptr);
        LevelHandlers::ResetInstance();
        DataState::GameState = GameState::MAIN_MENU;
        DataState::currentLevel = 1;
        DataState::isFromNextLevel = false;
    }
};
