/*
 * Sets the zoom of the board cameras so that the reference area fits the screen. Awake finds the
 * panel and converts the reference resolution; Execute then measures the cells, asks CameraSize
 * for a size and gives it to the cameras. Both rely on Awake having run, since before it the
 * resolution is still undivided.
 */
#include "game/Sources/Runtime/Activities/GameField/Camera/ModifyCameraSizeCommand.h"

#include <functional>

#include "engine/Render/Screen.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "game/Sources/Runtime/Activities/GameField/CalculateGameBoardSize.h"
#include "game/Sources/Runtime/Activities/GameField/CellView.h"

namespace Client::Runtime {

namespace {

// The first active object named `name`, depth-first through the loaded scenes.
Engine::GameObject* FindActive(std::string_view name) {
    Engine::GameObject* found = nullptr;
    const std::function<void(Engine::GameObject&)> visit = [&](Engine::GameObject& object) {
        // An inactive object hides its whole subtree from the search, and once a match is found
        // the remaining visits return at once.
        if (found || !object.ActiveInHierarchy()) return;
        if (object.Name() == name) {
            found = &object;
            return;
        }
        for (int i = 0, n = object.ChildCount(); i < n; ++i) visit(object.GetChild(i));
    };
    const Engine::SceneManager& scenes = Engine::SceneManager::Current();
    for (int s = 0; s < scenes.SceneCount() && !found; ++s)
        for (const Engine::Ref<Engine::GameObject>& root : scenes.GetSceneAt(s).GetRootGameObjects())
            if (Engine::GameObject* object = root.Get()) visit(*object);
    return found;
}

} // namespace

void ModifyCameraSizeCommand::Inject(Engine::DiContainer& container) {
    if (!m_calculateGameBoardSize) m_calculateGameBoardSize = container.TryResolve<CalculateGameBoardSize>();
    // The measure is stateless: without a binding an own instance does the same.
    if (!m_calculateGameBoardSize) m_calculateGameBoardSize = std::make_shared<CalculateGameBoardSize>();
}

void ModifyCameraSizeCommand::Awake() {
    if (!m_cellsPanel)
        if (Engine::GameObject* cells = FindActive("Cells")) m_cellsPanel = Engine::Ref<Engine::Transform>(&cells->GetTransform());
    // This overwrites the field, so a second run would divide again: 2048 x 1536 at 100 becomes
    // 20.48 x 15.36.
    m_targetResolution = {m_targetResolution.x / m_PPU, m_targetResolution.y / m_PPU};
}

// With the default resolution and no matching entry, a 1920 x 1080 screen gives 7.68, half the
// target height. A 1000 x 2000 screen has aspect 0.5, so the size grows to 1.333 / 0.5 * 7.68 =
// 20.48, which keeps the full target width of 20.48 in view.
float ModifyCameraSizeCommand::CameraSize(int boardSize, int screenWidth, int screenHeight) const {
    float multiplier = 1.0f;
    for (const LevelWidthMultiplier& entry : m_levelWidthMultiplier)
        if (entry.Size == boardSize) {
            multiplier = entry.Multiplier;
            break;
        }
    const float target = m_targetResolution.x / m_targetResolution.y;
    const float screen = static_cast<float>(screenWidth) / static_cast<float>(screenHeight);
    const float half = m_targetResolution.y * 0.5f;
    return target <= screen ? multiplier * half : multiplier * ((target / screen) * half);
}

void ModifyCameraSizeCommand::Execute() {
    const int width = Engine::Screen::Width();
    const int height = Engine::Screen::Height();
    // The panel must be set by now; Awake leaves it unset when there is no active object named
    // "Cells".
    const std::vector<Engine::Ref<CellView>> cells =
        m_cellsPanel.Value().GetGameObject().GetComponentsInChildren<CellView>(false);
    const int boardSize = Engine::Deref(m_calculateGameBoardSize, "CalculateGameBoardSize").Execute(cells);
    const float size = CameraSize(boardSize, width, height);
    for (const Engine::Ref<Engine::Camera>& camera : m_targetCameras) camera->SetOrthographicSize(size);
}

void ModifyCameraSizeCommand::RemapReferences(const Engine::CloneMap& map) {
    for (auto& camera : m_targetCameras) map.Remap(camera);
    map.Remap(m_cellsPanel);
}

} // namespace Client::Runtime
