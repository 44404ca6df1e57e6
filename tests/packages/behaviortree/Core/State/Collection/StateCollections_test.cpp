/*
 * Checks the list, queue, stack and function-backed state collections together with Seq, the
 * sequence type through which they are read and written. The Value of a list, queue or stack is a
 * live view, and writing one enumerates the given sequence into the collection, so the resulting
 * order follows from how each kind enumerates and inserts. Small custom sources supply special
 * cases: no known count, an exception midway, or an element stored inside the cursor. Later tests
 * cover absent sequences, iterator moves and exact error texts.
 */
#include "packages/behaviortree/Core/State/Collection/FuncStateCollection.h"
#include "packages/behaviortree/Core/State/Collection/Seq.h"
#include "packages/behaviortree/Core/State/Collection/StateList.h"
#include "packages/behaviortree/Core/State/Collection/StateQueue.h"
#include "packages/behaviortree/Core/State/Collection/StateStack.h"
#include "packages/behaviortree/Core/State/Property/Arg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <functional>
#include <memory>
#include <numeric>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

using namespace BehaviorTree;

namespace {

// Copies the elements out in enumeration order, which for a stack is top first.
template <typename T>
std::vector<T> Items(const IReadOnlyStateProperty<Seq<T>>& collection) {
    return collection.Value().ToVector();
}

// A lazy view that yields its source's elements as they are when enumerated.
template <typename T>
class PassThrough final : public SeqSource<T> {
public:
    explicit PassThrough(Seq<T> source) : m_source(std::move(source)) {}
    // Hands on the inner cursor's pointers without copying, so an element stays valid only as long
    // as the inner cursor keeps it. The source offers no count, which forces Seq to step through
    // it.
    SeqEnumerator<T> Enumerate() const override {
        struct Cursor {
            SeqEnumerator<T> inner;
            const T* Next() { return inner.Next(); }
        };
        return SeqEnumerator<T>::template Make<Cursor>(m_source.GetEnumerator());
    }

private:
    Seq<T> m_source;
};

template <typename T>
Seq<T> LazyView(Seq<T> source) {
    return Seq<T>(std::make_shared<PassThrough<T>>(std::move(source)));
}

// Yields 1, 2, then throws.
class FailingSource final : public SeqSource<int> {
public:
    SeqEnumerator<int> Enumerate() const override {
        struct Cursor {
            int next = 0;
            int value = 0;
            const int* Next() {
                // The increment comes before the test, so calls one and two yield 1 and 2 and the
                // third throws.
                if (++next > 2) throw std::runtime_error("enumeration failed");
                value = next;
                return &value;
            }
        };
        return SeqEnumerator<int>::Make<Cursor>();
    }
};

// Yields "a", "b", "c" from a value kept in the cursor itself; `Padding` bytes of
// extra cursor state push it out of the enumerator's inline buffer.
template <std::size_t Padding>
class ProjectingSource final : public SeqSource<std::string> {
public:
    SeqEnumerator<std::string> Enumerate() const override {
        struct Cursor {
            std::array<char, Padding> padding{};
            char next = 'a';
            std::string current;
            // The returned pointer refers to a member of the cursor. Moving the cursor moves the
            // string too, so a pointer obtained before the move must not be used after it.
            const std::string* Next() {
                if (next > 'c') return nullptr;
                // Reuses the one string for each element: the first call stores "a" and leaves
                // next at 'b', and the call after "c" returns null.
                current.assign(1, next++);
                return &current;
            }
        };
        return SeqEnumerator<std::string>::Make<Cursor>();
    }
};

using V = std::vector<int>;

TEST(StateCollections, WritingOwnValueKeepsTheContents) {
    StateList<int> list(Seq<int>{1, 2, 3});
    // The argument reads from the list being written, so clearing the list before reading it would
    // leave nothing to copy.
    list.SetValue(list.Value());
    EXPECT_EQ(Items(list), (V{1, 2, 3}));
    // The view hides that the elements come from the list itself, so comparing the sequence's
    // source with the list would not reveal the overlap.
    list.SetValue(LazyView(list.Value()));
    EXPECT_EQ(Items(list), (V{1, 2, 3}));

    StateQueue<int> queue;
    queue.SetValue({1, 2, 3});
    queue.SetValue(queue.Value());
    EXPECT_EQ(Items(queue), (V{1, 2, 3}));

    StateStack<int> stack;
    stack.SetValue({1, 2, 3}); // 3 ends on top
    ASSERT_EQ(Items(stack), (V{3, 2, 1}));
    stack.SetValue(LazyView(stack.Value()));
    // Own value: pushed top-first, so the order turns like any stack-to-stack write.
    EXPECT_EQ(Items(stack), (V{1, 2, 3}));
}

TEST(StateCollections, WritesBetweenCollectionsFollowTheirOrders) {
    StateStack<int> from;
    for (int v : {1, 2, 3}) from.Push(v);
    StateStack<int> to;
    // from yields 3, 2, 1; pushing in that order leaves 1 on top, so to enumerates as 1, 2, 3.
    to.SetValue(from.Value());
    EXPECT_EQ(Items(from), (V{3, 2, 1}));
    EXPECT_EQ(Items(to), (V{1, 2, 3})) << "stack to stack reverses";
    EXPECT_EQ(to.Peek(), 1);

    StateQueue<int> q1;
    for (int v : {1, 2, 3}) q1.Enqueue(v);
    StateQueue<int> q2;
    q2.SetValue(q1.Value());
    EXPECT_EQ(Items(q2), (V{1, 2, 3})) << "queue to queue keeps the order";
    EXPECT_EQ(q2.Dequeue(), 1);

    StateList<int> list;
    // A list appends in the order it reads, so it keeps the stack's top-first order.
    list.SetValue(from.Value());
    EXPECT_EQ(Items(list), (V{3, 2, 1}));
}

TEST(StateCollections, WritingNullEmptiesEveryKind) {
    StateList<int> list(Seq<int>{1});
    StateQueue<int> queue;
    queue.Enqueue(1);
    StateStack<int> stack;
    stack.Push(1);
    list.SetValue(nullptr);
    queue.SetValue(Seq<int>(nullptr));
    stack.SetValue(nullptr);
    EXPECT_EQ(list.Count()->Value(), 0);
    EXPECT_EQ(queue.Count()->Value(), 0);
    EXPECT_EQ(stack.Count()->Value(), 0);
    // Constructing from an absent sequence gives an empty list too, instead of raising an error.
    EXPECT_EQ(StateList<int>(nullptr).Count()->Value(), 0);
}

TEST(StateCollections, AFailingSequenceKeepsWhatWasReadAndPassesTheErrorOn) {
    StateList<int> list(Seq<int>{7, 8, 9});
    EXPECT_THROW(list.SetValue(Seq<int>(std::make_shared<FailingSource>())), std::runtime_error);
    // There is no rollback: 7, 8, 9 are gone, and the two elements read before the exception
    // remain.
    EXPECT_EQ(Items(list), (V{1, 2}));
}

TEST(StateCollections, CountIsLiveAndValueIsNotACopy) {
    StateList<std::string> list;
    // Both objects are taken while the list is empty and are not fetched again, so later changes
    // must show through them.
    const auto count = list.Count();
    const Seq<std::string> value = list.Value();
    EXPECT_EQ(count->Value(), 0);
    list.Add("a");
    EXPECT_EQ(count->Value(), 1);
    EXPECT_EQ(value.Count(), 1u) << "a Value read earlier shows the list as it is now";
    list.Clear();
    EXPECT_EQ(count->Value(), 0);
    EXPECT_FALSE(value.Any());
}

TEST(StateCollections, IndexerBounds) {
    StateList<int> list(Seq<int>{10, 20, 30});
    EXPECT_EQ(list[2], 30);
    // The index is signed, and both ends are checked: 3 is the first position past the end, and -1
    // does not wrap around.
    EXPECT_THROW(list[3], Engine::ArgumentOutOfRangeError);
    EXPECT_THROW(list[-1], Engine::ArgumentOutOfRangeError);

    StateQueue<int> queue;
    EXPECT_THROW(queue[0], Engine::ArgumentOutOfRangeError);
    for (int v : {4, 5, 6}) queue.Enqueue(v);
    // Index 0 is the front, the element that Dequeue would take next.
    EXPECT_EQ(queue[0], queue.Peek());
    EXPECT_EQ(queue[2], 6);
    EXPECT_THROW(queue[3], Engine::ArgumentOutOfRangeError);
}

TEST(StateCollections, RemoveTakesOnlyTheFirstEqualElement) {
    StateList<int> list(Seq<int>{1, 2, 1});
    EXPECT_FALSE(list.Remove(5));
    EXPECT_EQ(Items(list), (V{1, 2, 1}));
    EXPECT_TRUE(list.Remove(1));
    // Only the 1 at index 0 went; removing every match would have left just 2.
    EXPECT_EQ(Items(list), (V{2, 1}));
    EXPECT_TRUE(list.Contains(1));
    EXPECT_FALSE(list.Contains(3));
}

TEST(StateCollections, ContainsUsesTheDefaultEquality) {
    auto a = std::make_shared<std::string>("x");
    // Same text as a but a separate object, so equality on the pointed-to strings would wrongly
    // match it.
    auto b = std::make_shared<std::string>("x");
    StateList<std::shared_ptr<std::string>> refs;
    refs.Add(a);
    EXPECT_TRUE(refs.Contains(a));
    EXPECT_FALSE(refs.Contains(b)) << "references compare by identity";
    refs.Add(nullptr);
    EXPECT_TRUE(refs.Contains(nullptr));

    StateList<std::pair<int, bool>> pairs;
    pairs.Add({1, true});
    EXPECT_TRUE(pairs.Contains({1, true}));
    EXPECT_FALSE(pairs.Contains({1, false}));
}

TEST(StateCollections, EmptyDequeuePopAndPeekFailWithoutChange) {
    StateQueue<int> queue;
    StateStack<int> stack;
    EXPECT_THROW(queue.Dequeue(), Engine::InvalidOperationError);
    EXPECT_THROW(queue.Peek(), Engine::InvalidOperationError);
    EXPECT_THROW(stack.Pop(), Engine::InvalidOperationError);
    EXPECT_THROW(stack.Peek(), Engine::InvalidOperationError);
    EXPECT_EQ(queue.Count()->Value(), 0);
    EXPECT_EQ(stack.Count()->Value(), 0);

    stack.Push(1);
    stack.Push(2);
    EXPECT_EQ(stack.Peek(), 2);
    EXPECT_EQ(stack.Pop(), 2);
    EXPECT_EQ(stack.Pop(), 1);
    // A stack emptied by popping fails in the same way as one that was never filled.
    EXPECT_THROW(stack.Pop(), Engine::InvalidOperationError);
}

TEST(StateCollections, SortOrdersByTheComparison) {
    StateList<int> list(Seq<int>{3, 1, 2});
    // A negative result puts a first: for a = 3 and b = 1 it is -2, so 3 precedes 1 and the order
    // is descending.
    list.Sort([](const int& a, const int& b) { return b - a; });
    EXPECT_EQ(Items(list), (V{3, 2, 1}));
    EXPECT_THROW(list.Sort(nullptr), Engine::ArgumentNullError);
}

// std::sort requires a consistent ordering and has undefined behavior without one, so a list that
// accepts any comparison needs a method that tolerates contradictory answers.
TEST(StateCollections, SortIsStableAndKeepsEveryElementWhateverTheComparisonSays) {
    std::vector<int> items(100);
    std::iota(items.begin(), items.end(), 0);
    // The fixed seed repeats the same input order on each run with a given standard library.
    std::shuffle(items.begin(), items.end(), std::mt19937(5));
    std::vector<int> expected = items;
    std::sort(expected.begin(), expected.end());
    // Shared through a pointer because a lambda's call operator is const by default; copies of the
    // comparison also advance one generator. Its results reduce to -1, 0 or 1.
    auto random = std::make_shared<std::mt19937>(11);
    const struct {
        const char* name;
        Comparison<int> comparison;
    } cases[] = {
        {"always less", [](const int&, const int&) { return -1; }},
        {"always greater", [](const int&, const int&) { return 1; }},
        {"coin flips", [random](const int&, const int&) { return static_cast<int>((*random)() % 3) - 1; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StateList<int> list{Seq<int>(items)};
        list.Sort(c.comparison);
        std::vector<int> sorted = Items(list);
        // The order after such a comparison is arbitrary, so both sides are sorted to check only
        // that no element was lost or duplicated.
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, expected);
    }

    // Equal elements keep their order: sorted by tens, the units stay ascending.
    StateList<int> list{Seq<int>(items)};
    list.Sort([](const int& a, const int& b) { return a / 10 - b / 10; });
    const std::vector<int> byTens = Items(list);
    std::vector<int> stable = items;
    // Reference result from the same shuffled input: 42 and 47 both divide to 4, so whichever came
    // first in items must still come first.
    std::stable_sort(stable.begin(), stable.end(), [](int a, int b) { return a / 10 < b / 10; });
    EXPECT_EQ(byTens, stable);
}

TEST(StateCollections, ChangingACollectionWhileEnumeratingItFailsAtTheNextStep) {
    StateList<int> list(Seq<int>{1, 2, 3});
    auto run = [&] {
        for (int v : list.Value()) {
            // The change happens while the first element is being visited, and the loop's step to
            // the second raises the error.
            if (v == 1) list.Add(4);
        }
    };
    EXPECT_THROW(run(), Engine::InvalidOperationError);

    StateQueue<int> queue;
    queue.SetValue({1, 2});
    SeqEnumerator<int> e = queue.Value().GetEnumerator();
    // The enumerator has to be under way before the queue changes, so that the next step meets a
    // change made midway.
    ASSERT_NE(e.Next(), nullptr);
    queue.Dequeue();
    EXPECT_THROW(e.Next(), Engine::InvalidOperationError);
}

TEST(FuncStateCollection, CallsItsFunctionAtEveryReadAndCount) {
    int calls = 0;
    FuncStateCollection<int> collection([&] {
        // Odd calls return three elements and even calls one, so each result below shows which
        // call produced it.
        ++calls;
        return calls % 2 == 1 ? Seq<int>{1, 2, 3} : Seq<int>{1};
    });
    const auto count = collection.Count();
    EXPECT_EQ(count->Value(), 3);
    EXPECT_EQ(collection.Value().Count(), 1u) << "a count need not match the next Value";
    // One call for the count and one for Value. Neither obtaining the count property nor counting
    // the returned sequence calls the function again.
    EXPECT_EQ(calls, 2);

    // Construction accepts a null function; the error appears when the collection is read.
    FuncStateCollection<int> missing(nullptr);
    EXPECT_THROW(missing.Value(), Engine::NullReferenceError);
    EXPECT_THROW(missing.Count()->Value(), Engine::NullReferenceError);
}

TEST(StateCollections, AreStatePropertiesOfTheirSequence) {
    auto list = std::make_shared<StateList<int>>();
    ReadOnlyPropertyPtr<Seq<int>> readOnly = list;
    StatePropertyPtr<Seq<int>> writable = list;
    ReadOnlyStateCollectionPtr<int> collection = list;
    Arg<Seq<int>> arg = list;
    // All four handles refer to one list, so a write through this one must be visible through the
    // others.
    writable->SetValue({5, 6});
    EXPECT_EQ(readOnly->Value().Count(), 2u);
    EXPECT_EQ(collection->Count()->Value(), 2);
    EXPECT_EQ(arg.Get().ElementAt(1), 6);
}

TEST(Seq, AbsentSequencesFailWhenUsed) {
    const Seq<int> absent(nullptr);
    EXPECT_TRUE(absent.IsNull());
    EXPECT_FALSE(Seq<int>{}.IsNull()) << "a default sequence is empty, not absent";
    EXPECT_THROW(absent.Count(), Engine::ArgumentNullError);
    EXPECT_THROW(absent.Any(), Engine::ArgumentNullError);
    EXPECT_THROW(absent.GetEnumerator(), Engine::ArgumentNullError);
    EXPECT_THROW(absent.ElementAt(0), Engine::ArgumentNullError);
    EXPECT_FALSE(Seq<int>::Empty().Any());
}

TEST(Seq, ElementAtUsesIndexWhereItCanAndStepsOtherwise) {
    const Seq<int> owned{5, 7, 9};
    EXPECT_EQ(owned.ElementAt(2), 9);
    EXPECT_THROW(owned.ElementAt(3), Engine::ArgumentOutOfRangeError);
    EXPECT_THROW(owned.ElementAt(-1), Engine::ArgumentOutOfRangeError);
    const Seq<int> lazy = LazyView(owned);
    // The view cannot tell its size without enumerating. ElementAt and Count still work by walking
    // it, and index 3 fails when the elements run out.
    EXPECT_FALSE(lazy.TryGetCount().has_value());
    EXPECT_EQ(lazy.ElementAt(1), 7);
    EXPECT_EQ(lazy.Count(), 3u);
    EXPECT_THROW(lazy.ElementAt(3), Engine::ArgumentOutOfRangeError);
    // std::set iterates in ascending order and has no random access, so element 0 is 1, found by
    // stepping.
    const Seq<int> set = Seq<int>::Of(std::set<int>{3, 1, 2});
    EXPECT_EQ(set.ElementAt(0), 1);
    EXPECT_TRUE(set.Contains(2));
}

TEST(Seq, IsReEnumerableAndOutlivesWhatItCameFrom) {
    Seq<std::string> value;
    {
        StateList<std::string> list;
        list.Add("a");
        list.Add("b");
        // The sequence is kept past the end of the list's scope, so it has to keep the elements
        // alive by itself.
        value = list.Value();
    }
    std::string joined;
    for (const std::string& s : value) joined += s;
    // The second loop starts a new pass from the first element, which gives "ab" twice.
    for (const std::string& s : value) joined += s;
    EXPECT_EQ(joined, "abab");
}

static_assert(std::input_iterator<Seq<std::string>::iterator>);
static_assert(!std::is_copy_constructible_v<Seq<std::string>::iterator>, "a copy would share one pass");

TEST(Seq, MovedIteratorsReadFromTheirOwnCursor) {
    auto list = std::make_shared<StateList<std::string>>(Seq<std::string>{"a", "b", "c"});
    // The cases differ in where the current element lives: outside the cursor, inside it within
    // the iterator's own buffer, or inside it on the heap.
    const struct {
        const char* name;
        Seq<std::string> sequence;
    } cases[] = {
        {"stored elements", Seq<std::string>{"a", "b", "c"}},
        {"live collection", list->Value()},
        {"value in an inline cursor", Seq<std::string>(std::make_shared<ProjectingSource<0>>())},
        {"value in a boxed cursor", Seq<std::string>(std::make_shared<ProjectingSource<64>>())},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto it = c.sequence.begin();
        ++it;
        auto moved = std::move(it);
        it = c.sequence.begin(); // a new pass in the buffer the element came from
        ASSERT_FALSE(moved == c.sequence.end());
        EXPECT_EQ(*moved, "b");
        EXPECT_EQ(moved->size(), 1u);
        EXPECT_EQ(*it, "a");

        // A default-constructed iterator has no sequence and compares equal to the end.
        Seq<std::string>::iterator assigned;
        EXPECT_TRUE(assigned == c.sequence.end());
        assigned = std::move(moved);
        EXPECT_EQ(*assigned, "b");
        ++assigned;
        EXPECT_EQ(*assigned, "c");

        // The algorithm hands its iterator back by move, since copying is disabled, and the result
        // must still be able to advance.
        auto found = std::ranges::find(c.sequence, std::string("b"));
        ASSERT_FALSE(found == c.sequence.end());
        EXPECT_EQ(*found, "b");
        ++found;
        EXPECT_EQ(*found, "c");
        ++found;
        EXPECT_TRUE(found == c.sequence.end());
    }
}

TEST(Seq, CollectionsOfBoolWork) {
    StateStack<bool> stack;
    // std::vector<bool> packs its bits and cannot supply the const bool pointer a cursor returns,
    // so bool elements need their own check. false is pushed last and ends on top.
    stack.SetValue({true, false});
    EXPECT_FALSE(stack.Peek());
    EXPECT_EQ(stack.Value().ToVector(), (std::vector<bool>{false, true}));
}

template <typename F>
std::string MessageOf(F action) {
    try {
        action();
    } catch (const std::exception& error) {
        return error.what();
    }
    // Differs from each expected text, so an action that raises nothing makes the check fail.
    return "(nothing raised)";
}

TEST(StateCollections, ErrorTextsNameTheCollectionAndTheIndex) {
    StateList<int> list(Seq<int>{10, 20, 30});
    EXPECT_EQ(MessageOf([&] { return list[5]; }), "Index 5 is out of range for the list of 3 elements.");
    StateQueue<int> queue;
    queue.Enqueue(1);
    // A count of one takes the singular "element", unlike the list of 3 above.
    EXPECT_EQ(MessageOf([&] { return queue[-1]; }), "Index -1 is out of range for the queue of 1 element.");
    EXPECT_EQ(MessageOf([&] { return Seq<int>{1}.ElementAt(4); }), "Index 4 is out of range for the sequence.");
    StateStack<int> stack;
    EXPECT_EQ(MessageOf([&] { return stack.Pop(); }), "The stack is empty.");
    queue.Dequeue();
    EXPECT_EQ(MessageOf([&] { return queue.Peek(); }), "The queue is empty.");
    EXPECT_NE(MessageOf([&] { list.Sort(nullptr); }).find("'comparison'"), std::string::npos);
}

} // namespace
