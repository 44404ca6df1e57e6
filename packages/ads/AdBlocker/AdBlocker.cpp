/*
 * Shows and hides the ad overlay by switching the button's game object, not this component's own.
 * Awake publishes the instance, replacing an earlier one, so Instance is set only after it runs.
 */
#include "packages/ads/AdBlocker/AdBlocker.h"

#include "engine/Scenes/GameObject.h"
#include "packages/ads/Analytics/AnalyticEvents.h"
#include "packages/platform/Analytics/Analytics.h"

namespace SolVendar::Ads {

Engine::Ref<AdBlocker> AdBlocker::Instance;

void AdBlocker::Awake() { Instance = Engine::Ref<AdBlocker>(this); }

void AdBlocker::EnableAdBlocker() { button->GetGameObject().SetActive(true); }

void AdBlocker::DisableAdBlocker() { button->GetGameObject().SetActive(false); }

void AdBlocker::OnButtonClick() { Analytics::Analytics::Shared().LogEvent(AnalyticEvents::AdBlockerClick); }

} // namespace SolVendar::Ads
