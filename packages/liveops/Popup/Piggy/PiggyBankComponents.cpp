/*
 * Fills the parts of a piggy-bank element from one layout value. The container passes the value to
 * its parts in order, and each part works out its own visibility, interactability or progress from
 * the amounts and the opt-in state. The ratio and percentage helpers are pure functions of the
 * amounts, so they can be called without a populated component.
 */
#include "packages/liveops/Popup/Piggy/PiggyBankComponents.h"

#include <cmath>
#include <limits>

#include "engine/Core/Errors.h"
#include "packages/liveops/Popup/ClampedConversion.h"

namespace SolVendar::LiveOpsSdk {

void PiggyBankContainerComponent::Awake() { OptInClick.Bind(*this, [this] { OnOptInPiggyBankUI(); }); }

void PiggyBankContainerComponent::PopulateInternal(const OptInPiggyBankContainerLayoutValue& value,
                                                   const std::shared_ptr<ILiveOpsProcessDelegate>& processDelegate, const std::shared_ptr<ITime>&) {
    for (const auto& part : PiggyBankContainerComponents) {
        BasePiggyBankContainerComponent* alive = part.Get();
        // The throw ends the loop, so parts before the empty one are already filled and those
        // after it are not.
        if (!alive) throw Engine::InvalidOperationError("[SVDLiveOps][Popup] An empty piggy-bank part in (" + InternalName() + ").");
        alive->Populate(value, processDelegate);
    }
}

bool OptInPending(const OptInPiggyBankContainerLayoutValue& value) noexcept {
    return value.PiggyBankOptIn.Required && !value.PiggyBankOptIn.OptedIn;
}

void ButtonPiggyBankComponent::PopulateInternal(const OptInPiggyBankContainerLayoutValue& value, const std::shared_ptr<ILiveOpsProcessDelegate>&) {
    if (OptInPending(value)) Hide(); else Show();
    const float minimum = static_cast<float>(value.PiggyBankContainer.MinAmount) - std::numeric_limits<float>::denorm_min();
    // The minimum itself is enough: with a minimum of 100, an accumulated 100 enables the control
    // and 99 does not.
    if (Engine::Selectable* control = selectable.Get())
        control->SetInteractable(minimum <= static_cast<float>(value.PiggyBankContainer.AccumulatedAmount));
}

// With 50 of 200 accumulated and an interpolation of (0.2, 1), t is 0.25 and the result is 0.2 +
// 0.8 × 0.25 = 0.4.
float BaseProgressPiggyComponent::Progress(const PiggyBankContainerLayoutValue& amounts, Engine::Vector2 interpolation) noexcept {
    float t = static_cast<float>(amounts.AccumulatedAmount) / static_cast<float>(amounts.MaxAmount);
    if (std::isnan(t)) t = 0.0f; // both amounts 0
    if (t > 1.0f) t = 1.0f;      // also a maximum of 0 with something accumulated
    return interpolation.x + (interpolation.y - interpolation.x) * t;
}

// Unlike Progress, this does not cap at the maximum: 300 of 200 gives 150, and 1 of 3 gives 33.
std::int32_t ProgressionPiggyComponent::FillPercentage(const PiggyBankContainerLayoutValue& amounts) noexcept {
    const float ratio = static_cast<float>(amounts.AccumulatedAmount) / static_cast<float>(amounts.MaxAmount);
    // Zero divided by zero is NaN and has to be caught before the rounding to an integer.
    if (std::isnan(ratio)) return 0;
    const float percentage = std::floor((ratio + std::numeric_limits<float>::denorm_min()) * 100.0f);
    return RoundClamped<std::int32_t>(percentage);
}

std::int32_t ProgressionPiggyComponent::FromPercent() const noexcept { return RoundClamped<std::int32_t>(PercentRange.x); }
std::int32_t ProgressionPiggyComponent::ToPercent() const noexcept { return RoundClamped<std::int32_t>(PercentRange.y); }

void ProgressionPiggyComponent::PopulateInternal(const OptInPiggyBankContainerLayoutValue& value, const std::shared_ptr<ILiveOpsProcessDelegate>&) {
    const std::int32_t p = FillPercentage(value.PiggyBankContainer);
    const std::int32_t from = FromPercent();
    const std::int32_t to = ToPercent();
    // The upper end is exclusive, so the ranges 0 to 50 and 50 to 100 never show together: 50
    // percent belongs to the second. A full bank at 100 fails the range 50 to 100, but passes one
    // such as 100 to 0, where the upper end is ignored.
    if (p >= from && (from >= to || p < to)) Show(); else Hide();
}

} // namespace SolVendar::LiveOpsSdk
