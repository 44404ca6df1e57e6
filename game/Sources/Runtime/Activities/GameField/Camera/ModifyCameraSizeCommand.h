#pragma once

#include "packages/behaviortree-engine/Core/EngineNamespace.h"

#include <memory>
#include <vector>

#include "engine/Di/DiContainer.h"
#include "engine/Math/Vector2.h"
#include "engine/Render/Camera.h"
#include "engine/Scenes/Ref.h"
#include "engine/Scenes/Transform.h"
#include "packages/behaviortree-engine/Core/Commands/ComponentCommand.h"

namespace Client::Runtime {

class CalculateGameBoardSize;

// Fits the orthographic size of the board cameras to the board and the screen.
// - Awake: without m_cellsPanel the transform of the active object named "Cells" is used;
//   the reference resolution is divided by m_PPU (once).
// - Start and every Execute: the board size in cells of the active cell views under the panel
//   (the panel itself included) picks the multiplier m of the first matching entry (1 when
//   none); with target aspect t = x / y and screen aspect a = w / h the size is
//   m * (y / 2) when t <= a, else m * (t / a) * (y / 2); every target camera gets it, in
//   order. No cell views raise ArgumentError from the board size.
class ModifyCameraSizeCommand final : public Commands::Engine::ComponentCommand<> {
public:
    struct LevelWidthMultiplier {
        int Size = 0;
        float Multiplier = 1.0f;
    };

    std::shared_ptr<CalculateGameBoardSize> m_calculateGameBoardSize;
    std::vector<Engine::Ref<Engine::Camera>> m_targetCameras;
    Engine::Vector2 m_targetResolution{2048.0f, 1536.0f};
    float m_PPU = 100.0f;
    std::vector<LevelWidthMultiplier> m_levelWidthMultiplier;
    Engine::Ref<Engine::Transform> m_cellsPanel;

    void Execute() override;
    // The size for a board of `boardSize` cells on a w x h screen (the resolution converted).
    float CameraSize(int boardSize, int screenWidth, int screenHeight) const;

    void Inject(Engine::DiContainer& container) override;
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ModifyCameraSizeCommand>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Awake() override;
    void Start() override { Execute(); }
};

} // namespace Client::Runtime
