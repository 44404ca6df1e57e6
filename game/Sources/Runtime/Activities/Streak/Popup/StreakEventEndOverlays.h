#pragma once

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/Activities/Streak/EventEnd/ShowCompleteStreakBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Streak/EventEnd/ShowCongratsStreakBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Streak/EventEnd/ShowEndStreakBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Streak/EventEnd/StreakPopupTimerBehaviorTree.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

// The overlays that close an event, laid out under `parent` with their trees on `trees`, each
// off until shown and keeping the touches under it: the congratulation ("Continue" on
// `EndCongratsStreakBehaviorTree`), the completion ("Done" on `HideCompleteStreakBehaviorTree`,
// then `close`) and the end ("OK" on `CloseEndStreakBehaviorTree`, then `reinit` or `close`);
// and the countdown tree that hands over to the completion or the end.
namespace Client::Runtime::StreakEventEndOverlays {

inline constexpr const char* CongratsCloseText = "Continue";
inline constexpr const char* CompleteCloseText = "Done";
inline constexpr const char* EndCloseText = "OK";

struct Parts {
    Engine::Ref<Engine::GameObject> congrats;
    Engine::Ref<ShowCongratsStreakBehaviorTree> showCongrats;
    Engine::Ref<Engine::GameObject> complete;
    Engine::Ref<ShowCompleteStreakBehaviorTree> showComplete;
    Engine::Ref<Engine::GameObject> end;
    Engine::Ref<ShowEndStreakBehaviorTree> showEnd;
    Engine::Ref<StreakPopupTimerBehaviorTree> timer;
};

Parts Add(Engine::Transform& parent, Engine::GameObject& trees, const Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>>& close,
          const Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>>& reinit);

} // namespace Client::Runtime::StreakEventEndOverlays
