#pragma once

// Test fixture: one row of a table of call-protocol cases. A case builds a root over
// recording nodes, drives it with ops and compares the tick statuses and the trace.

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "tests/packages/behaviortree/RecordingNode.h"

namespace BehaviorTreeTest {

struct TraceCase {
    const char* name;
    std::function<NodePtr(Recorder&)> build;
    const char* ops;      // s start, t tick, e end
    const char* statuses; // one letter per tick
    const char* trace;
};

inline void ExpectTrace(const TraceCase& c) {
    Recorder recorder;
    NodePtr root = c.build(recorder);
    EXPECT_EQ(recorder.Drive(*root, c.ops), c.statuses);
    EXPECT_EQ(recorder.trace->Text(), c.trace);
}

// The test name of a case: its name.
inline std::string TraceCaseName(const testing::TestParamInfo<TraceCase>& info) { return info.param.name; }

} // namespace BehaviorTreeTest
