/*
 * Answers offer requests with popups that merely record what they are given, after an optional
 * delay.
 */
#include "game/Sources/Runtime/Activities/SpecialOffer/RecordingOfferCreatives.h"

#include "engine/Core/Errors.h"
#include "engine/Tasks/Delay.h"

namespace Client::Runtime {

Engine::Task<std::shared_ptr<IOfferPopup>> RecordingOfferCreatives::ShowPopupAsync(
    std::shared_ptr<SolVendar::LiveOpsSdk::Creative> creative) {
    if (!creative) throw Engine::ArgumentNullError("ShowPopupAsync: no creative.");
    if (ShowDelay.count() > 0) co_await Engine::Delay(ShowDelay);
    auto popup = std::make_shared<RecordingOfferPopup>(creative->Id());
    // The list and the caller share one popup object, so whatever the caller sets later can be
    // read through Shown.
    Shown.push_back(popup);
    co_return popup;
}

Engine::Task<Engine::DateTime> RecordingOfferCreatives::LoadLastingCreativeValidToDate(const SolVendar::LiveOpsSdk::LastingCreative&) {
    co_return ValidTo;
}

} // namespace Client::Runtime
