/*
 * Chooses the first activity from the profile's current level and returns the sequence that opens
 * it. Build acts at once on the session count, the live-operations attribute and the triggers; the
 * rest happens in nodes when the tree runs. Both branches begin by waiting for the audio scene and
 * end with the load request, so no activity is requested before the audio is there.
 */
#include "game/Sources/Runtime/Activities/Bootstrap/StartActivityLoadingBehaviorTree.h"

#include <filesystem>
#include <string>
#include <utility>

#include "engine/App/Runtime.h"
#include "engine/Di/DiContainer.h"
#include "engine/Scenes/SceneManager.h"
#include "game/Sources/Runtime/Activities/Bootstrap/BootstrapScenes.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Activities/ActivityCommands.h"
#include "game/Sources/Runtime/System/Analytics/Analytics.h"
#include "game/Sources/Runtime/System/Analytics/AnalyticsEventData.h"
#include "game/Sources/Runtime/System/Analytics/GameStartAnalyticsDataState.h"
#include "game/Sources/Runtime/System/Analytics/SendGenericAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/State/MainActivities.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "packages/behaviortree/Core/Nodes/FuncNode.h"
#include "packages/liveops/LiveOps/LiveOps.h"

namespace Client::Runtime {

namespace {

constexpr const char* SavedLevelFile = "saved_level.json";

BehaviorTree::NodePtr WaitForAudio() {
    return std::make_shared<BehaviorTree::FuncNode>([] {
        // The scene is looked up by name again at each tick, so the node can be made before the
        // scene is open.
        return Engine::SceneManager::Current().GetSceneByName(BootstrapScenes::SystemAudio).IsLoaded() ? BehaviorTree::NodeStatus::Success
                                                                                                        : BehaviorTree::NodeStatus::Running;
    });
}

} // namespace

void StartActivityLoadingBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    m_loadNextActivity = container.Resolve<ILoadNextActivityCommand>();
    m_profile = container.Resolve<PlayerProfile>();
    m_analytics = container.Resolve<Analytics::SendGenericAnalyticsEventCommand>();
    // Live operations are optional: the pointer may be null, and each use in Build checks it
    // first.
    m_liveOps = container.TryResolve<SolVendar::LiveOpsSdk::LiveOps>();
    m_gameStartData = container.Resolve<Analytics::GameStartAnalyticsDataState>();
}

BehaviorTree::NodePtr StartActivityLoadingBehaviorTree::Build() {
    // This counts in Build itself, so each call of Build is one more session and the tree must be
    // built once per run. A stored count of 4 becomes 5, and "session_count" is then set to 5.
    m_profile->SessionsCount += 1;
    if (m_liveOps) m_liveOps->SetAttribute("session_count", Engine::Json(m_profile->SessionsCount));
    auto loadNext = m_loadNextActivity;
    // The choice is made here and not when the tree runs: level 3 gives the lobby sequence, level
    // 0 goes on to the game field below. A level change after Build has no effect on it.
    if (m_profile->CurrentLevel() != 0) {
        return std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
            WaitForAudio(), std::make_shared<BehaviorTree::ActionNode>([loadNext] { loadNext->Execute(std::string(MainActivities::Lobby)); })});
    }
    if (m_liveOps) {
        // Sent after the attribute above, so "session_count" already holds this session's number
        // when the triggers go out.
        m_liveOps->Trigger("creative_load");
        m_liveOps->Trigger("creative_load_2");
    }
    // The nodes capture these copies and not the component, so they keep what they need alive by
    // themselves.
    auto analytics = m_analytics;
    auto gameStart = m_gameStartData;
    const std::filesystem::path savedLevel = Engine::Runtime::Current().App().PersistentDataPath() / SavedLevelFile;
    return std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
        WaitForAudio(),
        std::make_shared<BehaviorTree::ActionNode>([analytics] {
            // This step comes after the audio wait and before the load request, so the event goes
            // out ahead of the game field's own start.
            Analytics::AnalyticsEventData shown(Analytics::Events::ScreenShown);
            shown.GameType = Analytics::GameTypes::Journey;
            shown.ScreenName = Analytics::Screens::GameScreen;
            shown.Payload = Analytics::MakeAnalyticsPayload({{"source", std::string("Game_Open")}});
            analytics->Execute(std::move(shown));
        }),
        std::make_shared<BehaviorTree::ActionNode>([gameStart, savedLevel] {
            std::error_code error;
            Analytics::SendGameStartAnalyticsCommand::EventData data;
            // The file is checked when the step runs. A check that fails gives false through the
            // error code instead of throwing, and so counts as New.
            data.LevelPlayStatus = std::filesystem::exists(savedLevel, error) ? Analytics::LevelPlayStatus::Continue
                                                                               : Analytics::LevelPlayStatus::New;
            data.Source = "Loading_Screen";
            // The data is only stored here, not sent. It must be in place before the next step
            // requests the game field, so that it is there for whoever picks it up during the
            // load.
            gameStart->SetValue(data);
        }),
        std::make_shared<BehaviorTree::ActionNode>([loadNext] { loadNext->Execute(std::string(MainActivities::GameField)); }),
    });
}

} // namespace Client::Runtime
