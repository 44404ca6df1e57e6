/*
 * Turns mouse presses into edits of the board. Update filters out frames that have no press or
 * whose press belongs to the UI, then finds the cell under the pointer and hands it to the game
 * field view or to its select command. The switch that turns this off is kept per runtime, not per
 * handler, so handlers of one runtime share it.
 */
#include "editor/Cell/CellInputHandler.h"

#include <limits>

#include "editor/Cell/EditorGameFieldView.h"
#include "editor/Cell/SelectEditorCellCommand.h"
#include "engine/Core/RuntimeLocals.h"
#include "engine/Input/Input.h"
#include "engine/Media/Collider.h"
#include "engine/Ui/UiSystem.h"

namespace Client::LevelEditor {

namespace {

// Held in the runtime's locals, so a new runtime starts with its own copy set to true.
struct RaycastSwitch {
    bool allow = true;
};

constexpr int kPrimary = 0;
constexpr int kSecondary = 1;

} // namespace

bool CellInputHandler::AllowRaycast() { return Engine::RuntimeLocals::Current().Get<RaycastSwitch>()->allow; }

void CellInputHandler::SetAllowRaycast(bool allow) { Engine::RuntimeLocals::Current().Get<RaycastSwitch>()->allow = allow; }

void CellInputHandler::Update() {
    if (!AllowRaycast() || !m_camera || !m_gameFieldView) return;
    const Engine::Input& input = Engine::Input::Current();
    if (!input.GetMouseButtonDown(kPrimary) && !input.GetMouseButtonDown(kSecondary)) return;
    // A press on a panel or a dialog over the board is theirs, not a cell's.
    const Engine::Vector3 pointer = input.MousePosition();
    if (Engine::UiSystem::Raycast({pointer.x, pointer.y}).gameObject) return;
    // Gives an empty reference on a miss. The collider may sit on a child of the cell, hence the
    // search through the parents.
    const auto cellUnderPointer = [&]() -> Engine::Ref<EditorCellView> {
        const Engine::Ray ray = m_camera->ScreenPointToRay(input.MousePosition());
        Engine::RaycastHit hit;
        if (!Engine::Physics::Raycast(ray, hit, std::numeric_limits<float>::infinity(), m_cellLayerMask)) return {};
        return hit.collider->GetComponentInParent<EditorCellView>();
    };
    if (input.GetMouseButtonDown(kSecondary)) {
        if (const Engine::Ref<EditorCellView> cell = cellUnderPointer()) {
            if (m_gameFieldView->IsCellOnGameField(cell))
                m_gameFieldView->RemoveCellOnGameField(cell);
            else
                m_gameFieldView->AddCellOnGameField(cell);
        }
    }
    // Runs after the secondary press, so with both in one frame a cell just placed can be
    // selected, and one just removed is not.
    if (input.GetMouseButtonDown(kPrimary)) {
        const Engine::Ref<EditorCellView> cell = cellUnderPointer();
        if (cell && m_gameFieldView->IsCellOnGameField(cell) && m_gameFieldView->m_selectEditorCellCommand)
            m_gameFieldView->m_selectEditorCellCommand->Execute(cell);
    }
}

} // namespace Client::LevelEditor
