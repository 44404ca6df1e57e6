#pragma once

#include "engine/Core/Event.h"
#include "packages/behaviortree/Core/State/Property/BaseStateProperty.h"

namespace Client::Runtime {

// The chapter shown on the lobby map (its chapter index), one per lobby load. Every write
// sets IsNext and then raises Changed with the new value, also when the value is unchanged.
class SelectedChapterState final : public BehaviorTree::BaseStateProperty<int> {
public:
    int Value() const override { return m_value; }
    void SetValue(int value) override {
        // Named for the forward step but true for a step back: the chapter tree reads it so.
        IsNext = value < m_value;
        m_value = value;
        Changed.Invoke(value);
    }

    bool IsNext = false;
    Engine::Event<int> Changed;

private:
    int m_value = 0;
};

} // namespace Client::Runtime
