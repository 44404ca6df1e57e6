// Precompiled for targets that link behaviortree_engine: component-held trees.
#pragma once
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"
