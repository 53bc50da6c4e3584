#pragma once

#include <gtest/gtest.h>

#include "Global/DataState.h"
#include "Utils/LevelHandlers.h"
#include "engine/services_fresh.h"

// Each case starts as a fresh install in a new process: the engine's slots at
// their defaults (an empty store among them), no cached design, the initial
// game state.
class FreshGame : public test::FreshServices {
protected:
    void SetUp() override { ResetGame(); }
    void TearDown() override {
        ResetGame();
        FreshServices::TearDown();
    }

private:
    static void ResetGame() {
        huelink::LevelHandlers::ResetInstance();
        huelink::DataState::GameState = huelink::GameState::MAIN_MENU;
        huelink::DataState::currentLevel = 1;
        huelink::DataState::isFromNextLevel = false;
    }
};
