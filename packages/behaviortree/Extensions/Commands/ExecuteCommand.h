#pragma once

#include "packages/behaviortree/Extensions/Commands/Detail/SyncCommandNode.h"
#include "packages/commands/Commands/ICommand.h"

namespace BehaviorTree {

// Runs a synchronous command, fixed when the node is built, completely within each
// tick. Type parameters as ICommand: inputs first, the result last.
// Constructor: (command, input properties..., output property, error property = none);
// ExecuteCommand<> has no output.
// - Execute: reads the inputs in order, runs the command, writes the result to the
//   output; Success. Never Running.
// - Any exception (a read, the command, the output write, a missing command or
//   output) gives Failure and goes to the error property when there is one; the
//   steps after it do not run, so the output keeps its value.
// - No state between ticks: every tick is a new run.
template <typename... Ts>
class ExecuteCommand final
    : public Detail::BindCommand<Detail::SyncCommandNode, Detail::FixedCommand<Commands::ICommand<Ts...>>>::type {
    using Base = typename Detail::BindCommand<Detail::SyncCommandNode, Detail::FixedCommand<Commands::ICommand<Ts...>>>::type;

public:
    using Base::Base;
};

} // namespace BehaviorTree
