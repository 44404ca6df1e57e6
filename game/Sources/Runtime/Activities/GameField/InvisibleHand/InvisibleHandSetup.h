#pragma once

#include <memory>

#include "game/Sources/Runtime/Activities/GameField/InvisibleHand/GenerateBanksCommand.h"

namespace Client::Runtime {

// The hand generator with its parts, wired over one context and the scene's states
// (what the board scene's installer binds; also used by tools and benchmarks).
struct InvisibleHandSetup {
    std::shared_ptr<InvisibleHandContext> Context;
    std::shared_ptr<StacksTypeState> StacksType;
    HandAlgorithmServices Services;
    std::shared_ptr<BankStackInjectCommand> Inject;
    std::shared_ptr<GenerateBanksCommand> Generator;

    static InvisibleHandSetup Make(std::shared_ptr<InvisibleHandContext> context, GenerateBanksCommand::States states,
                                   std::shared_ptr<StacksTypeState> stacksType = std::make_shared<StacksTypeState>()) {
        InvisibleHandSetup s;
        s.Context = context;
        s.StacksType = std::move(stacksType);
        s.Services = HandAlgorithmServices::Make(context, s.StacksType);
        s.Inject = std::make_shared<BankStackInjectCommand>(context, states.CurrentFieldMode);
        s.Generator = std::make_shared<GenerateBanksCommand>(context, std::move(states),
                                                             GenerateBanksCommand::MakeAlgorithms(s.Services),
                                                             s.Services.Fitness, s.Inject);
        return s;
    }
};

} // namespace Client::Runtime
