#pragma once

#include <memory>

namespace SolVendar::Ads {

class AdProvider;

// Makes the mediation provider.
class IAdProviderFactory {
public:
    virtual ~IAdProviderFactory() = default;
    virtual std::shared_ptr<AdProvider> Create() = 0;
};

} // namespace SolVendar::Ads
