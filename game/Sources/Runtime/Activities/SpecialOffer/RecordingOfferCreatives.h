#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Di/DiContainer.h"
#include "game/Sources/Runtime/System/LiveOps/IOfferCreatives.h"
#include "packages/liveops/Popup/Creative.h"

namespace Client::Runtime {

// The stand-in popup: keeps what it was handed.
class RecordingOfferPopup final : public IOfferPopup {
public:
    explicit RecordingOfferPopup(std::int64_t creativeId) : CreativeId(creativeId) {}

    void SetActive(bool active) override { m_active = active; }
    bool IsActive() const override { return m_active; }
    void SetPurchaseContainer(Engine::DiContainer& container) override { PurchaseContainer = &container; }
    void SetCloseAdBreakBlock(std::shared_ptr<AdBreakSceneLoadingBlocked> blocked) override { CloseAdBreakBlock = std::move(blocked); }
    void SetInAppStore(std::shared_ptr<LiveOpsInApps> store) override { InAppStore = std::move(store); }
    void SetTimerTime(Engine::DateTime time) override { TimerTime = time; }

    const std::int64_t CreativeId;
    Engine::DiContainer* PurchaseContainer = nullptr; // compared, never used
    std::shared_ptr<AdBreakSceneLoadingBlocked> CloseAdBreakBlock;
    std::shared_ptr<LiveOpsInApps> InAppStore;
    std::optional<Engine::DateTime> TimerTime;

private:
    bool m_active = true;
};

// The stand-in of the creatives' popups: a popup is shown after ShowDelay on the engine's
// clock (zero: at once) and recorded; Close records the creative; a lasting creative ends at
// ValidTo.
class RecordingOfferCreatives final : public IOfferCreatives {
public:
    Engine::Task<std::shared_ptr<IOfferPopup>> ShowPopupAsync(std::shared_ptr<SolVendar::LiveOpsSdk::Creative> creative) override;
    void Close(SolVendar::LiveOpsSdk::Creative& creative) override { Closed.push_back(creative.Id()); }
    Engine::Task<Engine::DateTime> LoadLastingCreativeValidToDate(const SolVendar::LiveOpsSdk::LastingCreative& creative) override;

    std::chrono::milliseconds ShowDelay{0};
    Engine::DateTime ValidTo;
    std::vector<std::shared_ptr<RecordingOfferPopup>> Shown;
    std::vector<std::int64_t> Closed; // creative ids, in order
};

} // namespace Client::Runtime
