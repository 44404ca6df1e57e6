#pragma once

#include "engine/Render/Camera.h"
#include "engine/Scenes/Behaviour.h"

namespace Client::LevelEditor {

class EditorGameFieldView;

// The board's mouse input, every frame while AllowRaycast is true: a secondary press places
// an unplaced cell or removes a placed one, then a primary press selects a placed cell. Both
// cast a ray from the board camera through the pointer, unlimited, against the cell layer.
class CellInputHandler final : public Engine::Behaviour {
public:
    // Cleared while a dialog of the editor is open; true when a runtime starts.
    static bool AllowRaycast();
    static void SetAllowRaycast(bool allow);

    Engine::Ref<Engine::Camera> m_camera;
    Engine::Ref<EditorGameFieldView> m_gameFieldView;
    int m_cellLayerMask = 0;

protected:
    void Update() override;
};

} // namespace Client::LevelEditor
