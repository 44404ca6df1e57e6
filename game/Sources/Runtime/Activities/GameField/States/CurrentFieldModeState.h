#pragma once

#include <functional>
#include <memory>

#include "engine/Core/Event.h"
#include "game/Sources/Runtime/Activities/GameField/FieldModel.h"
#include "packages/behaviortree/Core/State/Property/BaseStateProperty.h"

namespace Client::Runtime {

// The board as it will be after the current turn. While no model is stored, every
// read returns a new model from the board views (through the snapshot function),
// never cached. Every write stores and raises Changed.
class CurrentFieldModeState final : public BehaviorTree::BaseStateProperty<std::shared_ptr<ReadonlyFieldModel>> {
public:
    using Snapshot = std::function<FieldModel()>;

    CurrentFieldModeState() = default;
    explicit CurrentFieldModeState(Snapshot snapshot) : m_snapshot(std::move(snapshot)) {}

    // The board views are injected later when the state is made without them.
    void SetSnapshot(Snapshot snapshot) { m_snapshot = std::move(snapshot); }

    std::shared_ptr<ReadonlyFieldModel> Value() const override;
    void SetValue(std::shared_ptr<ReadonlyFieldModel> value) override;

    Engine::Event<> Changed;

private:
    Snapshot m_snapshot;
    std::shared_ptr<ReadonlyFieldModel> m_value;
};

} // namespace Client::Runtime
