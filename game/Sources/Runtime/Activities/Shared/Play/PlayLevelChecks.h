#pragma once

#include <functional>
#include <memory>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "packages/behaviortree/Core/Nodes/INode.h"
#include "packages/effects/Core/Effect.h"

namespace Engine {
class ISettingsStore;
}

namespace Client::Runtime {

struct ChaptersConfiguration;
class ILoadNextActivityCommand;
class IUnloadActivityCommand;
class LevelsOrderConfiguration;
class NextActivityIsReadyState;
class PlayerProfile;
struct LevelsLoadingConfiguration;

// What stands between a Play press and the journey's next level, for every screen with a Play
// (the lobby, the streak popup, the race screen), and the hand-shake with the activity
// dispatcher that opens it.
namespace PlayLevelChecks {

// The two popups a press may show instead of the level, each with its appear effect.
struct Popups {
    Engine::Ref<Engine::GameObject> loadMore;
    Engine::Ref<Effects::Effect<>> loadMoreEffect;
    Engine::Ref<Engine::GameObject> comingSoon;
    Engine::Ref<Effects::Effect<>> comingSoonEffect;
};

// The records the checks read; a missing one reads as empty.
struct Records {
    std::shared_ptr<PlayerProfile> profile;
    std::shared_ptr<ChaptersConfiguration> chapters;
    std::shared_ptr<LevelsOrderConfiguration> levelsOrder;
    std::shared_ptr<LevelsLoadingConfiguration> levelsLoading;
    std::shared_ptr<Engine::ISettingsStore> settings; // none: the runtime's
};

// Whether the chapter holding the level can be played: the first chapter always, another once
// the stored "bundle_<key>" is above 0. A level no chapter holds is ready, as the first
// chapter (logged).
bool IsChapterReady(int level, const ChaptersConfiguration& chapters, const Engine::ISettingsStore& settings);

// Whether the journey's level in progress is saved ("saved_level.json" in the persistent data).
bool SavedLevelExists();

// A popup shown: on, its appear effect completed, then played.
BehaviorTree::NodePtr ShowPopup(const Engine::Ref<Engine::GameObject>& popup, const Engine::Ref<Effects::Effect<>>& effect);

// Fixed when built: the last chapter's LevelTo (L), whether there are several chapters, the
// number of ordered levels (N) and UseLocalBundlesOnly. A selector:
// 1. the current level's chapter not ready (checked at each run) and bundles not local only:
//    the load-more-chapters popup;
// 2. the current level at least N − 1: new-levels-coming-soon when it is L with several
//    chapters, else load-more-chapters;
// 3. `start`.
BehaviorTree::NodePtr Build(const Records& records, const Popups& popups, BehaviorTree::NodePtr start);

// A request to the dispatcher as a node: what it throws is logged and fails the node.
BehaviorTree::NodePtr Request(std::function<void()> request);

// The switch to the game field: "GameField" requested, `whileLoading`, a wait until the next
// activity is ready, `onceReady`, "Lobby" unloaded. A request that throws fails it (logged).
BehaviorTree::NodePtr EnterGameField(std::shared_ptr<ILoadNextActivityCommand> load, std::shared_ptr<NextActivityIsReadyState> ready,
                                     std::shared_ptr<IUnloadActivityCommand> unload, BehaviorTree::NodeList whileLoading,
                                     BehaviorTree::NodeList onceReady);

} // namespace PlayLevelChecks
} // namespace Client::Runtime
