#pragma once

#include <memory>

#include "engine/Time/DateTime.h"
#include "packages/behaviortree-engine/Core/Commands/ComponentAsyncCommand.h"
#include "packages/liveops/CreativeContainers/LastingCreative.h"

namespace Client::Runtime {

using LastingCreativePtr = std::shared_ptr<SolVendar::LiveOpsSdk::LastingCreative>;

// Whether a lasting offer is limited: true when its model has a ValidTo (none: false).
class CheckSpecialOfferIsLimited final : public Commands::Engine::ComponentAsyncCommand<LastingCreativePtr, bool> {
public:
    Engine::Task<bool> Execute(LastingCreativePtr lastingCreative, Engine::CancellationToken cancellationToken) override;
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<CheckSpecialOfferIsLimited>(*this); }
};

// A lasting offer's end: its ValidTo when set, else the current UTC time (none: now too).
class LoadLastingCreativeValidToDateCommand final : public Commands::Engine::ComponentAsyncCommand<LastingCreativePtr, Engine::DateTime> {
public:
    Engine::Task<Engine::DateTime> Execute(LastingCreativePtr lastingCreative, Engine::CancellationToken cancellationToken) override;
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<LoadLastingCreativeValidToDateCommand>(*this); }
};

} // namespace Client::Runtime
