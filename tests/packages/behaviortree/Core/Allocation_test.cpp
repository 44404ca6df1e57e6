// Ticking the core nodes must allocate nothing. This file replaces the global
// operator new of the test program with a counting one (malloc underneath), so
// every allocation on the ticking thread is seen.

#include "packages/behaviortree/Core/Composites/Parallel/Parallel.h"
#include "packages/behaviortree/Core/Composites/Parallel/ParallelComplete.h"
#include "packages/behaviortree/Core/Composites/RandomSelector.h"
#include "packages/behaviortree/Core/Composites/Selector.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Composites/Threads/BehaviorLock.h"
#include "packages/behaviortree/Core/Decorators/AlwaysFailure.h"
#include "packages/behaviortree/Core/Decorators/AlwaysSuccess.h"
#include "packages/behaviortree/Core/Decorators/Inverter.h"
#include "packages/behaviortree/Core/Decorators/Repeater.h"
#include "packages/behaviortree/Core/Decorators/ReturnFailure.h"
#include "packages/behaviortree/Core/Decorators/ReturnSuccess.h"
#include "packages/behaviortree/Core/Decorators/UntilFailure.h"
#include "packages/behaviortree/Core/Decorators/UntilSuccess.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "packages/behaviortree/Core/Nodes/BehaviorTreeIf.h"
#include "packages/behaviortree/Core/Nodes/Conditions/AndCondition.h"
#include "packages/behaviortree/Core/Nodes/FuncNode.h"
#include "packages/behaviortree/Core/State/Property/StateProperty.h"
#include "packages/behaviortree/Extensions/Assign/AssignOperators.h"
#include "packages/behaviortree/Extensions/Bool/BoolOperators.h"
#include "packages/behaviortree/Extensions/Compare/CompareOperators.h"
#include "packages/behaviortree/Core/State/Collection/StateList.h"
#include "packages/behaviortree/Extensions/Collections/StateCollectionExtensions.h"
#include "packages/behaviortree/Extensions/Collections/StateListExtensions.h"
#include "packages/behaviortree/Extensions/Commands/Extensions/CommandExtensions.h"
#include "packages/behaviortree/Extensions/Equals/EqualityOperators.h"
#include "packages/behaviortree/Extensions/Linq/Quantifiers.h"
#include "packages/behaviortree/Extensions/String/StringOperators.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <string>

namespace {
// One counter per thread, so that allocations made by other threads do not disturb a measurement.
thread_local std::size_t t_allocations = 0;
}

// malloc and free underneath; GCC takes the pairing for a mismatch.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    ++t_allocations;
    // A request for 0 bytes still has to give a usable pointer, and malloc(0) may return null,
    // which would be taken for a failure here; asking for 1 avoids that.
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
// Forwarding to the single form counts an array allocation once; another increment here would
// count it twice.
void* operator new[](std::size_t size) { return ::operator new(size); }
// The nothrow forms too (std::stable_sort's buffer), so that every delete meets a malloc.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++t_allocations;
    // This form reports failure by returning null, so nothing is thrown.
    return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return ::operator new(size, std::nothrow); }
// All four forms end in free, because the compiler may pick the sized or the plain one and every
// block came from malloc.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

using namespace BehaviorTree;
using namespace BehaviorTree::StatePropertyOperators;

namespace {

// Allocations made by `activations` full activations (start, ticks until done, end).
std::size_t AllocationsOf(INode& root, int activations, int maxTicks = 8) {
    const std::size_t before = t_allocations;
    for (int i = 0; i < activations; ++i) {
        root.OnStart();
        // Stops at the first status other than Running, or after maxTicks, so a node that never
        // finishes can't hang the test; OnEnd follows in both cases.
        for (int t = 0; t < maxTicks && root.Execute() == NodeStatus::Running; ++t) {
        }
        root.OnEnd();
    }
    // The difference covers OnStart and OnEnd as well as the ticks.
    return t_allocations - before;
}

TEST(Allocation, TheCounterSeesAllocations) {
    const std::size_t before = t_allocations;
    // make_shared puts the object and its control block into one allocation, hence exactly 1. If
    // the replacement operators were not in effect, this would fail, while the zero checks below
    // would pass without proving anything.
    auto p = std::make_shared<int>(1);
    EXPECT_EQ(t_allocations - before, 1u);
}

TEST(Allocation, TickingCompositesDecoratorsAndBuiltNodesAllocatesNothing) {
    int counter = 0;
    auto action = [&] { return std::make_shared<ActionNode>([&counter] { ++counter; }); };
    int phase = 0;
    // phase is shared by all nodes made here: calls 0, 1, 2 and 3 give Running, Success, Running,
    // Success, whichever node makes them.
    auto twoTicks = [&] { return std::make_shared<FuncNode>([&phase] { return (phase++ % 2) ? NodeStatus::Success : NodeStatus::Running; }); };
    auto count = std::make_shared<StateProperty<int>>(3);
    auto flag = std::make_shared<StateProperty<bool>>(true);
    auto target = std::make_shared<StateProperty<int>>();

    // Building the nodes allocates, so all of them exist before anything is counted.
    NodeList roots = {
        std::make_shared<Sequence>(NodeList{action(), twoTicks(), action(), Assign(target, count), Greater(count, 0)}),
        std::make_shared<Selector>(NodeList{ReturnFailure::Default(), twoTicks(), action()}),
        std::make_shared<RandomSelector>(NodeList{ReturnFailure::Default(), action(), twoTicks()}, 3u),
        std::make_shared<Parallel>(NodeList{action(), twoTicks(), twoTicks()}),
        std::make_shared<ParallelComplete>(NodeList{twoTicks(), twoTicks()}),
        std::make_shared<BehaviorLock>(std::make_shared<std::recursive_mutex>(), twoTicks()),
        std::make_shared<AlwaysSuccess>(std::make_shared<AlwaysFailure>(std::make_shared<Inverter>(twoTicks()))),
        std::make_shared<Repeater>(count, twoTicks()),
        std::make_shared<UntilSuccess>(std::make_shared<Inverter>(ReturnSuccess::Default())),
        std::make_shared<UntilFailure>(ReturnFailure::Default()),
        BehaviorTreeIf::Create(IsTrue(flag))->Then(twoTicks())->Else(action()),
        std::make_shared<AndCondition>(ConditionList{IsTrue(flag), EqualsTo(count, 3), Less(count, count)}),
    };
    for (const NodePtr& root : roots) {
        // One uncounted activation lets a node fill any storage it sets up at first use and then
        // keeps.
        AllocationsOf(*root, 1); // warm-up
        // 50 activations must add up to 0, so a single allocation in any start, tick or end is
        // enough to fail.
        EXPECT_EQ(AllocationsOf(*root, 50), 0u);
    }
    // Shows that the action nodes really ran, so the zeros above are not those of an idle tree.
    EXPECT_GT(counter, 0);
}

// Texts longer than the small-string buffer, and sequences: the read-only operators
// read them where they are held instead of copying them.
TEST(Allocation, ReadOnlyOperatorsOverLongTextsAndSequencesAllocateNothing) {
    const std::string long40(40, 'x');
    // An empty string's capacity is the size of the small buffer, 15 characters in libstdc++, so
    // 40 characters have to live on the heap and a hidden copy would be counted.
    ASSERT_GT(long40.size(), std::string().capacity()) << "the text must not fit the small-string buffer";
    auto text = std::make_shared<StateProperty<std::string>>(long40);
    // Same length as text but other characters, so comparing the lengths can't settle the result.
    auto other = std::make_shared<StateProperty<std::string>>(std::string(40, 'y'));
    // long40 is the second element, so a search for it has to pass a long text that differs; the
    // text in other is absent, so removing it leaves the list as it was for every activation.
    auto list = std::make_shared<StateList<std::string>>(Seq<std::string>{std::string(40, 'a'), long40});
    auto sequence = std::make_shared<StateProperty<Seq<std::string>>>(list->Value());

    const struct {
        const char* name;
        NodePtr node;
    } cases[] = {
        {"EqualsTo a fixed text", EqualsTo(text, long40)},
        {"EqualsTo a text property", EqualsTo(text, other)},
        {"NotEqualsTo", NotEqualsTo(text, other)},
        {"IsNullOrEmpty", IsFalse(IsNullOrEmpty(text))},
        {"a state collection's ContainsAsCondition", StateCollectionExtensions::ContainsAsCondition(list, text)},
        {"RemoveAsNode of a missing text", StateListExtensions::RemoveAsNode(list, other)},
        {"a query's Contains over a list", LinqExtensions::ContainsAsCondition(list, text)},
        {"a query's Contains over a held Seq", LinqExtensions::ContainsAsCondition(sequence, text)},
        {"a query's Any over a held Seq", LinqExtensions::AnyAsCondition(sequence)},
        {"IsTrue of a query's Contains", IsTrue(LinqExtensions::ContainsAsProperty(sequence, long40))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AllocationsOf(*c.node, 1); // warm-up
        EXPECT_EQ(AllocationsOf(*c.node, 100), 0u);
    }
}

} // namespace
