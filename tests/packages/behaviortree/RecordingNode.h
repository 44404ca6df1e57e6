#pragma once

// Test fixture: nodes that play a scripted list of statuses and write every call
// into one shared trace, so a test can compare the whole protocol at once.
// Trace tokens: "A+" OnStart of A, "A" a tick of A, "A-" OnEnd of A, and "|" for
// each tick the test driver gives the root.

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "packages/behaviortree/Core/Nodes/INode.h"

namespace BehaviorTree {
inline void PrintTo(NodeStatus status, std::ostream* os) {
    switch (status) {
    case NodeStatus::Success: *os << "Success"; return;
    case NodeStatus::Failure: *os << "Failure"; return;
    case NodeStatus::Running: *os << "Running"; return;
    }
    *os << "NodeStatus(" << static_cast<int>(status) << ")";
}
} // namespace BehaviorTree

namespace BehaviorTreeTest {

using BehaviorTree::INode;
using BehaviorTree::NodePtr;
using BehaviorTree::NodeStatus;

class Trace {
public:
    void Add(const std::string& token) {
        if (!m_text.empty()) m_text += ' ';
        m_text += token;
    }
    const std::string& Text() const { return m_text; }
    void Clear() { m_text.clear(); }

private:
    std::string m_text;
};

// Plays `script` one status per tick; the last status repeats. The script is a
// string of S (Success), F (Failure), R (Running); an empty script means "S".
class RecordingNode final : public INode {
public:
    RecordingNode(std::string name, std::shared_ptr<Trace> trace, std::string script)
        : m_name(std::move(name)), m_trace(std::move(trace)), m_script(script.empty() ? "S" : std::move(script)) {}

    void OnStart() override {
        ++starts;
        m_trace->Add(m_name + "+");
    }
    NodeStatus Execute() override {
        ++ticks;
        m_trace->Add(m_name);
        const char c = m_script[std::min(m_next, m_script.size() - 1)];
        ++m_next;
        return c == 'S' ? NodeStatus::Success : (c == 'F' ? NodeStatus::Failure : NodeStatus::Running);
    }
    void OnEnd() override {
        ++ends;
        m_trace->Add(m_name + "-");
    }

    int starts = 0;
    int ticks = 0;
    int ends = 0;

private:
    std::string m_name;
    std::shared_ptr<Trace> m_trace;
    std::string m_script;
    std::size_t m_next = 0;
};

// Owns the trace and drives a root: "s" OnStart, "t" tick, "e" OnEnd.
struct Recorder {
    std::shared_ptr<Trace> trace = std::make_shared<Trace>();

    std::shared_ptr<RecordingNode> Node(std::string name, std::string script = "S") {
        return std::make_shared<RecordingNode>(std::move(name), trace, std::move(script));
    }

    // Runs the driver ops; returns the statuses of the ticks as letters (S, F, R, ?).
    std::string Drive(INode& root, const std::string& ops) {
        std::string statuses;
        for (char op : ops) {
            if (op == 's') root.OnStart();
            if (op == 'e') root.OnEnd();
            if (op == 't') {
                trace->Add("|");
                const NodeStatus s = root.Execute();
                statuses += s == NodeStatus::Success ? 'S' : s == NodeStatus::Failure ? 'F' : s == NodeStatus::Running ? 'R' : '?';
            }
        }
        return statuses;
    }
};

} // namespace BehaviorTreeTest
