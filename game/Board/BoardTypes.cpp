/*
 * Ties the board's and the deck's component classes, and three enums, to text names in the
 * engine's two registries, so that content can refer to them by string. RegisterBoardTypes is the
 * one entry point: it runs the local enum helper, then makes one Register call per component
 * class. Nothing is kept here, as all results go into the static registries. It has to run before
 * content that uses these names is loaded.
 */
#include "Board/BoardTypes.h"

#include "Board/BlockController.h"
#include "Board/BlockGroupController.h"
#include "Board/BoardCamera.h"
#include "Board/BoardController.h"
#include "Board/CardboardController.h"
#include "Board/CoinMove.h"
#include "Board/DeckColumns.h"
#include "Board/DragObject.h"
#include "Board/LineController.h"
#include "Board/LinkController.h"
#include "Board/LinkGroupController.h"
#include "Board/LookAtCamera.h"
#include "Board/MaskObject.h"
#include "Board/PlayerController.h"
#include "Board/Ragdoll.h"
#include "Board/SpawnerController.h"
#include "Board/StepController.h"
#include "Board/StepIndicatorElement.h"
#include "Board/StepIndicatorManager.h"
#include "Board/Text3DManager.h"
#include "Board/Text3DType.h"
#include "Board/ThemeManager.h"
#include "Board/TileController.h"
#include "Board/TileGroupController.h"
#include "Models/ColorType.h"
#include "Models/OrientationType.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/EnumRegistry.h"

namespace huelink {

namespace {

// Each pair sets a spelling beside its enumerator. The strings are independent of the C++
// identifiers: renaming an enumerator leaves content readable, while changing a string cuts off
// content that still has the old spelling. A new enumerator has no name until a pair is added
// here.
void RegisterBoardEnums() {
    // NONE and HIDDEN stand in the same list as the seven colours, so content can name those two
    // values as well.
    hl::EnumRegistry::Register<ColorType>("ColorType", {{"RED", ColorType::RED},
                                                        {"GREEN", ColorType::GREEN},
                                                        {"YELLOW", ColorType::YELLOW},
                                                        {"PURPLE", ColorType::PURPLE},
                                                        {"BLUE", ColorType::BLUE},
                                                        {"PINK", ColorType::PINK},
                                                        {"ORANGE", ColorType::ORANGE},
                                                        {"NONE", ColorType::NONE},
                                                        {"HIDDEN", ColorType::HIDDEN}});
    hl::EnumRegistry::Register<OrientationType>("OrientationType",
                                                {{"ROW", OrientationType::ROW}, {"COLUMN", OrientationType::COLUMN}});
    // Every name is written out with its enumerator, so the order of the rows does not decide
    // which value a name gets.
    hl::EnumRegistry::Register<Text3DType>("Text3DType", {{"PERFECT", Text3DType::PERFECT},
                                                          {"WOW", Text3DType::WOW},
                                                          {"WONDERFUL", Text3DType::WONDERFUL},
                                                          {"INCREDIBLE", Text3DType::INCREDIBLE},
                                                          {"GREAT", Text3DType::GREAT},
                                                          {"CLEVER", Text3DType::CLEVER},
                                                          {"SUPER", Text3DType::SUPER}});
}

}  // namespace

void RegisterBoardTypes() {
    // Enums go first, so their names are already known when the components that may use them are
    // registered.
    RegisterBoardEnums();
    hl::ComponentRegistry::Register<BoardController>("BoardController");
    hl::ComponentRegistry::Register<StepController>("StepController");
    hl::ComponentRegistry::Register<StepIndicatorManager>("StepIndicatorManager");
    hl::ComponentRegistry::Register<StepIndicatorElement>("StepIndicatorElement");
    hl::ComponentRegistry::Register<TileController>("TileController");
    hl::ComponentRegistry::Register<TileGroupController>("TileGroupController");
    hl::ComponentRegistry::Register<LinkController>("LinkController");
    hl::ComponentRegistry::Register<LinkGroupController>("LinkGroupController");
    hl::ComponentRegistry::Register<BlockController>("BlockController");
    hl::ComponentRegistry::Register<BlockGroupController>("BlockGroupController");
    hl::ComponentRegistry::Register<DragObject>("DragObject");
    hl::ComponentRegistry::Register<SpawnerController>("SpawnerController");
    // The string names the class; the names of its content fields come from its own Fields
    // override.
    hl::ComponentRegistry::Register<CardboardController>("CardboardController");
    hl::ComponentRegistry::Register<CoinMove>("CoinMove");
    hl::ComponentRegistry::Register<Text3DManager>("Text3DManager");
    hl::ComponentRegistry::Register<ThemeManager>("ThemeManager");
    hl::ComponentRegistry::Register<BoardCamera>("BoardCamera");
    // Finds its SpawnerController with GetComponent in Awake, so content must put both on the same
    // object; without one, Arrange returns at once.
    hl::ComponentRegistry::Register<DeckColumns>("DeckColumns");
    hl::ComponentRegistry::Register<LookAtCamera>("LookAtCamera");
    hl::ComponentRegistry::Register<MaskObject>("MaskObject");
    hl::ComponentRegistry::Register<Ragdoll>("Ragdoll");
    // Its methods are empty, but content carries the component, so its name must still be known.
    hl::ComponentRegistry::Register<LineController>("LineController");
    hl::ComponentRegistry::Register<PlayerController>("PlayerController");
}

}  // namespace huelink
