#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Core/Event.h"
#include "packages/ads/Providers/AdProvider.h"
#include "packages/ads/Providers/IAdUnit.h"
#include "packages/platform/Analytics/Event.h"

namespace SolVendar::Ads {

class AdManager;

// What an interstitial and a rewarded-video unit do alike; the kind gives their texts, the
// provider's handler lists and operations, and the manager's request counter.
// - Construction subscribes to the kind's seven lists in the order loaded, failed to load,
//   expired, shown, clicked, hidden, failed to display; events naming another id are ignored.
// - Request: skipped (one line) when unconfigured, loading or loaded; else counts, takes a
//   funnel id, refreshes id and floor, sends "Ad_Request_…" and, when the provider is
//   initialised and the id not empty, starts loading.
// - An expiry reaches every unit of the kind: each sends "Ad_Expired_…"; only a unit no longer
//   loaded empties its ad info.
// - Show: not loaded at once, then the provider shows. Destroy: slots cleared, unsubscribed.
class AdUnit : public IAdUnit {
public:
    struct Kind {
        bool interstitial;
        const char* word;
        const char* analyticsType;
        const char* requestEvent;
        const char* successEvent;
        const char* failedEvent;
        const char* expiredEvent;
    };

    ~AdUnit() override = default;

    bool IsConfigured() const override { return !GetAdUnitId().empty(); }
    bool IsLoading() const override { return m_isLoading; }
    bool IsLoaded() const override { return m_isLoaded; }
    void SetIsLoaded(bool loaded) override { m_isLoaded = loaded; }
    const std::string& Tag() const override { return m_tag; }
    const std::string& AdUnitId() const override { return m_adUnitId; }
    const Ads::AdInfo& AdInfo() const override { return m_adInfo; }
    const std::string& Mediation() const override { return m_mediation; }
    void SetMediation(std::string mediation) { m_mediation = std::move(mediation); }
    std::string AnalyticsType() const override { return m_kind.analyticsType; }
    float CpmFloor() const override { return m_cpmFloor; }
    int FunnelId() const override { return m_funnelId; }
    void SetFunnelId(int id) override { m_funnelId = id; }
    AdStats::RequestSlotId* RequestSlotId() const override { return m_requestSlotId; }
    void SetRequestSlotId(AdStats::RequestSlotId* slotId) override { m_requestSlotId = slotId; }
    const Engine::DateTime& RequestStartedTime() const override { return m_requestStartedTime; }

    void Request(int retryCount) override;
    void CheckIfExpired() override;
    void Show(std::function<void(bool)> completion) override;
    void Destroy() override;

protected:
    AdUnit(const Kind& kind, AdProvider& adProvider, std::string tag, std::shared_ptr<IAdUnitSettings> settings);
    // The id a request would use now.
    virtual std::string GetAdUnitId() const { return settings->AdUnitId(); }
    // Construction's last step, run by the kinds once their id source exists.
    void TakeInitialAdUnitId() {
        m_adUnitId = GetAdUnitId();
        m_adInfo = EmptyInfo();
    }

    AdProvider& adProvider;
    std::shared_ptr<IAdUnitSettings> settings;

private:
    void Loaded(const Ads::AdInfo& adInfo);
    void FailedToLoad(const ErrorInfo& errorInfo);
    void Expired();
    std::shared_ptr<SolVendar::Analytics::ObjectPayload> ResultPayload() const;
    AdManager* Manager() const { return adProvider.adManager; }
    std::string SlotText() const { return m_requestSlotId ? m_requestSlotId->Get() : std::string(); }
    Ads::AdInfo EmptyInfo() const { return Ads::AdInfo::Empty(m_adUnitId); }

    const Kind& m_kind;
    bool m_isLoading = false;
    bool m_isLoaded = false;
    std::string m_tag;
    std::string m_adUnitId;
    Ads::AdInfo m_adInfo;
    std::string m_mediation;
    float m_cpmFloor = -1.0f;
    int m_funnelId = 0;
    AdStats::RequestSlotId* m_requestSlotId = nullptr;
    Engine::DateTime m_requestStartedTime;
    int requestCount = 0;
    std::vector<Engine::Connection> m_connections;
};

} // namespace SolVendar::Ads
