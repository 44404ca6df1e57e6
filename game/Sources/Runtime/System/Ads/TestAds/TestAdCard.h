#pragma once

#include "engine/Core/Event.h"
#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/Ref.h"

namespace Engine {
class GameObject;
class SceneBuildContext;
class TextLabel;
}

namespace SolVendar::Ads {
class DummyAdProvider;
struct AdInfo;
}

namespace Client::Runtime {

// What a player sees of a test-provider impression (its shows end at once): a card with
// "Test ad", the kind and the ad unit id over the whole screen, just under the ad blocker, for
// 2 s of real time; it takes every press. One log line per card. It never touches the show.
class TestAdCard final : public Engine::Behaviour {
public:
    static constexpr const char* CanvasName = "TestAdCardCanvas";
    static constexpr const char* Title = "Test ad";
    static constexpr double ShownSeconds = 2.0;
    // Above the loading screen (1100), under the consent form (1199) and the ad blocker (1200).
    static constexpr int SortingOrder = 1198;

    // The card's canvas in the scene being built, off until an impression.
    static void Build(Engine::SceneBuildContext& context);
    static TestAdCard& Create();

    bool Showing() const;

    Engine::Ref<Engine::GameObject> cover;
    Engine::Ref<Engine::TextLabel> kind;
    Engine::Ref<Engine::TextLabel> adUnit;

protected:
    void Update() override;

private:
    void Show(const char* kindText, const SolVendar::Ads::AdInfo& adInfo);

    SolVendar::Ads::DummyAdProvider* m_provider = nullptr;
    Engine::Connection m_interstitialShown;
    Engine::Connection m_rewardedShown;
    double m_shownAt = -1.0;
};

} // namespace Client::Runtime
