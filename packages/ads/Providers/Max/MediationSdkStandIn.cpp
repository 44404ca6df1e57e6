/*
 * Plays the mediation SDK from scripts: apart from IsTablet, a call on the interface is written to
 * calls, and the initialise, load and show calls also raise the SDK's events. Load answers through
 * Later, either at once or after a delay; a fill leaves its id in m_filled and its ad info in
 * m_infos, and Show uses up the first and reports the second. Interstitials and rewarded ads share
 * this state and the scripts, keyed by id alone. Banner and setting calls are recorded and raise
 * nothing.
 */
#include "packages/ads/Providers/Max/MediationSdkStandIn.h"

#include "engine/Tasks/Delay.h"

namespace SolVendar::Ads {

namespace {

Engine::Task<> RunLater(std::chrono::milliseconds after, std::weak_ptr<bool> alive, std::function<void()> work) {
    co_await Engine::Delay(after);
    if (alive.lock()) work();
}

} // namespace

MediationSdkStandIn::MediationSdkStandIn() = default;
MediationSdkStandIn::~MediationSdkStandIn() = default;

void MediationSdkStandIn::Later(std::chrono::milliseconds after, std::function<void()> work) {
    // A zero or negative delay runs the work inside the caller's own call, so its events arrive
    // before that call returns; with 1000 ms the caller returns first.
    if (after.count() <= 0) {
        work();
        return;
    }
    RunLater(after, m_alive, std::move(work)).Forget();
}

void MediationSdkStandIn::SetSdkKey(const std::string& key) { calls.push_back("SetSdkKey " + key); }
void MediationSdkStandIn::SetUserId(const std::string& userId) { calls.push_back("SetUserId " + userId); }
void MediationSdkStandIn::SetVerboseLogging(bool enabled) { calls.push_back(std::string("SetVerboseLogging ") + (enabled ? "true" : "false")); }
void MediationSdkStandIn::SetMuted(bool muted) { calls.push_back(std::string("SetMuted ") + (muted ? "true" : "false")); }

void MediationSdkStandIn::Initialize() {
    calls.push_back("Initialize");
    // Without a delay the call is recorded but Initialized is never raised, which plays an SDK
    // that does not start.
    if (!initDelay) return;
    Later(*initDelay, [this] { Initialized.Invoke(); });
}

void MediationSdkStandIn::SetHasUserConsent(bool consent) { calls.push_back(std::string("SetHasUserConsent ") + (consent ? "true" : "false")); }
void MediationSdkStandIn::ShowMediationDebugger() { calls.push_back("ShowMediationDebugger"); }
void MediationSdkStandIn::SetExtraParameter(const std::string& key, const std::string& value) {
    calls.push_back("SetExtraParameter " + key + " " + value);
}
void MediationSdkStandIn::SetInterstitialExtraParameter(const std::string& id, const std::string& key, const std::string& value) {
    calls.push_back("SetInterstitialExtraParameter " + id + " " + key + " " + value);
}
void MediationSdkStandIn::SetInterstitialLocalExtraParameter(const std::string& id, const std::string& key, const std::string& value) {
    calls.push_back("SetInterstitialLocalExtraParameter " + id + " " + key + " " + value);
}
void MediationSdkStandIn::LoadInterstitial(const std::string& id) {
    calls.push_back("LoadInterstitial " + id);
    Load(id, false);
}
bool MediationSdkStandIn::IsInterstitialReady(const std::string& id) {
    calls.push_back("IsInterstitialReady " + id);
    const auto it = ready.find(id);
    // A scripted answer wins over the real state: false reports not ready even after a fill, and
    // true reports ready without one.
    return it != ready.end() ? it->second : m_filled.contains(id);
}
void MediationSdkStandIn::ShowInterstitial(const std::string& id) {
    calls.push_back("ShowInterstitial " + id);
    Show(id, false);
}
void MediationSdkStandIn::SetRewardedAdExtraParameter(const std::string& id, const std::string& key, const std::string& value) {
    calls.push_back("SetRewardedAdExtraParameter " + id + " " + key + " " + value);
}
void MediationSdkStandIn::SetRewardedAdLocalExtraParameter(const std::string& id, const std::string& key, const std::string& value) {
    calls.push_back("SetRewardedAdLocalExtraParameter " + id + " " + key + " " + value);
}
void MediationSdkStandIn::LoadRewardedAd(const std::string& id) {
    calls.push_back("LoadRewardedAd " + id);
    Load(id, true);
}
bool MediationSdkStandIn::IsRewardedAdReady(const std::string& id) {
    calls.push_back("IsRewardedAdReady " + id);
    const auto it = ready.find(id);
    return it != ready.end() ? it->second : m_filled.contains(id);
}
void MediationSdkStandIn::ShowRewardedAd(const std::string& id) {
    calls.push_back("ShowRewardedAd " + id);
    Show(id, true);
}
void MediationSdkStandIn::CreateBanner(const std::string& id, MediationBannerPosition position) {
    calls.push_back("CreateBanner " + id + (position == MediationBannerPosition::TopCenter ? " top-center" : " bottom-center"));
}
void MediationSdkStandIn::DestroyBanner(const std::string& id) { calls.push_back("DestroyBanner " + id); }
void MediationSdkStandIn::ShowBanner(const std::string& id) { calls.push_back("ShowBanner " + id); }
void MediationSdkStandIn::HideBanner(const std::string& id) { calls.push_back("HideBanner " + id); }
void MediationSdkStandIn::SetBannerExtraParameter(const std::string& id, const std::string& key, const std::string& value) {
    calls.push_back("SetBannerExtraParameter " + id + " " + key + " " + value);
}
void MediationSdkStandIn::SetBannerLocalExtraParameter(const std::string& id, const std::string& key, const std::string& value) {
    calls.push_back("SetBannerLocalExtraParameter " + id + " " + key + " " + value);
}
bool MediationSdkStandIn::IsTablet() { return tablet; }

void MediationSdkStandIn::Load(const std::string& id, bool rewarded) {
    const auto it = loads.find(id);
    // The script is copied, so changing loads during the wait affects later loads only, not the
    // one already pending.
    const LoadScript script = it != loads.end() ? it->second : LoadScript{};
    if (script.kind == LoadScript::Kind::NoAnswer) return;
    Later(script.after, [this, id, rewarded, script] {
        // A no-fill raises only the failure event; an id filled by an earlier load stays in
        // m_filled.
        if (script.kind == LoadScript::Kind::NoFill) {
            const MediationSdkError error{script.errorCode};
            (rewarded ? RewardedAdLoadFailed : InterstitialLoadFailed).Invoke(id, error);
            return;
        }
        // The fill and its info are stored before the event, so a handler that asks for readiness
        // or shows the ad at once finds them. The pointer passed on refers to the map entry, which
        // the next fill of the same id overwrites.
        m_filled.insert(id);
        MediationSdkAdInfo& info = m_infos[id];
        info = MediationSdkAdInfo{script.fill.creativeId, script.fill.network, script.fill.revenue};
        (rewarded ? RewardedAdLoaded : InterstitialLoaded).Invoke(id, &info);
    });
}

void MediationSdkStandIn::Show(const std::string& id, bool rewarded) {
    const auto it = shows.find(id);
    const ShowScript script = it != shows.end() ? it->second : ShowScript{};
    // The fill is used up before any event goes out. A handler that reloads with a zero delay puts
    // the id back, and erasing it afterwards would lose that new fill. No fill is required here:
    // an id that never loaded still plays, with default info.
    m_filled.erase(id);
    // A copy, because a reload from a handler may rewrite the entry while later events of this
    // show still have to describe the ad being shown.
    const MediationSdkAdInfo info = m_infos[id];
    // A display failure ends the show: no revenue, click, reward or hidden event follows, though
    // the fill is already spent.
    if (script.displayFailureCode) {
        const MediationSdkError error{*script.displayFailureCode};
        (rewarded ? RewardedAdDisplayFailed : InterstitialDisplayFailed).Invoke(id, error, &info);
        return;
    }
    // The events go out in a fixed order, with the reward ahead of hidden. A rewarded show with
    // clicks = 2 and the other defaults raises five: revenue paid, clicked, clicked, reward,
    // hidden.
    if (script.revenuePaid) (rewarded ? RewardedAdRevenuePaid : InterstitialRevenuePaid).Invoke(id, &info);
    for (int i = 0; i < script.clicks; ++i) (rewarded ? RewardedAdClicked : InterstitialClicked).Invoke(id, &info);
    if (rewarded && script.reward) RewardedAdReceivedReward.Invoke(id, &info);
    if (script.hidden) (rewarded ? RewardedAdHidden : InterstitialHidden).Invoke(id, &info);
}

} // namespace SolVendar::Ads
