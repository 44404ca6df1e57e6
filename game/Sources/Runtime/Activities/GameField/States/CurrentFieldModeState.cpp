/*
 * Reads prefer the stored model and otherwise build one from the snapshot, so storing null sends
 * later reads back to the snapshot.
 */
#include "game/Sources/Runtime/Activities/GameField/States/CurrentFieldModeState.h"

#include "engine/Core/Errors.h"

namespace Client::Runtime {

std::shared_ptr<ReadonlyFieldModel> CurrentFieldModeState::Value() const {
    if (m_value) return m_value;
    if (!m_snapshot) throw Engine::NullReferenceError("CurrentFieldModeState has no board views to snapshot.");
    return std::make_shared<FieldModel>(m_snapshot());
}

void CurrentFieldModeState::SetValue(std::shared_ptr<ReadonlyFieldModel> value) {
    // Stored before the event, so a listener that reads Value sees the new model.
    m_value = std::move(value);
    Changed.Invoke();
}

} // namespace Client::Runtime
