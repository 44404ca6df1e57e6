#pragma once

#include <memory>

#include "packages/behaviortree-engine/Core/Commands/ComponentAsyncCommand.h"
#include "packages/liveops/CreativeContainers/LastingCreativesCollection.h"
#include "packages/liveops/LastingCreativeLoader/ILastingCreativeLoader.h"
#include "packages/liveops/LiveOps/LiveOps.h"

namespace Client::Runtime {

// Execute(loader): the live-operations triggers "creative_load" and then "creative_load_2",
// both without arguments, then the loader's LoadLastingCreatives() awaited; its list is the
// result. No loader or no client faults the task (nothing is sent without the client). The
// client is injected unless set.
class LoadCreativesCommand final
    : public Commands::Engine::ComponentAsyncCommand<std::shared_ptr<SolVendar::LiveOpsSdk::ILastingCreativeLoader>,
                                                     SolVendar::LiveOpsSdk::LastingCreativeList> {
public:
    static constexpr const char* FirstTrigger = "creative_load";
    static constexpr const char* SecondTrigger = "creative_load_2";

    std::shared_ptr<SolVendar::LiveOpsSdk::LiveOps> m_liveOps;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<LoadCreativesCommand>(*this); }

    Engine::Task<SolVendar::LiveOpsSdk::LastingCreativeList> Execute(std::shared_ptr<SolVendar::LiveOpsSdk::ILastingCreativeLoader> loader,
                                                                     Engine::CancellationToken cancellationToken) override;

protected:
    void Inject(Engine::DiContainer& container) override;
};

} // namespace Client::Runtime
