#pragma once

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "engine/Scenes/SceneRegistry.h"
#include "game/Sources/Runtime/Activities/PiggyBank/Load/LoadPiggyBankCommand.h"

// The lobby's piggy-bank icon on "PiggyBank": the icon's parent at the left edge under the map's
// interface, the coin flights' start point, LoadPiggyBankCommand (with the entry's loading panel
// and input blocker), LoadPiggyBankBehaviorTree started once by the lobby's start, and
// PiggyBankStateChangedRunner reloading the bank after a contribution made while the lobby is open.
namespace Client::Runtime::PiggyBankIconScenePart {

inline constexpr const char* ObjectName = "PiggyBank";
inline constexpr const char* IconParentName = "PiggyBankIconParent";
inline constexpr const char* FromTargetCoinsName = "FromTargetCoins";

Engine::Ref<LoadPiggyBankCommand> Build(Engine::SceneBuildContext& context, Engine::Transform& canvas,
                                        Engine::Ref<Engine::GameObject> loadingPanel, Engine::Ref<Engine::GameObject> inputBlocker);

} // namespace Client::Runtime::PiggyBankIconScenePart
