/*
 * Turns pointer presses, holds and releases into the drag of one chip stack across the board. A
 * press lifts the stack of an eligible cell and records it in the drag fields. Later calls move it
 * with the pointer, report the cell under it through DragOverStackStarted and
 * DragOverStackFinished, and on release signal StackDropped, trade plank counts where planks are
 * involved, and clear the fields. The handler does not swap chips itself; it only signals the two
 * cells. Signals run listeners in the middle of a method, so references are tested again
 * afterwards.
 */
#include "game/Sources/Runtime/Activities/GameField/Powerups/Hand/HandPowerupInputHandler.h"

#include <cmath>
#include <limits>
#include <numbers>

#include "engine/Di/DiContainer.h"
#include "engine/Input/Input.h"
#include "engine/Media/Collider.h"
#include "engine/Render/LayerMask.h"
#include "game/Sources/Runtime/Activities/GameField/Chip/SleepingTileChipView.h"
#include "game/Sources/Runtime/Activities/GameField/GameFieldHelpers.h"
#include "game/Sources/Runtime/Activities/GameField/GameLayers.h"
#include "game/Sources/Runtime/Activities/GameField/Powerups/Hand/HandPowerupCellSteps.h"
#include "game/Sources/Runtime/System/Camera/CameraExtensions.h"
#include "game/Sources/Runtime/_FuturePackages/BehaviorTreeEngine/SceneObjectExtensions.h"

namespace Client::Runtime {
namespace {

void Play(const Engine::Ref<Effects::Effect<>>& effect) {
    if (effect) effect->Play();
}

// Completes a play still running first, so the effect starts again (the effect contract
// refuses a second start of a playing effect).
void Replay(const Engine::Ref<Effects::Effect<>>& effect) {
    if (!effect) return;
    if (effect->IsPlaying()) effect->Complete();
    effect->Play();
}

void SetDragged(const Engine::Ref<ChipsStackView>& stack, bool dragged) {
    if (stack && stack->StackDraggedState()) stack->StackDraggedState()->SetValue(dragged);
}

} // namespace

HandPowerupInputHandler::HandPowerupInputHandler() {
    m_emptyDropped = StackDropped.Connect([](HandPowerupResult) {});
    m_emptyStarted = DragOverStackStarted.Connect([](HandPowerupDragData) {});
    m_emptyFinished = DragOverStackFinished.Connect([](Engine::Ref<CellView>) {});
}

// The signals and drag fields are left out of the list on purpose to be known here: a copy starts
// with no drag, with its own signals and without the listeners attached to the other object. It
// therefore connects its own placeholder listeners.
HandPowerupInputHandler::HandPowerupInputHandler(const HandPowerupInputHandler& other)
    : Engine::Behaviour(other),
      m_camera(other.m_camera),
      m_moveChipsRunner(other.m_moveChipsRunner),
      m_fieldChangesResultState(other.m_fieldChangesResultState),
      m_playOneShotEffect(other.m_playOneShotEffect),
      m_pollPointer(other.m_pollPointer) {
    m_emptyDropped = StackDropped.Connect([](HandPowerupResult) {});
    m_emptyStarted = DragOverStackStarted.Connect([](HandPowerupDragData) {});
    m_emptyFinished = DragOverStackFinished.Connect([](Engine::Ref<CellView>) {});
}

// A value that is already set wins over the container's binding, and a missing binding leaves the
// field empty; the users of both fields test for that.
void HandPowerupInputHandler::Inject(Engine::DiContainer& container) {
    if (!m_fieldChangesResultState) m_fieldChangesResultState = container.TryResolve<FieldChangesResultState>();
    if (!m_playOneShotEffect)
        if (auto player = container.TryResolve<PlayOneShotEffect>()) m_playOneShotEffect = Engine::Ref<PlayOneShotEffect>(player.get());
}

void HandPowerupInputHandler::Start() {
    GameLayers::Register();
    m_cellLayerMask = Engine::LayerMask::GetMask({"Cell"});
}

// Pulls the object 5 units back along z and raises it by the matching height on the camera's
// slope, plus 0.7. Since tan(pitch + 90°) is -1/tan(pitch), the subtraction adds 5 * tan(pitch):
// at 45° the height is hit.y + 0.7 + 5 = hit.y + 5.7. Only z comes from the object itself; x and y
// come from the hit point.
Engine::Vector3 HandPowerupInputHandler::LiftedPosition(Engine::Vector3 p, Engine::Vector3 hit, float pitchDegrees) {
    const float radians = (pitchDegrees + 90.0f) * std::numbers::pi_v<float> / 180.0f;
    return {hit.x, hit.y + 0.7f - 5.0f / std::tan(radians), p.z - 5.0f};
}

// A cell is busy while a step of the current result still removes blocks from it. With hover set,
// being the source or target of a flip counts too, so the hover test is stricter than the one for
// picking up or dropping. No state or no result means nothing is busy.
bool HandPowerupInputHandler::IsBusy(const FieldCoordinates& cell, bool hover) const {
    if (!m_fieldChangesResultState) return false;
    const std::shared_ptr<FieldChangesResult> result = m_fieldChangesResultState->Value();
    if (!result) return false;
    for (const FieldChanges& step : result->Changes) {
        for (const FieldChanges::BlockRemove& remove : step.BlockRemoves)
            if (remove.Cell == cell) return true;
        if (!hover) continue;
        for (const FieldChanges::Flip& flip : step.Flips)
            if (flip.Source == cell || flip.Target == cell) return true;
    }
    return false;
}

void HandPowerupInputHandler::SetStackLayer(const ChipsStackView& stack, std::string_view layer) {
    for (const Engine::Ref<ChipView>& chip : stack.Chips()) {
        if (!chip) continue;
        if (chip->Model()) SceneObjectExtensions::SetLayer(chip->Model(), layer, true);
        // The wake-up effect gets its own call because it is reached through the tile component
        // rather than through the chip's model.
        if (Engine::Ref<SleepingTileChipView> tile = chip->GetComponent<SleepingTileChipView>(); tile && tile->WakeUpEffect())
            SceneObjectExtensions::SetLayer(Engine::Ref<Engine::GameObject>(&tile->WakeUpEffect()->GetGameObject()), layer, true);
    }
    for (const Engine::Ref<Engine::GameObject>& effect : stack.SwapedEffects())
        if (effect) SceneObjectExtensions::SetLayer(effect, layer, true);
}

void HandPowerupInputHandler::OnPointerDown(Engine::Vector3 screenPosition) {
    if (m_isDragging || !m_camera) return;
    // A zero mask means Start has not filled it yet, so a press that comes early builds it here;
    // the raycast below would otherwise have no layer to hit.
    if (m_cellLayerMask == 0) Start();
    const Engine::Ray ray = m_camera->ScreenPointToRay({screenPosition.x, screenPosition.y, 0.0f});
    Engine::RaycastHit hit;
    if (!Engine::Physics::Raycast(ray, hit, std::numeric_limits<float>::infinity(), m_cellLayerMask)) return;
    Engine::Ref<CellView> cell = hit.collider->GetComponentInParent<CellView>();
    if (!cell || !cell->ChipsStackView()) return;
    // Only unlocked and planks cells can be picked up. An empty stack is refused unless planks
    // cover the cell, because then the planks themselves are what is dragged.
    const CellLockType lock = cell->LockType();
    if (lock != CellLockType::None && lock != CellLockType::WoodPlanks) return;
    if (cell->ChipsStackView()->ChipsCount() == 0 && lock != CellLockType::WoodPlanks) return;
    if (IsBusy(cell->FieldCoordinates(), false)) return;

    m_draggedStackCoordinates = cell->FieldCoordinates();
    m_draggedWoodPlanks = cell->WoodenPlanks();
    m_draggedStack = cell->ChipsStackView();
    m_draggedFromCell = cell;
    m_rendererState = cell->Renderer();
    // Kept so that OnPointerUp can undo the highlight set at the end of this method.
    m_cellMaterial = m_rendererState ? m_rendererState->SharedMaterial() : nullptr;

    const float pitch = m_camera->GetTransform().EulerAngles().x;
    Engine::Transform& stack = m_draggedStack->GetTransform();
    const Engine::Vector3 liftedStack = LiftedPosition(stack.Position(), hit.point, pitch);
    const Engine::Vector3 liftedPlanks =
        m_draggedWoodPlanks ? LiftedPosition(m_draggedWoodPlanks->GetTransform().Position(), hit.point, pitch) : liftedStack;
    stack.SetPosition(liftedStack);
    m_isDragging = true;
    const Engine::Vector3 pointer = CameraExtensions::GetInputWorldPos(*m_camera);
    // The offsets are taken from the lifted positions, so FollowPointer keeps the lift without a
    // jump. With the pointer at y 2 and the stack lifted to 5.7 the offset is 3.7; moving the
    // pointer to 3 puts the stack at 6.7.
    m_draggedStackOffset = liftedStack - pointer;
    m_draggedWoodPlanksOffset = liftedPlanks - pointer;

    SetDragged(m_draggedStack, true);
    SetStackLayer(*m_draggedStack, "FakeSun");
    // Runs after the stack is marked as dragged and moved to its layer, so whatever the runner
    // triggers already finds it held.
    if (m_moveChipsRunner) m_moveChipsRunner->Execute();
    if (!m_draggedStack || !m_draggedFromCell) return; // the turn ended the scene's board
    Play(m_draggedStack->StartSwapEffect());
    if (const auto& effect = m_draggedFromCell->StartSwapEffect()) {
        effect->Complete();
        effect->Play();
    }
    if (m_playOneShotEffect) m_playOneShotEffect->Play(PlayOneShotEffectIds::SoundEffect::SwapPowerUpHold);
    if (m_rendererState) m_rendererState->SetSharedMaterial(m_draggedFromCell->HighlightMaterial());
}

void HandPowerupInputHandler::OnPointerHeld() {
    if (!m_draggedStack || !m_draggedFromCell || !m_camera) return;
    // The ray leaves the stack, not the pointer, along the camera's view with the sideways part
    // removed, so it meets the cell the player sees behind the lifted stack. The length test
    // avoids dividing by zero.
    Engine::Vector3 forward = m_camera->GetTransform().Rotation() * Engine::Vector3::forward;
    forward.x = 0.0f;
    const float length = std::sqrt(forward.y * forward.y + forward.z * forward.z);
    const Engine::Vector3 direction = length > 0.00001f ? Engine::Vector3{0.0f, forward.y / length, forward.z / length}
                                                        : Engine::Vector3{0.0f, 0.0f, 0.0f};
    Engine::Ref<CellView> cell = GameFieldHelpers::RaycastCell(Engine::Ray(m_draggedStack->GetTransform().Position(), direction));
    const bool valid = cell && cell->ChipsStackView() &&
                       ((cell != m_draggedFromCell && cell->LockType() == CellLockType::None &&
                         cell->ChipsStackView()->ChipsCount() > 0) ||
                        cell->LockType() == CellLockType::WoodPlanks);
    if (valid) {
        if (IsBusy(cell->FieldCoordinates(), true)) return;
        m_draggedOverStack = cell;
        // Sent on every call while the stack is over a valid cell, not just on entering it, so
        // listeners must cope with repeated equal data.
        DragOverStackStarted.Invoke(HandPowerupDragData{m_draggedStackCoordinates, cell->FieldCoordinates()});
        return;
    }
    if (!m_draggedOverStack) return;
    // Clearing the hover first means one finish signal per hover. Its argument is the start cell,
    // not the cell just left.
    m_draggedOverStack = nullptr;
    DragOverStackFinished.Invoke(m_draggedFromCell);
}

void HandPowerupInputHandler::OnPointerUp() {
    m_isDragging = false;
    if (!m_draggedStack || !m_draggedFromCell) {
        Forget();
        return;
    }
    // Local copies keep the drag's data at hand while listeners run; the stack and cells are still
    // tested after StackDropped because a listener may have ended them.
    const Engine::Ref<ChipsStackView> stack = m_draggedStack;
    const Engine::Ref<CellView> start = m_draggedFromCell;
    const FieldCoordinates from = m_draggedStackCoordinates;
    SetDragged(stack, false);
    Play(stack->EndSwapEffect());
    const float a = m_camera ? m_camera->GetTransform().LocalEulerAngles().x * std::numbers::pi_v<float> / 180.0f : 0.0f;
    // The view direction in the y-z plane, built from the pitch: at 45° it is about (0, -0.71,
    // 0.71), down and forward.
    Engine::Ref<CellView> target =
        GameFieldHelpers::RaycastCell(Engine::Ray(stack->GetTransform().Position(), {0.0f, std::sin(-a), std::cos(-a)}));
    SetStackLayer(*stack, "Default");
    if (target) {
        // A busy target is answered like a miss, with both ends set to the start cell.
        if (IsBusy(target->FieldCoordinates(), false)) {
            StackDropped.Invoke(HandPowerupResult{from, from});
        } else {
            StackDropped.Invoke(HandPowerupResult{from, target->FieldCoordinates()});
            // Comes after the signal, so StackDropped listeners still read the plank counts and
            // locks from before the exchange.
            if (target && start) ExchangeWoodPlanks(*start, *target);
        }
        if (target) {
            SetDragged(target->ChipsStackView(), false);
            // On a drop onto its own cell this is the dragged stack, whose end effect was already
            // started above, hence Replay instead of Play.
            if (target->ChipsStackView()) Replay(target->ChipsStackView()->EndSwapEffect());
        }
    } else {
        StackDropped.Invoke(HandPowerupResult{from, from});
    }
    if (start) {
        if (const auto& effect = start->EndSwapEffect()) {
            effect->Complete();
            effect->Play();
        }
    }
    if (stack) Replay(stack->EndSwapEffect());
    if (m_rendererState) m_rendererState->SetSharedMaterial(m_cellMaterial);
    Forget();
}

// The planks objects stay with their cells; only counts and locks trade places. A start with 2 of
// 3 planks and a free target with 0 of 0 end as 0 of 0, unlocked, and 2 of 3, locked. If both are
// the same cell, the counts come out unchanged. Targets with another kind of lock are skipped, so
// the loop never overwrites such a lock on them.
void HandPowerupInputHandler::ExchangeWoodPlanks(CellView& start, CellView& target) const {
    const bool applies = target.LockType() == CellLockType::WoodPlanks ||
                         (start.LockType() == CellLockType::WoodPlanks && target.LockType() == CellLockType::None);
    if (!applies) return;
    const int startPlanks = start.WoodPlanks();
    const int startInit = start.InitWoodPlanks();
    start.SetWoodPlanks(target.WoodPlanks());
    start.SetInitWoodPlanks(target.InitWoodPlanks());
    target.SetWoodPlanks(startPlanks);
    target.SetInitWoodPlanks(startInit);
    for (CellView* cell : {&start, &target}) {
        // The dragged planks object may have followed the pointer, so it returns to its cell
        // before the new counts are shown.
        HandPowerupCellSteps::PutPlanksBack(*cell);
        HandPowerupCellSteps::ShowOwnPlanks(*cell);
        cell->SetLockType(cell->WoodPlanks() >= 1 ? CellLockType::WoodPlanks : CellLockType::None);
    }
}

void HandPowerupInputHandler::Forget() {
    m_draggedStack = nullptr;
    m_draggedFromCell = nullptr;
    m_draggedWoodPlanks = nullptr;
    m_draggedOverStack = nullptr;
    m_rendererState = nullptr;
    m_cellMaterial = nullptr;
}

// Update does not call this. Planks move along only while the start cell has at least one, since a
// cell may own a planks object with a count of zero.
void HandPowerupInputHandler::FollowPointer() {
    if (!m_isDragging || !m_camera) return;
    const Engine::Vector3 pointer = CameraExtensions::GetInputWorldPos(*m_camera);
    if (m_draggedStack) m_draggedStack->GetTransform().SetPosition(pointer + m_draggedStackOffset);
    if (m_draggedWoodPlanks && m_draggedFromCell && m_draggedFromCell->WoodPlanks() >= 1)
        m_draggedWoodPlanks->GetTransform().SetPosition(pointer + m_draggedWoodPlanksOffset);
}

void HandPowerupInputHandler::Update() {
    if (!m_pollPointer) return;
    const Engine::Input& input = Engine::Input::Current();
    if (input.GetMouseButtonDown(0)) OnPointerDown(input.MousePosition());
    else if (input.GetMouseButton(0) && m_draggedStack) OnPointerHeld();
    // Tested apart from the press, so a press and release seen in the same frame still ends the
    // drag.
    if (input.GetMouseButtonUp(0)) OnPointerUp();
}

} // namespace Client::Runtime
