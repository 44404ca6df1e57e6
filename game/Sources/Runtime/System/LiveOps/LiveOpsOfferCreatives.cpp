/*
 * Wraps a creative's shown popup and passes the game's objects on to its parts. Each setter first
 * stores its value and then hands it to what Parts finds, so the getters answer even when the
 * popup is gone.
 */
#include "game/Sources/Runtime/System/LiveOps/LiveOpsOfferCreatives.h"

#include "engine/Core/Errors.h"
#include "engine/Scenes/GameObject.h"

namespace Client::Runtime {

void ShownOfferPopup::SetActive(bool active) {
    if (m_popup) m_popup->GetGameObject().SetActive(active);
}

bool ShownOfferPopup::IsActive() const { return m_popup && m_popup->GetGameObject().ActiveSelf(); }

// Searches anew on each call, so a part added later gets only values set after that. A popup that
// is gone gives an empty list, which makes the setters' loops do nothing.
std::vector<Engine::Ref<IOfferPopupParts>> ShownOfferPopup::Parts() const {
    if (!m_popup) return {};
    return m_popup->GetGameObject().GetComponentsInChildren<IOfferPopupParts>(true);
}

void ShownOfferPopup::SetPurchaseContainer(Engine::DiContainer& container) {
    m_purchaseContainer = &container;
    for (const auto& part : Parts()) part->TakePurchaseContainer(container);
}

void ShownOfferPopup::SetCloseAdBreakBlock(std::shared_ptr<AdBreakSceneLoadingBlocked> blocked) {
    m_closeAdBreakBlock = std::move(blocked);
    // Passes the member, because the parameter was moved from above.
    for (const auto& part : Parts()) part->TakeCloseAdBreakBlock(m_closeAdBreakBlock);
}

void ShownOfferPopup::SetInAppStore(std::shared_ptr<LiveOpsInApps> store) {
    m_inAppStore = std::move(store);
    for (const auto& part : Parts()) part->TakeInAppStore(m_inAppStore);
}

void ShownOfferPopup::SetTimerTime(Engine::DateTime time) {
    m_timerTime = time;
    for (const auto& part : Parts()) part->TakeTimerTime(time);
}

Engine::Task<std::shared_ptr<IOfferPopup>> LiveOpsOfferCreatives::ShowPopupAsync(std::shared_ptr<SolVendar::LiveOpsSdk::Creative> creative) {
    if (!creative) throw Engine::ArgumentNullError("ShowPopupAsync: no creative.");
    Engine::Ref<SolVendar::LiveOpsSdk::LiveOpsPopupComponent> shown = co_await creative->ShowPopupAsync();
    // Callers must expect a null popup as a normal result.
    if (!shown) co_return nullptr; // the creative logged why
    co_return std::make_shared<ShownOfferPopup>(std::move(shown));
}

Engine::Task<Engine::DateTime> LiveOpsOfferCreatives::LoadLastingCreativeValidToDate(const SolVendar::LiveOpsSdk::LastingCreative& creative) {
    co_return creative.ValidTo();
}

} // namespace Client::Runtime
