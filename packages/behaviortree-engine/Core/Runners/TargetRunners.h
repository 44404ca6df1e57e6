#pragma once

#include "packages/behaviortree-engine/Core/EngineNamespace.h"

#include "packages/behaviortree-engine/Core/Runners/BehaviorTreeTargetRunner.h"

namespace BehaviorTree::Engine {

// Lifecycle runners over a tree built from Target (supplied by the subclass):
// - AwakeTargetRunner<T>: when the component is created.
// - StartTargetRunner<T>: once, before the first frame update.
// - OnEnableTargetRunner<T>: every time the component is enabled.
// - OnApplicationFocusTargetRunner<T>: when the application gains focus.
// StartTargetRunner<>, OnEnableTargetRunner<> and OnApplicationFocusTargetRunner<> have the
// same triggers and leave Tree to the subclass.
template <typename T>
class AwakeTargetRunner : public BehaviorTreeTargetRunner<T> {
protected:
    void Awake() override { this->Execute(); }
};

template <typename... T>
class StartTargetRunner;
template <typename... T>
class OnEnableTargetRunner;
template <typename... T>
class OnApplicationFocusTargetRunner;

template <typename T>
class StartTargetRunner<T> : public BehaviorTreeTargetRunner<T> {
protected:
    void Start() override { this->Execute(); }
};

template <typename T>
class OnEnableTargetRunner<T> : public BehaviorTreeTargetRunner<T> {
protected:
    void OnEnable() override { this->Execute(); }
};

template <typename T>
class OnApplicationFocusTargetRunner<T> : public BehaviorTreeTargetRunner<T> {
protected:
    void OnApplicationFocus(bool hasFocus) override {
        if (hasFocus) this->Execute();
    }
};

template <>
class StartTargetRunner<> : public BaseRunner {
protected:
    void Start() override { Execute(); }
};

template <>
class OnEnableTargetRunner<> : public BaseRunner {
protected:
    void OnEnable() override { Execute(); }
};

template <>
class OnApplicationFocusTargetRunner<> : public BaseRunner {
protected:
    void OnApplicationFocus(bool hasFocus) override {
        if (hasFocus) Execute();
    }
};

} // namespace BehaviorTree::Engine
