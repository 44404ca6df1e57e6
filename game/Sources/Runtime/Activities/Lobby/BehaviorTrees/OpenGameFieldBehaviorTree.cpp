#include "game/Sources/Runtime/Activities/Lobby/BehaviorTrees/OpenGameFieldBehaviorTree.h"

#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "engine/App/Runtime.h"
#include "engine/Core/Enum.h"
#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Storage/ISettingsStore.h"
#include "game/Sources/Runtime/Activities/Lobby/Shared/LobbyNodes.h"
#include "game/Sources/Runtime/Configuration/ChapterConfigurationExtensions.h"
#include "game/Sources/Runtime/Configuration/ChaptersConfiguration.h"
#include "game/Sources/Runtime/Configuration/LevelsLoadingConfiguration.h"
#include "game/Sources/Runtime/Configuration/LevelsOrderConfiguration.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Activities/ActivityCommands.h"
#include "game/Sources/Runtime/System/Analytics/GameStartAnalyticsDataState.h"
#include "game/Sources/Runtime/System/Analytics/SendScreenInteractionAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/AssetBundle/AssetBundlesConst.h"
#include "game/Sources/Runtime/System/State/ActivityStates.h"
#include "game/Sources/Runtime/System/State/GameFieldEnterSourceState.h"
#include "game/Sources/Runtime/System/State/LobbyStates.h"
#include "packages/behaviortree/Core/Composites/Selector.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "engine/Scenes/SceneManager.h"
#include "packages/behaviortree/Core/Decorators/AlwaysSuccess.h"
#include "packages/behaviortree/Core/Decorators/Inverter.h"
#include "packages/behaviortree/Core/Decorators/ReturnFailure.h"
#include "packages/behaviortree/Extensions/FuncBehaviorTree/FuncBehaviorTree.h"

namespace Client::Runtime {

namespace {

using BehaviorTree::NodeList;
using BehaviorTree::NodePtr;
using BehaviorTree::NodeStatus;
using LobbyNodes::Action;
using LobbyNodes::Condition;

// A popup shown: on, its appear effect completed, then played.
NodePtr ShowPopup(const Engine::Ref<Engine::GameObject>& popup, const Engine::Ref<Effects::Effect<>>& effect) {
    return Action([popup, effect] {
        LobbyNodes::SetActive(popup, true);
        if (effect) {
            effect->Complete();
            effect->Play();
        }
    });
}

// A request to the dispatcher: what it throws is logged and fails the node.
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

} // namespace

void OpenGameFieldBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    if (!m_loadNextActivityCommand) m_loadNextActivityCommand = container.TryResolve<ILoadNextActivityCommand>();
    if (!m_unloadActivityCommand) m_unloadActivityCommand = container.TryResolve<IUnloadActivityCommand>();
    if (!m_nextActivityIsReadyState) m_nextActivityIsReadyState = container.TryResolve<NextActivityIsReadyState>();
    if (!m_allLoadedActivitiesList) m_allLoadedActivitiesList = container.TryResolve<AllLoadedActivitiesList>();
    if (!m_lobbyNavigationBlockState) m_lobbyNavigationBlockState = container.TryResolve<LobbyNavigationBlockState>();
    if (!m_sendScreenInteractionAnalyticsEventCommand)
        m_sendScreenInteractionAnalyticsEventCommand = container.TryResolve<Analytics::SendScreenInteractionAnalyticsEventCommand>();
    if (!m_gameStartAnalyticsDataState) m_gameStartAnalyticsDataState = container.TryResolve<Analytics::GameStartAnalyticsDataState>();
    if (!m_gameFieldEnterSourceState) m_gameFieldEnterSourceState = container.TryResolve<GameFieldEnterSourceState>();
    if (!m_playerProfile) m_playerProfile = container.TryResolve<PlayerProfile>();
    if (!m_levelsOrderConfiguration) m_levelsOrderConfiguration = container.TryResolve<LevelsOrderConfiguration>();
    if (!m_chaptersConfiguration) m_chaptersConfiguration = container.TryResolve<ChaptersConfiguration>();
    if (!m_levelsLoadingConfiguration) m_levelsLoadingConfiguration = container.TryResolve<LevelsLoadingConfiguration>();
    if (!m_assetSceneLoader) m_assetSceneLoader = container.TryResolve<BehaviorTree::Engine::Assets::AssetSceneLoader>();
}

NodePtr OpenGameFieldBehaviorTree::SendAnalytics() const {
    return std::make_shared<BehaviorTree::FuncBehaviorTree<>>([interaction = m_sendScreenInteractionAnalyticsEventCommand,
                                                               pending = m_gameStartAnalyticsDataState]() -> NodePtr {
        std::error_code error;
        const bool saved =
            std::filesystem::exists(Engine::Runtime::Current().App().PersistentDataPath() / "saved_level.json", error);
        const auto status = saved ? Analytics::LevelPlayStatus::Continue : Analytics::LevelPlayStatus::New;
        Engine::Log::Info("Saved level play status: {0}", Engine::Enum::ToString(status));
        return std::make_shared<BehaviorTree::Sequence>(NodeList{
            Action([interaction] {
                if (interaction) interaction->Execute({"PlayButton", "Lobby", std::nullopt, nullptr});
            }),
            Action([pending, status] {
                if (pending) pending->SetValue(Analytics::GameStartAnalyticsEventData{status, "Lobby"});
            }),
        });
    });
}

NodePtr OpenGameFieldBehaviorTree::Build() {
    const auto chapters = m_chaptersConfiguration ? m_chaptersConfiguration : std::make_shared<ChaptersConfiguration>();
    const auto profile = m_playerProfile;
    int lastLevel = -1;
    if (chapters->Count() > 0)
        if (const auto last = chapters->ChaptersOrder->back().second) lastLevel = last->LevelTo();
    const bool severalChapters = chapters->Count() > 1;
    const int levelCount = m_levelsOrderConfiguration ? static_cast<int>(m_levelsOrderConfiguration->Levels.size()) : 0;
    const bool localBundlesOnly = m_levelsLoadingConfiguration && m_levelsLoadingConfiguration->UseLocalBundlesOnly;
    const auto currentLevel = [profile] { return profile ? profile->CurrentLevel() : 0; };
    std::shared_ptr<Engine::ISettingsStore> settings = m_settings;

    const auto bundleAvailable = [=] {
        const int index = ChapterConfigurationExtensions::GetChapterIndex(currentLevel(), *chapters)->Value();
        if (index == 0) return true;
        const auto chapter = chapters->GetChapterByIndex(index);
        const std::string key = chapter && chapter->AssetBundleKey() ? *chapter->AssetBundleKey() : std::string();
        const Engine::ISettingsStore& store = settings ? *settings : Engine::Runtime::Current().Settings();
        return store.GetInt(std::string(AssetBundlesConst::AssetBundlesVersionKey) + key) > 0;
    };

    const auto raycaster = m_lobbyUIRaycaster;
    const auto button = m_playButton;
    const auto block = m_lobbyNavigationBlockState;
    const auto loaded = m_allLoadedActivitiesList;
    const auto ready = m_nextActivityIsReadyState;
    const auto load = m_loadNextActivityCommand;
    const auto unload = m_unloadActivityCommand;
    const auto source = m_gameFieldEnterSourceState;
    const auto lock = [raycaster, button, block](bool locked) {
        if (raycaster) raycaster->SetEnabled(!locked);
        if (block) block->SetValue(locked);
        if (button) button->SetInteractable(!locked);
    };

    NodePtr open = std::make_shared<BehaviorTree::Sequence>(NodeList{
        Action([lock] { lock(true); }),
        LobbyNodes::WaitUntil([loaded] {
            if (loaded)
                for (const std::string& name : loaded->Value())
                    if (name == "GameField") return false;
            return true;
        }),
        SendAnalytics(),
        Action([source] {
            if (source) source->SetValue(std::string("Lobby"));
        }),
        std::make_shared<BehaviorTree::Selector>(NodeList{
            std::make_shared<BehaviorTree::Sequence>(NodeList{
                Request([load] { Engine::Deref(load, "m_loadNextActivityCommand").Execute("GameField"); }),
                LobbyNodes::Play(m_hideLobbyEffect),
                LobbyNodes::WaitWhilePlaying(m_hideLobbyEffect),
                LobbyNodes::WaitUntil([ready] { return !ready || ready->Value(); }),
                Request([unload] { Engine::Deref(unload, "m_unloadActivityCommand").Execute("Lobby"); }),
            }),
            // A failed switch gives the lobby back.
            std::make_shared<BehaviorTree::Sequence>(NodeList{
                Action([lock] {
                    Engine::Log::Error("The game field could not be opened from the lobby; Play is pressable again");
                    lock(false);
                }),
                std::make_shared<BehaviorTree::ReturnFailure>(),
            }),
        }),
    });

    // Without a life the level cannot start: the lives popup instead.
    NodeList livesPopup;
    if (m_assetSceneLoader) {
        livesPopup.push_back(std::make_shared<BehaviorTree::Inverter>(m_assetSceneLoader->IsSceneLoaded(LivesPopupScene)));
        livesPopup.push_back(m_assetSceneLoader->LoadSceneAsync(LivesPopupScene));
        livesPopup.push_back(Action([] {
            Engine::SceneManager& scenes = Engine::SceneManager::Current();
            scenes.SetActiveScene(scenes.GetSceneByName(LivesPopupScene));
        }));
    } else {
        livesPopup.push_back(Action([] { Engine::Log::Error("The lives popup cannot open: no asset-scene loader"); }));
    }

    return std::make_shared<BehaviorTree::Selector>(NodeList{
        std::make_shared<BehaviorTree::Sequence>(NodeList{
            Condition([profile] { return profile && !profile->HasInfiniteLives() && profile->PlayerLives() <= 0; }),
            std::make_shared<BehaviorTree::AlwaysSuccess>(std::make_shared<BehaviorTree::Sequence>(std::move(livesPopup))),
        }),
        std::make_shared<BehaviorTree::Sequence>(NodeList{
            Condition([=] { return !localBundlesOnly && !bundleAvailable(); }),
            ShowPopup(m_loadMoreChaptersPopup, m_loadMoreChaptersAppearPopupEffect),
        }),
        std::make_shared<BehaviorTree::Sequence>(NodeList{
            Condition([=] { return currentLevel() >= levelCount - 1; }),
            std::make_shared<BehaviorTree::Selector>(NodeList{
                std::make_shared<BehaviorTree::Sequence>(NodeList{
                    Condition([=] { return currentLevel() == lastLevel && severalChapters; }),
                    ShowPopup(m_newLevelsComingSoonPopup, m_newLevelsComingSoonPopupEffect),
                }),
                ShowPopup(m_loadMoreChaptersPopup, m_loadMoreChaptersAppearPopupEffect),
            }),
        }),
        std::move(open),
    });
}

} // namespace Client::Runtime
