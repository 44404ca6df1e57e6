#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Core/Event.h"
#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/Ref.h"
#include "engine/Scenes/Transform.h"
#include "engine/Tasks/Task.h"
#include "engine/Ui/Button.h"
#include "game/Sources/Runtime/System/Audio/PlayOneShotEffect.h"
#include "game/Sources/Runtime/_FuturePackages/Effects/MoveFromTargetToTargetEffect.h"
#include "packages/effects/Core/Effect.h"
#include "packages/liveops/LiveOps/LiveOps.h"
#include "packages/liveops/Popup/Creative.h"
#include "packages/liveops/Popup/LiveOpsPopupComponent.h"
#include "packages/liveops/Popup/PopupPartReferences.h"

namespace Engine {
class DiContainer;
}

namespace Client::Runtime {

namespace Analytics {
class SendGenericAnalyticsEventCommand;
class SendScreenInteractionAnalyticsEventCommand;
} // namespace Analytics
class AdBreakSceneLoadingBlocked;
class ConnectionLostState;
class ICheckInternetConnectionCommand;
class LiveOpsInApps;
class PiggyBankActiveState;
struct StoreProduct;

// The piggy-bank icon's opener; the icon loader sets its references.
// - ShowPiggyPopup (m_button, the icon's button, when set): the tap effect, the loading panel and the input
//   blocker shown, the ad-break scene blocked and PiggyBankActiveState true; the popup shown
//   again, or made the first time from the popup creative and handed its parts (the init
//   command the creative and the store, the close tree both states, the finalize tree the
//   profile, the purchase command the container, PiggyBankId and this processor); then
//   "Screen_Shown" (Journey, "Piggy_Bank", source "Lobby") and the Screen_Interaction
//   ("Lobby", "PiggyBank"), and the panel and the blocker hidden. A popup that cannot be
//   made, or any failure, is logged and releases all of it: panel and blocker hidden, both
//   states false.
// - ClosePiggyPopup: both states false, the popup's object hidden.
// - DestroyPiggyBankPopup: both states false, the popup creative closed and forgotten, the
//   icon's object destroyed.
// - ApplyAnimationTargets: FromTargetCoins is the start of every coin-fly effect.
// - While enabled: a store success for the bank's item (its current price's store id) while
//   PiggyBankActiveState is true plays PiggyBankBreaking, releases both states and hides the
//   icon; other outcomes are ignored. Disabling unsubscribes.
// The opening belongs to the component: once it is destroyed nothing more is done.
class PiggyBankProcessor final : public Engine::Behaviour {
public:
    std::shared_ptr<SolVendar::LiveOpsSdk::LiveOps> m_liveOps;
    std::shared_ptr<LiveOpsInApps> m_inApps;
    Engine::Ref<Engine::GameObject> m_loadingPanel;
    Engine::Ref<Engine::GameObject> m_inputBlocker;
    Engine::Ref<Engine::Transform> m_fromTargetCoins;
    std::shared_ptr<ConnectionLostState> m_connectionLost;
    std::shared_ptr<Analytics::SendScreenInteractionAnalyticsEventCommand> m_screenInteraction;
    std::shared_ptr<Analytics::SendGenericAnalyticsEventCommand> m_analytics;
    Engine::DiContainer* m_container = nullptr;
    std::shared_ptr<SolVendar::LiveOpsSdk::Creative> m_creative; // the popup creative
    Engine::Ref<PlayOneShotEffect> m_playOneShotEffect;
    std::shared_ptr<ICheckInternetConnectionCommand> m_checkInternetConnection;
    std::shared_ptr<AdBreakSceneLoadingBlocked> m_adBreakBlocked;
    std::shared_ptr<PiggyBankActiveState> m_piggyBankActive;

    // Template parts; AuthoredReferences (a data template's paths) are resolved on Awake.
    SolVendar::LiveOpsSdk::PopupPartReferences AuthoredReferences;
    Engine::Ref<Engine::Button> m_button;
    Engine::Ref<Effects::Effect<>> m_tapEffect;
    std::vector<Engine::Ref<Internal::Effects::MoveFromTargetToTargetEffect>> m_coinFlyEffects;

    PiggyBankProcessor() = default;
    PiggyBankProcessor(const PiggyBankProcessor& other);
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<PiggyBankProcessor>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

    // Returns the opening; it ends once the popup is shown or the opening was released.
    Engine::Task<> ShowPiggyPopup();
    void ClosePiggyPopup();
    void DestroyPiggyBankPopup();
    void ApplyAnimationTargets();

    // The popup's copy once made (empty before, and once destroyed).
    const Engine::Ref<SolVendar::LiveOpsSdk::LiveOpsPopupComponent>& Popup() const noexcept { return m_popup; }
    // The popup creative's id as decimal text ("" without a creative).
    std::string PiggyBankId() const;
    // The store id of the item the popup offers (none before the popup is filled).
    std::optional<std::string> PiggyItemStoreId() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static Engine::Task<> Show(Engine::Ref<PiggyBankProcessor> self);
    void HandOver();
    void SendShown();
    void SetBlocking(bool shown);
    void SetStates(bool value);
    void Release();
    void Subscribe();
    void OnSuccessfulPurchase(const StoreProduct& product);

    Engine::Ref<SolVendar::LiveOpsSdk::LiveOpsPopupComponent> m_popup;
    Engine::Connection m_purchaseSucceeded;
    Engine::Connection m_click;
};

} // namespace Client::Runtime
