#pragma once

// Every builder that turns a command into a node (namespace
// BehaviorTree::CommandExtensions), one header per command kind.
#include "packages/behaviortree/Extensions/Commands/Extensions/CommandExtensions_IAsyncCommand.h"
#include "packages/behaviortree/Extensions/Commands/Extensions/CommandExtensions_ICancelableAsyncCommand.h"
#include "packages/behaviortree/Extensions/Commands/Extensions/CommandExtensions_ICommand_NoArgs.h"
#include "packages/behaviortree/Extensions/Commands/Extensions/CommandExtensions_ICommand_OneArgs.h"
#include "packages/behaviortree/Extensions/Commands/Extensions/CommandExtensions_ICommand_ThreeArgs.h"
#include "packages/behaviortree/Extensions/Commands/Extensions/CommandExtensions_ICommand_TwoArgs.h"
#include "packages/behaviortree/Extensions/Commands/Extensions/CommandExtensions_INoResponseAsyncCommand.h"
#include "packages/behaviortree/Extensions/Commands/Extensions/CommandExtensions_INoResponseCommand.h"
