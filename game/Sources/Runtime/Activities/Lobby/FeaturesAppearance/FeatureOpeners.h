#pragma once

#include <memory>

#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/System/Analytics/ScreenInteractionEventData.h"
#include "packages/behaviortree-engine/Assets/AssetSceneLoader.h"
#include "game/Sources/Runtime/System/Interfaces/IOpenStreakPopupBehaviorTree.h"
#include "game/Sources/Runtime/System/Interfaces/IOpenWeeklyQuestsPopupBehaviorTree.h"
#include "packages/behaviortree/Core/IBehaviorTreeExecutable.h"

namespace Client::Runtime {

class PlayOneShotEffect;

// The openers of the features the lobby opens by itself, each entered through its own small
// interface: the weekly-quests and win-streak popups (System/Interfaces, bound by their
// features) and the race.
class IOpenRaceBehaviorTree : public BehaviorTree::IBehaviorTreeExecutable<> {};

// The race's own opening (OpenRaceBehaviorTree::Open, without a tap effect).
std::shared_ptr<IOpenRaceBehaviorTree> RaceOpener(std::shared_ptr<BehaviorTree::Engine::Assets::AssetSceneLoader> loader,
                                                  std::shared_ptr<Analytics::ISendScreenInteractionAnalyticsEventCommand> send,
                                                  Engine::Ref<PlayOneShotEffect> player);

} // namespace Client::Runtime
