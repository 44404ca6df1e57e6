#pragma once

// Every query builder of LinqExtensions.
#include "packages/behaviortree/Extensions/Linq/Aggregates.h"
#include "packages/behaviortree/Extensions/Linq/Combination.h"
#include "packages/behaviortree/Extensions/Linq/Comparers.h"
#include "packages/behaviortree/Extensions/Linq/ElementAccess.h"
#include "packages/behaviortree/Extensions/Linq/Filtering.h"
#include "packages/behaviortree/Extensions/Linq/Generation.h"
#include "packages/behaviortree/Extensions/Linq/Grouping.h"
#include "packages/behaviortree/Extensions/Linq/Lookup.h"
#include "packages/behaviortree/Extensions/Linq/Materialisation.h"
#include "packages/behaviortree/Extensions/Linq/OrderedSeq.h"
#include "packages/behaviortree/Extensions/Linq/Ordering.h"
#include "packages/behaviortree/Extensions/Linq/Partitioning.h"
#include "packages/behaviortree/Extensions/Linq/Projection.h"
#include "packages/behaviortree/Extensions/Linq/Quantifiers.h"
#include "packages/behaviortree/Extensions/Linq/SetOperations.h"
#include "packages/behaviortree/Extensions/Linq/Source.h"
