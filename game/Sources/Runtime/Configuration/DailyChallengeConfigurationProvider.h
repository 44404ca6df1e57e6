#pragma once

#include <memory>
#include <string>

#include "game/Sources/Runtime/Configuration/BaseGameServerConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/DailyChallengeConfiguration.h"

namespace Client::Runtime {

// The month's daily-challenge levels: the copy held, else the downloaded month, else the
// built-in month of the clock's local month, else the built-in default; the first found is
// held for the run, also across a change of month. A missing resource is logged.
class DailyChallengeConfigurationProvider final : public BaseGameServerConfigurationProvider<DailyChallengeConfiguration> {
public:
    using BaseGameServerConfigurationProvider::BaseGameServerConfigurationProvider;

    // One built-in resource as a month; null, logged, when missing or unreadable.
    static std::shared_ptr<const DailyChallengeConfiguration> LoadConfiguration(const std::string& fileName);

protected:
    std::shared_ptr<const DailyChallengeConfiguration> GetConfiguration() override;
    void ForgetHeld() override { m_held.reset(); }

private:
    std::shared_ptr<const DailyChallengeConfiguration> m_held;
};

} // namespace Client::Runtime
