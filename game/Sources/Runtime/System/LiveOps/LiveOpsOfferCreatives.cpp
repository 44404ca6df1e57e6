#include "game/Sources/Runtime/System/LiveOps/LiveOpsOfferCreatives.h"

#include "engine/Core/Errors.h"
#include "engine/Scenes/GameObject.h"

namespace Client::Runtime {

void ShownOfferPopup::SetActive(bool active) {
    if (m_popup) m_popup->GetGameObject().SetActive(active);
}

bool ShownOfferPopup::IsActive() const { return m_popup && m_popup->GetGameObject().ActiveSelf(); }

Engine::Task<std::shared_ptr<IOfferPopup>> LiveOpsOfferCreatives::ShowPopupAsync(std::shared_ptr<SolVendar::LiveOpsSdk::Creative> creative) {
    if (!creative) throw Engine::ArgumentNullError("ShowPopupAsync: no creative.");
    Engine::Ref<SolVendar::LiveOpsSdk::LiveOpsPopupComponent> shown = co_await creative->ShowPopupAsync();
    if (!shown) co_return nullptr; // the creative logged why
    co_return std::make_shared<ShownOfferPopup>(std::move(shown));
}

Engine::Task<Engine::DateTime> LiveOpsOfferCreatives::LoadLastingCreativeValidToDate(const SolVendar::LiveOpsSdk::LastingCreative& creative) {
    co_return creative.ValidTo();
}

} // namespace Client::Runtime
