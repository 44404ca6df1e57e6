#pragma once

#include <memory>
#include <string>

#include "engine/Scenes/Behaviour.h"

namespace Client::Runtime {
class ICurrentActivityState;
}

namespace Client::Runtime::Analytics {

class SendGenericAnalyticsEventCommand;

// Reports a low frame rate for the whole run.
// - Awake: moves its object to the root and keeps it across scene changes; a sample begins.
// - Every frame adds its unscaled length; after m_sampleCount frames, fps = frames / time, and
//   below m_minFps "Game_Event" goes out with "fps" on the current screen. A sample whose time
//   sums to 0 reports nothing. Then the next sample begins.
// - The screen: "Lobby" when the current activity is "Lobby", else "Game_Screen"; then the first
//   loaded scene, in load order, of "Race", "DailyRewardsPopup", "StreakPopup",
//   "WeeklyQuestsPopup", "Activity_Leaderboard" names its own screen.
class AnalyticsFpsDispatcher final : public Engine::Behaviour {
public:
    int m_sampleCount = 100;
    int m_minFps = 15;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<AnalyticsFpsDispatcher>(*this); }

    // The screen a report would name now.
    std::string CurrentScreen() const;

protected:
    void Inject(Engine::DiContainer& container) override;
    void Awake() override;
    void Update() override;

private:
    void Report(float fps) const;

    std::shared_ptr<SendGenericAnalyticsEventCommand> m_sender;
    std::shared_ptr<ICurrentActivityState> m_currentActivity;
    float m_timeSummed = 0.0f;
    int m_framesLeft = 0;
};

} // namespace Client::Runtime::Analytics
