/*
 * Decides whether a Play press opens the level or a popup, and builds the steps that move from the
 * lobby to the game field. Build puts the checks in a selector ahead of the caller's `start` node,
 * which can be the sequence EnterGameField makes. Conditions and requests do their work when their
 * nodes run, whereas the chapter and level limits are taken once at build. Failure is the signal
 * throughout: a failed condition passes control to the next choice, and a failed request stops the
 * switch.
 */
#include "game/Sources/Runtime/Activities/Shared/Play/PlayLevelChecks.h"

#include <exception>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

#include "engine/App/Runtime.h"
#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "engine/Storage/ISettingsStore.h"
#include "game/Sources/Runtime/Configuration/ChapterConfigurationExtensions.h"
#include "game/Sources/Runtime/Configuration/ChaptersConfiguration.h"
#include "game/Sources/Runtime/Configuration/LevelSave/SavedLevel.h"
#include "game/Sources/Runtime/Configuration/LevelsLoadingConfiguration.h"
#include "game/Sources/Runtime/Configuration/LevelsOrderConfiguration.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Activities/ActivityCommands.h"
#include "game/Sources/Runtime/System/AssetBundle/AssetBundlesConst.h"
#include "game/Sources/Runtime/System/State/ActivityStates.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/behaviortree/Core/Composites/Selector.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Nodes/FuncNode.h"

namespace Client::Runtime::PlayLevelChecks {

using BehaviorTree::NodeList;
using BehaviorTree::NodePtr;
using BehaviorTree::NodeStatus;
using TreeNodes::Action;
using TreeNodes::Condition;

bool IsChapterReady(int level, const ChaptersConfiguration& chapters, const Engine::ISettingsStore& settings) {
    const int index = ChapterConfigurationExtensions::GetChapterIndex(level, chapters)->Value();
    // A level past the chapters (a levels order longer than the chapter list) needs no bundle of
    // its own: it plays as the first chapter does.
    if (index < 0) {
        Engine::Log::Error("No chapter holds level {}; it is counted ready, as the first chapter.", level);
        return true;
    }
    // The first chapter is ready without a look at the settings.
    if (index == 0) return true;
    const auto chapter = ChapterConfigurationExtensions::GetChapterByIndex(index, chapters);
    const std::string key = chapter && chapter->AssetBundleKey() ? *chapter->AssetBundleKey() : std::string();
    // A chapter without a bundle key is looked up under the bare prefix. A stored value of 0 or
    // less means not ready.
    return settings.GetInt(std::string(AssetBundlesConst::AssetBundlesVersionKey) + key) > 0;
}

bool SavedLevelExists() {
    std::error_code error;
    // The overload with an error code reports a failed file query as false, so it reads as no
    // saved level and does not throw.
    return std::filesystem::exists(Engine::Runtime::Current().App().PersistentDataPath() / SavedLevel::JourneyFileName, error);
}

NodePtr ShowPopup(const Engine::Ref<Engine::GameObject>& popup, const Engine::Ref<Effects::Effect<>>& effect) {
    return Action([popup, effect] {
        TreeNodes::SetActive(popup, true);
        if (effect) {
            // Completing first ends a fade left over from an earlier showing, so that Play starts
            // from the beginning.
            effect->Complete();
            effect->Play();
        }
    });
}

NodePtr Build(const Records& records, const Popups& popups, NodePtr start) {
    // An empty configuration stands in for a missing one, since the `ready` check dereferences it.
    // The lambda shares ownership, which keeps it alive as long as the tree.
    const auto chapters = records.chapters ? records.chapters : std::make_shared<ChaptersConfiguration>();
    // Stays -1 without chapters or without a last configuration; no level from 0 up equals it, so
    // coming-soon is then not chosen.
    int lastLevel = -1;
    if (chapters->Count() > 0)
        if (const auto last = chapters->ChaptersOrder->back().second) lastLevel = last->LevelTo();
    const bool severalChapters = chapters->Count() > 1;
    // Without a levels order the count is 0, the later test becomes level >= -1, and any level
    // from 0 up gets a popup and not `start`.
    const int levelCount = records.levelsOrder ? static_cast<int>(records.levelsOrder->Levels.size()) : 0;
    const bool localBundlesOnly = records.levelsLoading && records.levelsLoading->UseLocalBundlesOnly;
    // Read from the profile at each run, so a tree that is kept follows the player's progress;
    // without a profile the level is 0.
    const auto currentLevel = [profile = records.profile] { return profile ? profile->CurrentLevel() : 0; };
    const auto ready = [chapters, currentLevel, settings = records.settings] {
        return IsChapterReady(currentLevel(), *chapters, settings ? *settings : Engine::Runtime::Current().Settings());
    };
    // With 100 ordered levels and several chapters, the last ending at 99, and all bundles ready:
    // level 98 fails 98 >= 99 and goes to `start`, 99 shows coming-soon, and 100 shows load-more
    // because it is not the last chapter's end. The bundle check stands first, so a chapter that
    // is not ready shows load-more even at level 99.
    return std::make_shared<BehaviorTree::Selector>(NodeList{
        std::make_shared<BehaviorTree::Sequence>(NodeList{
            Condition([=] { return !localBundlesOnly && !ready(); }),
            ShowPopup(popups.loadMore, popups.loadMoreEffect),
        }),
        std::make_shared<BehaviorTree::Sequence>(NodeList{
            Condition([=] { return currentLevel() >= levelCount - 1; }),
            std::make_shared<BehaviorTree::Selector>(NodeList{
                std::make_shared<BehaviorTree::Sequence>(NodeList{
                    Condition([=] { return currentLevel() == lastLevel && severalChapters; }),
                    ShowPopup(popups.comingSoon, popups.comingSoonEffect),
                }),
                ShowPopup(popups.loadMore, popups.loadMoreEffect),
            }),
        }),
        std::move(start),
    });
}

// Turns an exception into a node status, so a throwing request does not unwind through the running
// tree. In a sequence the Failure keeps the later steps from running.
NodePtr Request(std::function<void()> request) {
    return std::make_shared<BehaviorTree::FuncNode>([request = std::move(request)] {
        try {
            request();
            return NodeStatus::Success;
        } catch (...) {
            Engine::Log::Exception(std::current_exception());
            return NodeStatus::Failure;
        }
    });
}

// The order matters: a failed load request ends the sequence before the wait, and the lobby then
// stays loaded. The nodes of `whileLoading` and `onceReady` are steps as well, so one that fails
// also stops the switch.
NodePtr EnterGameField(std::shared_ptr<ILoadNextActivityCommand> load, std::shared_ptr<NextActivityIsReadyState> ready,
                       std::shared_ptr<IUnloadActivityCommand> unload, NodeList whileLoading, NodeList onceReady) {
    // The command is dereferenced when the node runs, inside the try of Request, and not at build.
    NodeList steps{Request([load] { Engine::Deref(load, "m_loadNextActivityCommand").Execute("GameField"); })};
    steps.insert(steps.end(), whileLoading.begin(), whileLoading.end());
    // Running holds the sequence at this node until the state's value turns true. An unset state
    // counts as ready, so there is no wait.
    steps.push_back(std::make_shared<BehaviorTree::FuncNode>(
        [ready] { return !ready || ready->Value() ? NodeStatus::Success : NodeStatus::Running; }));
    steps.insert(steps.end(), onceReady.begin(), onceReady.end());
    // Last, so that the lobby stays until the next activity is ready and the `onceReady` steps are
    // done.
    steps.push_back(Request([unload] { Engine::Deref(unload, "m_unloadActivityCommand").Execute("Lobby"); }));
    return std::make_shared<BehaviorTree::Sequence>(std::move(steps));
}

} // namespace Client::Runtime::PlayLevelChecks
