#pragma once

#include <filesystem>
#include <string>

#include "board_fixture.h"

#include "Board/Text3DManager.h"
#include "Sound/SoundManager.h"
#include "UI/AllTimeController.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Template.h"
#include "engine/ui/Canvas.h"

namespace boardtest {

using namespace huelink;

// The game's own content: the world, the board and the deck templates of the
// main scene, with a sound manager, a reward text manager and a header made
// here. Skips when the content is not in the tree.
class RealScene : public BoardScene {
protected:
    void SetUp() override {
        BoardScene::SetUp();
        const std::string root = std::string(HUELINK_SOURCE_DIR) + "/content";
        if (!std::filesystem::exists(root + "/Prefabs/Scene/Deck.json")) {
            GTEST_SKIP() << "the board and deck content is not in this tree";
        }
        hl::Resources::SetContentRoot(root);
    }

    void BuildScene() override {
        for (const char* part : {"Prefabs/Scene/World", "Prefabs/Scene/Board"}) {
            hl::Instantiate(*hl::Resources::LoadTemplate(part));
        }
        const hl::Ref<hl::GameObject> sound = scene().CreateObject("Sound");
        sound->AddComponent<hl::AudioSource>();
        sound->AddComponent<SoundManager>();
        const hl::Ref<hl::GameObject> canvas = scene().CreateObject("Canvas");
        canvas->AddComponent<hl::Canvas>();
        const hl::Ref<hl::GameObject> header = scene().CreateObject("Header", &canvas->GetTransform());
        const hl::Ref<hl::GameObject> content = scene().CreateObject("Content", &header->GetTransform());
        header->AddComponent<AllTimeController>()->content = content;
        scene().CreateObject("RewardTexts")->AddComponent<Text3DManager>();
        hl::Instantiate(*hl::Resources::LoadTemplate("Prefabs/Scene/Deck"));
    }
};

}  // namespace boardtest
