#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/Core/Event.h"
#include "packages/behaviortree/Core/State/Collection/StateList.h"
#include "packages/behaviortree/Core/State/Property/BaseStateProperty.h"
#include "packages/behaviortree/Core/State/Property/FuncStateProperty.h"
#include "packages/behaviortree/Core/State/Property/IReadOnlyStateProperty.h"

namespace Client::Runtime {

using OptionalString = std::optional<std::string>;

// The kind of each stack of the last hand, in slot order ("good", "bad", "random").
class StacksTypeState final : public BehaviorTree::StateList<std::string> {};

// The name of the algorithm that made the last hand. A write equal to the current
// value (none equals none) does nothing; any other stores and raises Changed.
class LastHandState final : public BehaviorTree::BaseStateProperty<OptionalString> {
public:
    OptionalString Value() const override { return m_value; }
    void SetValue(OptionalString value) override {
        if (value == m_value) return;
        m_value = std::move(value);
        Changed.Invoke();
    }
    Engine::Event<> Changed;

private:
    OptionalString m_value;
};

// Debug text about the next hand; every write stores and raises Changed.
class NextHandDebugInfoState final : public BehaviorTree::BaseStateProperty<OptionalString> {
public:
    OptionalString Value() const override { return m_value; }
    void SetValue(OptionalString value) override {
        m_value = std::move(value);
        Changed.Invoke();
    }
    Engine::Event<> Changed;

private:
    OptionalString m_value;
};

// The options of OverrideNextHandState.
struct OverrideNextHandOptions {
    OptionalString NextHandValue;     // the algorithm forced for the next hand; none or empty for none
    bool OverrideForAllBanks = false; // the name stays for every later hand
    friend bool operator==(const OverrideNextHandOptions&, const OverrideNextHandOptions&) = default;
};

// The algorithm forced for the next hand. A write stores the options and then writes
// NextHandValue into the debug info state (when one is given); no event of its own.
class OverrideNextHandState final : public BehaviorTree::BaseStateProperty<OverrideNextHandOptions>,
                                    public std::enable_shared_from_this<OverrideNextHandState> {
public:
    using OverrideOptions = OverrideNextHandOptions;

    explicit OverrideNextHandState(std::shared_ptr<NextHandDebugInfoState> debugInfo = nullptr)
        : m_debugInfo(std::move(debugInfo)) {}

    OverrideOptions Value() const override { return m_value; }
    void SetValue(OverrideOptions value) override {
        m_value = std::move(value);
        if (m_debugInfo) m_debugInfo->SetValue(m_value.NextHandValue);
    }

    // A read-only property that yields the current NextHandValue at every read (none
    // once the state is gone). The state must be held by a shared_ptr.
    BehaviorTree::ReadOnlyPropertyPtr<OptionalString> NextHand() const {
        std::weak_ptr<const OverrideNextHandState> self = weak_from_this();
        return std::make_shared<BehaviorTree::FuncStateProperty<OptionalString>>([self]() -> OptionalString {
            const auto state = self.lock();
            return state ? state->m_value.NextHandValue : OptionalString{};
        });
    }

private:
    std::shared_ptr<NextHandDebugInfoState> m_debugInfo;
    OverrideOptions m_value;
};

} // namespace Client::Runtime
