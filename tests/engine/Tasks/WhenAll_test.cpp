/*
 * Checks how WhenAll folds the outcomes of its inputs into one task and how WhenAny picks a
 * winner. A table of letter strings drives the WhenAll precedence test: each row is completed
 * through its sources, once before the call and once after it in reverse, and the combined status,
 * results and fault messages are compared. The remaining tests cover the form without results,
 * empty lists, empty handles and ties.
 */
#include "engine/Tasks/WhenAll.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Core/Errors.h"
#include "engine/Tasks/TaskCompletionSource.h"
#include "tests/engine/Tasks/TaskFixture.h"

using namespace Engine;

namespace {

class WhenAllTest : public Testing::TaskFixture {};

// One letter per input: S succeeds with its index, F faults with "fault <index>", C cancels.
struct PrecedenceCase {
    std::string inputs;
    TaskStatus status;
    // Defaults to empty so that rows without a fault can leave it out; it is compared just for
    // rows that expect Faulted.
    std::vector<std::string> faults = {}; // the messages the combined fault carries, in order
};

// The index goes into the result or the message, so a test can tell which input a value or fault
// came from and check the order.
void Complete(const TaskCompletionSource<int>& source, char kind, int index) {
    switch (kind) {
    case 'S': source.SetResult(index); break;
    case 'F': source.SetException(std::make_exception_ptr(std::runtime_error("fault " + std::to_string(index)))); break;
    case 'C': source.SetCanceled(); break;
    }
}

// An exception_ptr can be inspected only by rethrowing it, so the pointer must not be null. A
// combined fault yields its inner messages in order, and any other exception yields its own single
// message, so a row with one fault passes in either shape.
std::vector<std::string> FaultMessages(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const AggregateError& aggregate) {
        std::vector<std::string> messages;
        for (const auto& inner : aggregate.InnerErrors()) messages.push_back(DescribeException(inner));
        return messages;
    } catch (const std::exception& e) {
        return {e.what()};
    }
}

TEST_F(WhenAllTest, FaultBeatsCancellationWhichBeatsSuccess) {
    // In "FCF" the cancellation at index 1 leaves no trace, while both faults survive with their
    // input positions: "fault 0", "fault 2".
    const std::vector<PrecedenceCase> cases = {
        {"", TaskStatus::RanToCompletion},
        {"SSS", TaskStatus::RanToCompletion},
        {"SCS", TaskStatus::Canceled},
        {"CF", TaskStatus::Faulted, {"fault 1"}},
        {"FS", TaskStatus::Faulted, {"fault 0"}},
        {"FCF", TaskStatus::Faulted, {"fault 0", "fault 2"}},
        {"SFSFF", TaskStatus::Faulted, {"fault 1", "fault 3", "fault 4"}},
    };
    for (const auto& row : cases) {
        for (const bool completeFirst : {true, false}) {
            SCOPED_TRACE(row.inputs + (completeFirst ? " completed before WhenAll" : " completed after, last first"));
            const int count = static_cast<int>(row.inputs.size());
            std::vector<TaskCompletionSource<int>> sources(count);
            std::vector<Task<int>> tasks;
            for (const auto& source : sources) tasks.push_back(source.Task());
            if (completeFirst)
                for (int i = 0; i < count; ++i) Complete(sources[i], row.inputs[i], i);

            const Task<std::vector<int>> all = WhenAll(tasks);
            if (!completeFirst) {
                for (int i = count - 1; i >= 0; --i) {
                    // A fault does not end the wait early. For "SFSFF" the fault at index 4
                    // arrives first, yet the combined task stays pending until index 0 completes.
                    // With no inputs the loop is skipped, and the task must be complete straight
                    // from the call.
                    EXPECT_FALSE(all.IsCompleted());
                    Complete(sources[i], row.inputs[i], i);
                }
            }
            ASSERT_TRUE(all.IsCompleted());
            EXPECT_EQ(all.Status(), row.status);
            if (row.status == TaskStatus::RanToCompletion) {
                std::vector<int> expected;
                // Input i succeeded with the value i, so "SSS" expects 0, 1, 2 and the empty row
                // expects an empty vector.
                for (int i = 0; i < count; ++i) expected.push_back(i);
                EXPECT_EQ(all.Result(), expected); // input order, whatever the completion order
            }
            if (row.status == TaskStatus::Faulted) {
                EXPECT_EQ(FaultMessages(all.Exception()), row.faults);
            }
        }
    }
    // By now the sources and tasks of all rows are destroyed, so a fault left unobserved would
    // have been logged.
    EXPECT_EQ(log->ExceptionCount(), 0u); // WhenAll observed the input faults
}

TEST_F(WhenAllTest, VoidFormAndEmptyHandles) {
    TaskCompletionSource<> a, b;
    const Task<> all = WhenAll(std::vector<Task<>>{a.Task(), b.Task()});
    a.SetResult();
    EXPECT_FALSE(all.IsCompleted());
    b.SetCanceled();
    EXPECT_TRUE(all.IsCanceled());
    EXPECT_TRUE(WhenAll(std::vector<Task<>>{}).IsCompletedSuccessfully());
    // An empty handle is reported by a throw from the call itself, not through a faulted result.
    EXPECT_THROW((void)WhenAll(std::vector<Task<>>{Task<>()}), ArgumentNullError);
}

TEST_F(WhenAllTest, WhenAnyCompletesWithTheFirstTaskToComplete) {
    TaskCompletionSource<int> a, b, c;
    // The result is the winning task rather than its value, so the outer task can succeed while
    // the inner one is faulted.
    const Task<Task<int>> any = WhenAny(std::vector<Task<int>>{a.Task(), b.Task(), c.Task()});
    EXPECT_FALSE(any.IsCompleted());

    b.SetException(std::make_exception_ptr(std::runtime_error("b failed")));
    ASSERT_TRUE(any.IsCompletedSuccessfully()); // a faulted winner is still a winner
    EXPECT_TRUE(any.Result() == b.Task());
    a.SetResult(1);
    EXPECT_TRUE(any.Result() == b.Task());
    EXPECT_EQ(DescribeException(any.Result().Exception()), "b failed");

    // Several already complete: the first in the list wins.
    const auto done = WhenAny(std::vector<Task<int>>{c.Task(), a.Task(), Task<int>::FromResult(2)});
    // c is first in the list but still pending, so it is passed over; a, at position 1, beats the
    // finished task at position 2.
    EXPECT_TRUE(done.Result() == a.Task());

    EXPECT_THROW((void)WhenAny(std::vector<Task<int>>{}), ArgumentError);
    c.SetCanceled();
}

} // namespace
