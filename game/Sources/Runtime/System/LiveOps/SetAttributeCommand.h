#pragma once

#include <memory>
#include <string>

#include "packages/behaviortree-engine/Core/Commands/NoResponseComponentCommand.h"
#include "packages/liveops/LiveOps/LiveOps.h"

namespace Client::Runtime {

// Reports an int game value to the live-operations service as the user attribute m_key
// (set where the component is placed). The client comes from the container.
class SetAttributeCommand final : public Commands::Engine::NoResponseComponentCommand<int> {
public:
    std::string m_key;

    void Inject(Engine::DiContainer& container) override;
    void Execute(int value) override;

private:
    std::shared_ptr<SolVendar::LiveOpsSdk::LiveOps> m_liveOps;
};

} // namespace Client::Runtime
