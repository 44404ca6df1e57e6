/*
 * Drives a list of shared ad units as a small state machine around index, where -1 means that no
 * pass is running. The units' failed, expired and hidden events lead back to Load, which either
 * requests the next configured unit or, past the end of the list, hands over to RetryRequest,
 * whose wait ends in Load again. A loaded unit resets the pass before the owner's callback runs.
 */
#include "packages/ads/AdManager/AdSlotLoader.h"

#include <algorithm>

#include "engine/Routines/Routine.h"
#include "packages/ads/AdManager/AdManager.h"
#include "packages/platform/Logging/Logger.h"

namespace SolVendar::Ads {

AdSlotLoader::AdSlotLoader(AdManager& manager, std::string slotName, FetchFunction fetch)
    : adManager(manager), name(std::move(slotName)), adUnitFetchFunction(std::move(fetch)),
      requestSlotId(std::make_unique<AdStats::RequestSlotId>()) {
    ReloadAdUnits();
    // Filled after the units already hold the pointer: Generate changes the id in place, so they
    // see it.
    requestSlotId->Generate();
}

AdSlotLoader::~AdSlotLoader() {
    for (const auto& unit : adUnits) {
        unit->OnLoaded.Remove(this);
        unit->OnFailedToLoad.Remove(this);
        unit->OnExpired.Remove(this);
        unit->OnHidden.Remove(this);
        // A shared unit may meanwhile carry another id object, which must stay; only this loader's
        // pointer would dangle.
        if (unit->RequestSlotId() == requestSlotId.get()) unit->SetRequestSlotId(nullptr);
    }
}

bool AdSlotLoader::IsLoading() const {
    return std::any_of(adUnits.begin(), adUnits.end(), [](const auto& unit) { return unit->IsLoading(); });
}

bool AdSlotLoader::IsLoaded() const {
    return std::any_of(adUnits.begin(), adUnits.end(), [](const auto& unit) { return unit->IsLoaded(); });
}

void AdSlotLoader::ReloadAdUnits() {
    adUnits = adUnitFetchFunction ? adUnitFetchFunction() : std::vector<std::shared_ptr<IAdUnit>>{};
    std::erase(adUnits, nullptr);
    for (const auto& unit : adUnits) {
        unit->SetRequestSlotId(requestSlotId.get());
        unit->OnLoaded.Remove(this);
        unit->OnLoaded.Add(this, [this](const AdInfo& adInfo) { OnAdUnitLoaded(adInfo); });
        unit->OnFailedToLoad.Remove(this);
        unit->OnFailedToLoad.Add(this, [this](const ErrorInfo&) { Load(); });
        unit->OnExpired.Remove(this);
        unit->OnExpired.Add(this, [this] { Load(); });
        unit->OnHidden.Remove(this);
        unit->OnHidden.Add(this, [this](const AdInfo&) { Load(); });
    }
}

void AdSlotLoader::Load() {
    if (IsLoading() || IsLoaded()) return;
    if (index == -1) ReloadAdUnits();
    if (std::none_of(adUnits.begin(), adUnits.end(), [](const auto& unit) { return unit->IsConfigured(); })) {
        Logger::Log("[SVDSDK][Ads] Ad slot \"{}\" has no adunits configured", name);
        return;
    }
    if (requestLimit && *requestLimit < 1) {
        Logger::Log("[SVDSDK][Ads] Ad slot \"{}\" load skipped due to request limit", name);
        return;
    }
    // Steps at least once, so a failed unit is not asked twice in a pass: from 0, with unit 1
    // unconfigured, index ends at 2.
    do {
        ++index;
    } while (index < static_cast<int>(adUnits.size()) && !adUnits[index]->IsConfigured());
    if (index >= static_cast<int>(adUnits.size())) {
        if (requestLimit) --*requestLimit;
        // Reset before the wait, so the next Load fetches the list anew.
        index = -1;
        const auto& runner = adManager.RoutineRunner();
        if (runner) runner->StartCoroutine(RetryRequest(m_alive));
        return;
    }
    // The unit may answer at once, and a load may end this pass before Request returns.
    const std::shared_ptr<IAdUnit> unit = adUnits[index];
    unit->Request(retryCount);
}

void AdSlotLoader::OnAdUnitLoaded(const AdInfo& adInfo) {
    requestSlotId->Generate();
    retryCount = 0;
    index = -1;
    if (OnLoaded) OnLoaded(adInfo);
}

Engine::Routine AdSlotLoader::RetryRequest(std::weak_ptr<bool> alive) {
    // A second wait ends here without raising the retry count.
    if (retryRequestPending) co_return;
    retryRequestPending = true;
    ++retryCount;
    const float timeout = adManager.ConfigManager().GetRetryRequestTimeout(retryCount);
    Logger::Log("[SVDSDK][Ads] Ad slot \"{}\" retry request in {} seconds", name, timeout);
    co_await Engine::Wait::SecondsRealtime(timeout);
    // The loader may be gone after the wait, so no member is touched before this check.
    if (alive.expired()) co_return;
    // Cleared first, since Load can end a pass at once and need a new wait.
    retryRequestPending = false;
    Load();
}

} // namespace SolVendar::Ads
