#pragma once

#include <memory>

#include "packages/behaviortree/Core/State/Property/BaseStateProperty.h"

namespace BehaviorTree {

// A stored bool (false by default). True() and False() are shared constants, the
// same objects on every call; a plain bool converts implicitly into a new instance.
class BoolStateProperty final : public BaseStateProperty<bool> {
public:
    BoolStateProperty() = default;
    BoolStateProperty(bool value) : m_value(value) {} // NOLINT: implicit by design

    bool Value() const override { return m_value; }
    void SetValue(bool value) override { m_value = value; }

    static const std::shared_ptr<IReadOnlyStateProperty<bool>>& True() {
        static const std::shared_ptr<IReadOnlyStateProperty<bool>> instance = std::make_shared<BoolStateProperty>(true);
        return instance;
    }
    static const std::shared_ptr<IReadOnlyStateProperty<bool>>& False() {
        static const std::shared_ptr<IReadOnlyStateProperty<bool>> instance = std::make_shared<BoolStateProperty>(false);
        return instance;
    }

private:
    bool m_value = false;
};

} // namespace BehaviorTree
