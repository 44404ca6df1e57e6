#pragma once

#include <memory>

#include "engine/Render/Camera.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/Activities/Cheats/InvisibleHand/LevelDebugInfoView.h"
#include "game/Sources/Runtime/Activities/GameField/GameFieldView.h"
#include "game/Sources/Runtime/Activities/GameField/InvisibleHand/CalculateFieldFitnessCommand.h"
#include "game/Sources/Runtime/Activities/GameField/States/CurrentFieldModeState.h"
#include "game/Sources/Runtime/Activities/GameField/States/TurnStates.h"
#include "game/Sources/Runtime/System/State/InvisibleHandStates.h"
#include "game/Sources/Runtime/System/State/LevelStates.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Cheats {

// Fills the level information overlay from the hand generator's states. Each build computes
// the board's fitness once (empty and rewarded-video-locked cells not allowed) and returns a
// sequence:
// 1. once per component, one second after the first run: one fitness label and one stack label
//    per cell of the board view, copied from the templates and placed over their cell (the
//    cell's world position through the board camera to the screen, back through the overlay
//    canvas's camera); always succeeds;
// 2.-4. the last hand, the next hand and the bank refresh count (one less while no next hand
//    is named);
// 5. one colour per offered stack kind (good green, bad red, random blue); another kind fails
//    the sequence;
// 6.-7. per cell in board order: the fitness sum of an empty open cell, the chip runs of an
//    open cell's stack (a locked cell shows neither);
// 8.-9. the colours' fitness and the move notes.
// Stack kinds and cells past the images and labels that exist are skipped. Build it with the
// cache off (the default here), so the fitness is the board's at each run.
class UpdateInvisibleHandDebugInfoTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    static constexpr double LabelsSetUpDelayMs = 1000;

    Engine::Ref<LevelDebugInfoView> m_debugInfoView;
    // The label templates, inactive: each is copied once per cell under its own parent. The
    // fitness label sits in a holder object of its own, which is what is copied and placed; the
    // stack template is the holder, its label inside.
    Engine::Ref<Engine::TextLabel> m_tileFitnessTextTemplate;
    Engine::Ref<Engine::GameObject> m_stackChipsTextTemplate;
    // The board's view and the camera that draws it; none: the scene's board view and the main
    // camera, looked up at the label set-up.
    Engine::Ref<Runtime::GameFieldView> m_gameFieldView;
    Engine::Ref<Engine::Camera> m_boardCamera;

    std::shared_ptr<Runtime::BanksRefreshCountState> m_banksRefreshCountState;
    std::shared_ptr<Runtime::LastHandState> m_lastHandState;
    std::shared_ptr<Runtime::NextHandDebugInfoState> m_nextHandDebugInfoState;
    std::shared_ptr<Runtime::StacksTypeState> m_stacksTypeState;
    std::shared_ptr<Runtime::CalculateFieldFitnessCommand> m_calculateFieldFitnessCommand;
    std::shared_ptr<Runtime::CurrentFieldModeState> m_currentFieldModeState;
    std::shared_ptr<Runtime::MovesInfoState> m_movesInfoState;

    UpdateInvisibleHandDebugInfoTree() { m_disableCache = true; }

    // The states the context binds (those set before are kept); the fitness command is the
    // context's, else one over its hand context.
    void Inject(Engine::DiContainer& container) override;

    bool IsInit() const noexcept { return *m_isInit; }

    std::shared_ptr<Engine::Component> Clone() const override;
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_debugInfoView);
        map.Remap(m_tileFitnessTextTemplate);
        map.Remap(m_stackChipsTextTemplate);
        map.Remap(m_gameFieldView);
        map.Remap(m_boardCamera);
    }

protected:
    BehaviorTree::NodePtr Build() override;

private:
    void SetUpLabels();

    std::shared_ptr<bool> m_isInit = std::make_shared<bool>(false);
};

} // namespace Client::Cheats
