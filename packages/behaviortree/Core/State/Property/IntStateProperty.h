#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "packages/behaviortree/Core/State/Property/BaseStateProperty.h"

namespace BehaviorTree {

// A stored 32-bit int (0 by default). Zero() is a shared constant; a plain int
// converts implicitly into a new instance. ToString() gives "IntStateProperty=<value>".
class IntStateProperty final : public BaseStateProperty<std::int32_t> {
public:
    IntStateProperty() = default;
    IntStateProperty(std::int32_t value) : m_value(value) {} // NOLINT: implicit by design

    std::int32_t Value() const override { return m_value; }
    void SetValue(std::int32_t value) override { m_value = value; }

    std::string ToString() const { return "IntStateProperty=" + std::to_string(m_value); }

    static const std::shared_ptr<IReadOnlyStateProperty<std::int32_t>>& Zero() {
        static const std::shared_ptr<IReadOnlyStateProperty<std::int32_t>> instance = std::make_shared<IntStateProperty>(0);
        return instance;
    }

private:
    std::int32_t m_value = 0;
};

} // namespace BehaviorTree
