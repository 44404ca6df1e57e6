#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/System/LiveOps/IOfferCreatives.h"
#include "packages/liveops/Popup/LiveOpsPopupComponent.h"

namespace Client::Runtime {

// The shown copy of a creative's popup. Active is its scene object's (false once it is
// gone); the game's parts are kept, and each one handed is passed on at once to every
// IOfferPopupParts component of the copy (inactive objects included) while the copy lives.
class ShownOfferPopup final : public IOfferPopup {
public:
    explicit ShownOfferPopup(Engine::Ref<SolVendar::LiveOpsSdk::LiveOpsPopupComponent> popup) : m_popup(std::move(popup)) {}

    void SetActive(bool active) override;
    bool IsActive() const override;
    void SetPurchaseContainer(Engine::DiContainer& container) override;
    void SetCloseAdBreakBlock(std::shared_ptr<AdBreakSceneLoadingBlocked> blocked) override;
    void SetInAppStore(std::shared_ptr<LiveOpsInApps> store) override;
    void SetTimerTime(Engine::DateTime time) override;

    const Engine::Ref<SolVendar::LiveOpsSdk::LiveOpsPopupComponent>& Popup() const noexcept { return m_popup; }
    Engine::DiContainer* PurchaseContainer() const noexcept { return m_purchaseContainer; }
    const std::shared_ptr<AdBreakSceneLoadingBlocked>& CloseAdBreakBlock() const noexcept { return m_closeAdBreakBlock; }
    const std::shared_ptr<LiveOpsInApps>& InAppStore() const noexcept { return m_inAppStore; }
    const std::optional<Engine::DateTime>& TimerTime() const noexcept { return m_timerTime; }

private:
    std::vector<Engine::Ref<IOfferPopupParts>> Parts() const;

    Engine::Ref<SolVendar::LiveOpsSdk::LiveOpsPopupComponent> m_popup;
    Engine::DiContainer* m_purchaseContainer = nullptr; // the caller's container, compared only
    std::shared_ptr<AdBreakSceneLoadingBlocked> m_closeAdBreakBlock;
    std::shared_ptr<LiveOpsInApps> m_inAppStore;
    std::optional<Engine::DateTime> m_timerTime;
};

// The offers' creatives over the live-operations client's: a popup is the creative's shown
// copy (none when the creative could not show it), Close is the creative's, and a lasting
// creative ends at its ValidTo.
class LiveOpsOfferCreatives final : public IOfferCreatives {
public:
    Engine::Task<std::shared_ptr<IOfferPopup>> ShowPopupAsync(std::shared_ptr<SolVendar::LiveOpsSdk::Creative> creative) override;
    void Close(SolVendar::LiveOpsSdk::Creative& creative) override { creative.Close(); }
    Engine::Task<Engine::DateTime> LoadLastingCreativeValidToDate(const SolVendar::LiveOpsSdk::LastingCreative& creative) override;
};

} // namespace Client::Runtime
