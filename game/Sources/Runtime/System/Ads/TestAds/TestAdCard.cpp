/*
 * Puts a full-screen card over the game whenever the dummy ad provider reports an impression.
 * Create builds the canvas and leaves the cover hidden; Update then follows the current provider
 * instance, keeps both event connections on it and hides the card once its time is up. The events
 * lead to Show, which fills in the labels and restarts the timer that Update reads.
 */
#include "game/Sources/Runtime/System/Ads/TestAds/TestAdCard.h"

#include "engine/App/FrameTime.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/System/Look/Look.h"
#include "packages/ads/Providers/Dummy/DummyAdProvider.h"
#include "packages/platform/Logging/Logger.h"

namespace Client::Runtime {

void TestAdCard::Build(Engine::SceneBuildContext&) { Create(); }

TestAdCard& TestAdCard::Create() {
    Engine::GameObject& canvas = Look::Canvas(CanvasName, nullptr, SortingOrder);
    auto& card = canvas.AddComponent<TestAdCard>();
    Engine::GameObject& cover = Look::Stretched("TestAdCard", canvas.GetTransform(), {0, 0}, {1, 1});
    Look::Shape(cover, nullptr, {0.05f, 0.05f, 0.08f, 0.96f}, true);
    cover.AddComponent<Engine::Button>(); // every press lands here and goes nowhere
    Engine::GameObject& panel = Look::Box("Panel", cover.GetTransform(), {0.5f, 0.5f}, {0, 0}, {900, 640});
    Look::Panel(panel);
    Look::LabelOver(Look::Box("Title", panel.GetTransform(), {0.5f, 0.5f}, {0, 180}, {820, 140}), "Text", Look::FontSize::Title)
        .SetText(Title);
    card.kind = &Look::LabelOver(Look::Box("Kind", panel.GetTransform(), {0.5f, 0.5f}, {0, 0}, {820, 110}), "Text");
    card.adUnit = &Look::LabelOver(Look::Box("AdUnit", panel.GetTransform(), {0.5f, 0.5f}, {0, -170}, {820, 110}), "Text",
                                   Look::FontSize::Body * 0.8f);
    card.cover = &cover;
    // Only the cover is switched off. The component sits on the canvas, which stays active so that
    // Update can go on connecting to the provider.
    cover.SetActive(false);
    return card;
}

bool TestAdCard::Showing() const { return cover && cover->ActiveSelf(); }

void TestAdCard::Update() {
    SolVendar::Ads::DummyAdProvider* provider = SolVendar::Ads::DummyAdProvider::Instance();
    // The second test catches a connection that has ended although the pointer is unchanged, as
    // with a new provider at the old address. m_provider is only compared, never dereferenced.
    if (provider != m_provider || (provider && !m_interstitialShown.Connected())) {
        m_provider = provider;
        m_interstitialShown.Disconnect();
        m_rewardedShown.Disconnect();
        if (provider) {
            m_interstitialShown = provider->InterstitialAdShown.Connect([this](const SolVendar::Ads::AdInfo& info) { Show("Interstitial", info); });
            m_rewardedShown = provider->RewardedAdShown.Connect([this](const SolVendar::Ads::AdInfo& info) { Show("Rewarded video", info); });
        }
    }
    // A card shown at 10.0 s goes away in the first frame at or after 12.0 s.
    if (Showing() && Engine::FrameTime::Current().RealtimeAsDouble() - m_shownAt >= ShownSeconds) cover->SetActive(false);
}

void TestAdCard::Show(const char* kindText, const SolVendar::Ads::AdInfo& adInfo) {
    if (!cover) return;
    if (kind) kind->SetText(kindText);
    if (adUnit) adUnit->SetText(adInfo.AdUnit);
    // A second impression reuses the card and restarts its time: shown at 10.0 s and again at 11.5
    // s, it stays until 13.5 s.
    m_shownAt = Engine::FrameTime::Current().RealtimeAsDouble();
    cover->SetActive(true);
    SolVendar::Logger::Log("[SVDSDK][Ads] Test ad card: {} \"{}\"", kindText, adInfo.AdUnit);
}

} // namespace Client::Runtime
