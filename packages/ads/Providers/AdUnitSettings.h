#pragma once

#include <functional>
#include <string>
#include <utility>

namespace SolVendar::Ads {

// Where a unit takes its ad unit id and CPM floor (negative: no floor) from at each request.
class IAdUnitSettings {
public:
    virtual ~IAdUnitSettings() = default;
    virtual std::string AdUnitId() const = 0;
    virtual float CpmFloor() const = 0;
};

// Both values through functions called again at every read, so remote changes reach the next
// request. An empty function reads as empty text or no floor.
class AdUnitSettings : public IAdUnitSettings {
public:
    AdUnitSettings(std::function<std::string()> adUnitId, std::function<float()> cpmFloor)
        : m_adUnitId(std::move(adUnitId)), m_cpmFloor(std::move(cpmFloor)) {}
    std::string AdUnitId() const override { return m_adUnitId ? m_adUnitId() : std::string(); }
    float CpmFloor() const override { return m_cpmFloor ? m_cpmFloor() : -1.0f; }

private:
    std::function<std::string()> m_adUnitId;
    std::function<float()> m_cpmFloor;
};

// The mediation provider's settings: with whether the SDK may retry a failed load itself.
class MAXAdUnitSettings final : public AdUnitSettings {
public:
    MAXAdUnitSettings(std::function<std::string()> adUnitId, std::function<float()> cpmFloor, bool autoRetryEnabled)
        : AdUnitSettings(std::move(adUnitId), std::move(cpmFloor)), AutoRetryEnabled(autoRetryEnabled) {}
    const bool AutoRetryEnabled;
};

} // namespace SolVendar::Ads
