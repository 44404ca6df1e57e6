#pragma once

#include <functional>
#include <string>

#include "engine/Time/DateTime.h"
#include "packages/ads/Analytics/AdStats.h"
#include "packages/ads/Providers/AdInfo.h"
#include "packages/ads/Providers/HandlerList.h"

namespace SolVendar::Ads {

// One loadable ad slot of a provider. Units are shared: a unit its provider destroyed stays a
// valid object for whoever still holds it (it just hears no more events).
class IAdUnit {
public:
    using AdInfoHandler = HandlerList<const Ads::AdInfo&>;
    using ErrorHandler = HandlerList<const ErrorInfo&>;
    using Handler = HandlerList<>;

    virtual ~IAdUnit() = default;

    // The handler slots: each listener adds its handlers under its own key.
    AdInfoHandler OnLoaded;
    ErrorHandler OnFailedToLoad;
    AdInfoHandler OnShown;
    AdInfoHandler OnClicked;
    AdInfoHandler OnHidden;
    ErrorHandler OnFailedToDisplay;
    Handler OnExpired;

    // True while the ad unit id source yields non-empty text (read at every call).
    virtual bool IsConfigured() const = 0;
    virtual bool IsLoading() const = 0;
    virtual bool IsLoaded() const = 0;
    // The provider clears it when it finds the loaded ad gone.
    virtual void SetIsLoaded(bool loaded) = 0;
    virtual const std::string& Tag() const = 0;
    virtual const std::string& AdUnitId() const = 0;
    virtual const Ads::AdInfo& AdInfo() const = 0;
    virtual const std::string& Mediation() const = 0;
    virtual std::string AnalyticsType() const = 0;
    virtual float CpmFloor() const = 0;
    virtual int FunnelId() const = 0;
    virtual void SetFunnelId(int id) = 0;
    // The slot loader's identifier (none: the request events carry empty text).
    virtual AdStats::RequestSlotId* RequestSlotId() const = 0;
    virtual void SetRequestSlotId(AdStats::RequestSlotId* slotId) = 0;
    virtual const Engine::DateTime& RequestStartedTime() const = 0;

    virtual void Request(int retryCount) = 0;
    virtual void CheckIfExpired() = 0;
    virtual void Show(std::function<void(bool)> completion) = 0;
    virtual void Destroy() = 0;
};

} // namespace SolVendar::Ads
