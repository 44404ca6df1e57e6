#pragma once

#include <memory>
#include <vector>

#include "engine/Math/Vector3.h"
#include "engine/Render/LineRenderer.h"
#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Tasks/CancellationToken.h"
#include "engine/Tasks/Task.h"
#include "game/Sources/Runtime/Activities/GameField/CellView.h"
#include "game/Sources/Runtime/Activities/GameField/Turn/ChipsBankView.h"
#include "game/Sources/Runtime/Configuration/Board/ChipConstants.h"
#include "game/Sources/Runtime/Configuration/Board/FieldCoordinates.h"
#include "game/Sources/Runtime/Configuration/GameConfiguration.h"
#include "game/Sources/Runtime/Configuration/IConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"

namespace Client::Runtime {

// Draws, or keeps, the onboarding arrow from a hand slot to a free board cell.
// Execute(source), asynchronous, no result:
// 1. waits 150 ms;
// 2. keeps the arrow drawn last, and ends, while its cell is still empty and its slot still
//    holds chips;
// 3. collects the cell views (below m_cells) and slot views (below m_banks, in hierarchy order),
//    waiting frame by frame, collecting the slots again, until a slot holds chips;
// 4. the first time: the start cell is the first cell view holding chips (none: it fails
//    with InvalidOperationError);
// 5. free cells: no chips and lock None; usable slots: holding chips;
// 6. before the first arrow, on the first tutorial level only: the free cell at
//    m_priorityCellPosition with the first usable slot topped by m_priorityColor;
// 7. otherwise, while no cell is free, the polyline hidden and a wait of one frame; the
//    candidates are the free cells next to the start cell (neighbour order), else every free
//    cell; the first candidate with a non-empty neighbour whose top chip tops a usable slot
//    wins, with the first slot of that symbol; no match: a uniform random candidate and a
//    random usable slot;
// 8. "Cell is null!" / "Bank is null!" (errors) when nothing was chosen; else the curve from
//    the slot's parent to the cell is drawn (DrawLine) and remembered.
// The given source is linked with this scene's lifetime: a cancellation (the tutorial scene
// unloading, the application quitting) ends the command quietly at its next wait, and
// nothing of the component is touched after it is gone.
class CreateOnBoardingTutorialLineCommand final : public Engine::Behaviour {
public:
    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<IConfigurationProvider<GameConfiguration>> m_gameConfigurationProvider;
    Engine::Ref<Engine::LineRenderer> m_lineRenderer;
    Engine::Ref<Engine::Transform> m_arrowObject;
    float m_controlPointOffset = 3.0f;
    int m_curveResolution = 25;
    Engine::Ref<Engine::Transform> m_cells; // found by name ("Cells") when unset as the command wakes
    Engine::Ref<Engine::Transform> m_banks; // found by name ("Banks") when unset as the command wakes
    Engine::Ref<Engine::Transform> m_startPoint;
    Engine::Ref<Engine::Transform> m_endPoint;
    std::vector<Engine::Vector3> m_points;
    Chip m_priorityColor = u'b';
    FieldCoordinates m_priorityCellPosition{0, -1};
    bool m_isPriorityTryUsed = false;
    Engine::Ref<CellView> m_startCellWithChips;
    Engine::Ref<CellView> m_targetCellView;
    Engine::Ref<ChipsBankView> m_targetBankView;

    Engine::Task<> Execute(std::shared_ptr<Engine::CancellationTokenSource> source);

    // The curve between m_startPoint and m_endPoint into m_points and the polyline, and the
    // arrow head at its end (nothing but the cleared list when an end is missing).
    void DrawLine();

    std::shared_ptr<Engine::Component> Clone() const override {
        return std::make_shared<CreateOnBoardingTutorialLineCommand>(*this);
    }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Inject(Engine::DiContainer& container) override;
    void Awake() override;

private:
    Engine::Task<> Run(Engine::CancellationToken token);
};

} // namespace Client::Runtime
