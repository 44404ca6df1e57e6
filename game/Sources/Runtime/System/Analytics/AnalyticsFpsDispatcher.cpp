/*
 * Measures the frame rate over back-to-back windows of frames and sends an analytics event for a
 * window that was too slow. Awake arms the first window, Update counts it down and adds up its
 * time, and on the last frame Report sends the event, with the screen name from CurrentScreen. The
 * countdown and the summed time describe the same window, so they are reset together.
 */
#include "game/Sources/Runtime/System/Analytics/AnalyticsFpsDispatcher.h"

#include <array>
#include <utility>

#include "engine/App/FrameTime.h"
#include "engine/Di/DiContainer.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Scenes/Transform.h"
#include "game/Sources/Runtime/System/Analytics/Analytics.h"
#include "game/Sources/Runtime/System/Analytics/SendGenericAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/State/CurrentActivityState.h"

namespace Client::Runtime::Analytics {

void AnalyticsFpsDispatcher::Inject(Engine::DiContainer& container) {
    Behaviour::Inject(container);
    m_sender = container.TryResolve<SendGenericAnalyticsEventCommand>();
    m_currentActivity = container.TryResolve<ICurrentActivityState>();
}

void AnalyticsFpsDispatcher::Awake() {
    GetTransform().SetParent(nullptr);
    Engine::GameObject::DontDestroyOnLoad(GetGameObject());
    m_timeSummed = 0.0f;
    // Without this the countdown would start at 0, and the first Update would close a window after
    // a single frame while still dividing the full sample count by that frame's time.
    m_framesLeft = m_sampleCount;
}

void AnalyticsFpsDispatcher::Update() {
    --m_framesLeft;
    m_timeSummed += Engine::FrameTime::Current().UnscaledDeltaTime();
    if (m_framesLeft > 0) return;
    // Keeps the division below away from zero.
    if (m_timeSummed > 0.0f) {
        // Total frames over total time, so long frames weigh by their length: 100 frames in 8 s
        // give 12.5, which is under a limit of 15 and is reported, while exactly 15 is not.
        const float fps = static_cast<float>(m_sampleCount) / m_timeSummed;
        if (fps < static_cast<float>(m_minFps)) Report(fps);
    }
    m_framesLeft = m_sampleCount;
    m_timeSummed = 0.0f;
}

std::string AnalyticsFpsDispatcher::CurrentScreen() const {
    std::string screen = Screens::GameScreen;
    if (m_currentActivity) {
        const std::optional<std::string> activity = m_currentActivity->Value();
        if (activity && *activity == "Lobby") screen = Screens::Lobby;
    }
    static const std::array<std::pair<const char*, const char*>, 5> popups{{
        {"Race", Screens::Race},
        {"DailyRewardsPopup", Screens::DailyRewards},
        {"StreakPopup", Screens::StreakPopup},
        {"WeeklyQuestsPopup", Screens::WeeklyQuestsPopup},
        {"Activity_Leaderboard", Screens::League},
    }};
    const Engine::SceneManager& scenes = Engine::SceneManager::Current();
    // Scenes form the outer loop, so load order decides between two open popups, not the order of
    // the table.
    for (int i = 0; i < scenes.SceneCount(); ++i) {
        const Engine::Scene scene = scenes.GetSceneAt(i);
        if (!scene.IsLoaded()) continue;
        for (const auto& [name, popupScreen] : popups)
            if (scene.Name() == name) return popupScreen;
    }
    return screen;
}

void AnalyticsFpsDispatcher::Report(float fps) const {
    // Tested first, so that without a sender no scenes are scanned and no payload is built.
    if (!m_sender) return;
    AnalyticsEventData data(Events::GameEvent);
    data.ScreenName = CurrentScreen();
    data.Payload = MakeAnalyticsPayload({{"fps", ::SolVendar::Analytics::PayloadValue(fps)}});
    m_sender->Execute(std::move(data));
}

} // namespace Client::Runtime::Analytics
