#pragma once

#include <map>
#include <memory>

#include "engine/Scenes/Behaviour.h"

namespace SolVendar::Ads {
class IAdUnit;
}

namespace Client::Runtime {

// Answers the test provider's loading units (development runs: `hexgame --test-ads`). Each frame
// it looks at the units of the provider in use; a unit still loading 1 s of real time after it
// was first seen loading gets, through the provider's debug operations, a test ad (network
// "dummy", revenue 0.001) or, without fill, a failed load. Without a test provider it waits.
class TestAdsDriver final : public Engine::Behaviour {
public:
    static constexpr double AnswerAfterSeconds = 1.0;
    static constexpr double Revenue = 0.001;
    static constexpr const char* ObjectName = "TestAdsDriver";

    // A driver on its own object, kept across scene loads.
    static TestAdsDriver& Start(bool fill);

    bool Fill = true;

protected:
    void Update() override;

private:
    std::map<const SolVendar::Ads::IAdUnit*, double> m_seenLoading;
};

} // namespace Client::Runtime
