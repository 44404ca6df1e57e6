#pragma once

// Test fixtures for the task nodes: tasks the test completes by hand, and a worker
// thread to complete them from.

#include <thread>
#include <vector>

#include "engine/Tasks/Task.h"
#include "engine/Tasks/TaskCompletionSource.h"

namespace BehaviorTreeTest {

// Hands out a fresh pending task per call and keeps the sources.
template <typename T = void>
struct PendingTasks {
    std::vector<Engine::TaskCompletionSource<T>> sources;
    Engine::Task<T> Next() {
        sources.emplace_back();
        return sources.back().Task();
    }
};

// Runs `complete` on another thread, as a worker would; joins before returning.
template <typename F>
void OnWorker(F complete) {
    std::thread worker(complete);
    worker.join();
}

} // namespace BehaviorTreeTest
