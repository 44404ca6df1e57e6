/*
 * Finds its canvas and raycaster once in Awake, then checks each frame for a new touch and
 * compares its position with the listed areas. One area containing the press ends the check.
 */
#include "game/Sources/Runtime/System/Input/PressOutsideUIAreaRunner.h"

#include "engine/Input/Input.h"
#include "engine/Scenes/GameObject.h"

namespace Client::Runtime {

void PressOutsideUIAreaRunner::Awake() {
    PlainTreeRunner::Awake();
    // The canvas comes first because the raycaster is taken from it. The search replaces a canvas
    // assigned beforehand; with no canvas, an assigned raycaster stays.
    if (m_findCanvasInParent) m_parentCanvas = GetGameObject().GetComponentInParent<Engine::Canvas>(true);
    if (m_parentCanvas) m_graphicRaycaster = m_parentCanvas->GetGameObject().GetComponent<Engine::GraphicRaycaster>();
}

void PressOutsideUIAreaRunner::Update() {
    // A missing raycaster does not hold the runner back, a disabled one does.
    if (m_graphicRaycaster && !m_graphicRaycaster->Enabled()) return;
    const Engine::Input& input = Engine::Input::Current();
    if (input.TouchCount() == 0 || input.GetTouch(0).phase != Engine::TouchPhase::Began) return;
    if (!m_parentCanvas || !m_parentCanvas->GetGameObject().ActiveInHierarchy()) return;

    const Engine::Vector3 pointer = input.MousePosition();
    const Engine::Camera* camera = m_parentCanvas->WorldCamera().Get();
    bool anyActive = false;
    for (const Engine::Ref<Engine::RectTransform>& area : m_targetUIAreas) {
        if (!area) continue;
        const Engine::GameObject& object = area->GetGameObject();
        anyActive = anyActive || object.ActiveInHierarchy();
        // The two flags differ for an area that is on under an inactive parent: it still swallows
        // a press inside it, yet does not count towards anyActive.
        if (object.ActiveSelf() && area->ContainsScreenPoint({pointer.x, pointer.y}, camera)) return;
    }
    if (anyActive) Execute();
}

void PressOutsideUIAreaRunner::RemapReferences(const Engine::CloneMap& map) {
    PlainTreeRunner::RemapReferences(map);
    map.Remap(m_parentCanvas);
    map.Remap(m_graphicRaycaster);
    // Taken by reference so that the stored entries themselves are remapped.
    for (auto& area : m_targetUIAreas) map.Remap(area);
}

} // namespace Client::Runtime
