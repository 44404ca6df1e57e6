#pragma once

// The hosting namespaces BehaviorTree::Engine and Commands::Engine hide ::Engine from code
// inside BehaviorTree and Commands that writes `Engine::X`. Their using-directives let such
// qualified names reach ::Engine again, whatever order headers are included in. Every
// header that opens one of these namespaces includes this one first.
namespace Engine {}

namespace BehaviorTree::Engine {
using namespace ::Engine;
} // namespace BehaviorTree::Engine

namespace Commands::Engine {
using namespace ::Engine;
} // namespace Commands::Engine
