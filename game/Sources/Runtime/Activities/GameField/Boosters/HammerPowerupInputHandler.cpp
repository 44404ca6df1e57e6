/*
 * Turns a pointer release into the cell the armed hammer will strike. Poll detects the release and
 * passes its position to OnPointerUp, which casts the ray, filters the hit through Accepts and
 * raises CellSelected. A refused or missed cell raises nothing, so listeners receive accepted
 * cells only.
 */
#include "game/Sources/Runtime/Activities/GameField/Boosters/HammerPowerupInputHandler.h"

#include "engine/Di/DiContainer.h"
#include "engine/Input/Input.h"
#include "game/Sources/Runtime/Activities/GameField/Chip/ChipsStackView.h"
#include "game/Sources/Runtime/Activities/GameField/GameFieldHelpers.h"

namespace Client::Runtime {

void HammerPowerupInputHandler::Inject(Engine::DiContainer& container) {
    Engine::Behaviour::Inject(container);
    if (!m_pepperBombsTargetsState) m_pepperBombsTargetsState = container.TryResolve<PepperBombsTargetsState>();
}

bool HammerPowerupInputHandler::Accepts(const CellView& cell, const PepperBombsTargetsState* rocketTargets) {
    // Tested before the lock type, because a targeted cell may carry a lock that the switch below
    // would accept.
    if (rocketTargets && rocketTargets->Contains(cell.FieldCoordinates())) return false;
    switch (cell.LockType()) {
    case CellLockType::None: return cell.ChipsStackView() && cell.ChipsStackView()->ChipsCount() > 0;
    case CellLockType::Score:
    case CellLockType::ScorePercent:
    case CellLockType::ScoreTable:
    case CellLockType::WoodPlanks:
    case CellLockType::ChickenNest:
    case CellLockType::PepperBombs:
    case CellLockType::ChickenNestBrown: return true;
    // Lock types are accepted by name, so a newly added one is refused until it is listed above.
    default: return false;
    }
}

Engine::Ref<CellView> HammerPowerupInputHandler::OnPointerUp(Engine::Vector2 screenPosition) {
    if (!m_camera) return nullptr;
    const Engine::Ray ray = m_camera->ScreenPointToRay({screenPosition.x, screenPosition.y, 0.0f});
    Engine::Ref<CellView> cell = GameFieldHelpers::RaycastCell(ray);
    if (!cell || !Accepts(*cell, m_pepperBombsTargetsState.get())) return nullptr;
    CellSelected.Invoke(cell);
    return cell;
}

void HammerPowerupInputHandler::Poll() {
    // With polling off, OnPointerUp can still be called directly with a position.
    if (!m_pollPointer) return;
    const Engine::Input& input = Engine::Input::Current();
    if (!input.GetMouseButtonUp(0)) return;
    const Engine::Vector3 pointer = input.MousePosition();
    OnPointerUp({pointer.x, pointer.y});
}

} // namespace Client::Runtime
