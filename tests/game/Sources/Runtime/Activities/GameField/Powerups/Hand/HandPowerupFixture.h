#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/Media/Animator.h"
#include "game/Sources/Runtime/Activities/GameField/Playback/BlockerCommands.h"
#include "game/Sources/Runtime/Configuration/Board/ChipText.h"
#include "game/Sources/Runtime/System/Camera/CameraExtensions.h"
#include "tests/game/Sources/Runtime/Activities/GameField/Turn/TurnFixture.h"

namespace Client::Runtime::Testing {

// Records the analytics calls of the booster Item_Transaction.
struct RecordingBoosterAnalytics final : Commands::INoResponseCommand<Analytics::BoosterUpdateAnalyticsEventData> {
    std::vector<Analytics::BoosterUpdateAnalyticsEventData> sent;
    void Execute(Analytics::BoosterUpdateAnalyticsEventData data) override { sent.push_back(std::move(data)); }
};

// The board scene with the armed hand, driven by scripted pointer input: a press on a cell, the
// pointer moved until the lifted stack lies over a cell or point, a release. The handler's
// events are recorded.
struct HandPowerupTest : TurnTest {
    std::shared_ptr<RecordingBoosterAnalytics> analytics = std::make_shared<RecordingBoosterAnalytics>();
    std::vector<HandPowerupResult> dropped;
    std::vector<HandPowerupDragData> over;
    int finished = 0;
    Engine::Vector2 pointer;
    std::vector<Engine::Connection> connections;

    HandPowerupPlay& Hand() { return play->HandPowerup; }
    HandPowerupInputHandler& Handler() { return *play->HandPowerup.Input; }
    Engine::Ref<CellView> Cell(FieldCoordinates c) const { return board.fieldView->GetCell(c); }

    // Starts the level with a fixed hand, three hands owned, and arms the hand.
    void StartArmed(std::shared_ptr<LevelConfiguration> level) {
        Start(std::move(level), MakeHand({"c", "c", "c"}));
        Hand().Profile->SetHandPowerupsNumber(3);
        Hand().DropTree->m_sendBoosterUpdateAnalyticsEventCommand = analytics;
        analytics->sent.clear();
        connections.clear();
        dropped.clear();
        over.clear();
        finished = 0;
        connections.push_back(Handler().StackDropped.Connect([this](HandPowerupResult r) { dropped.push_back(r); }));
        connections.push_back(Handler().DragOverStackStarted.Connect([this](HandPowerupDragData d) { over.push_back(d); }));
        connections.push_back(Handler().DragOverStackFinished.Connect([this](Engine::Ref<CellView>) { ++finished; }));
        play->InputModeState->SetValue(InputMode::HandPowerup);
        Hand().CancelUi->SetActive(true);
    }

    Engine::Vector2 ScreenOf(Engine::Vector3 world) const {
        const Engine::Vector3 screen = board.boardCamera->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }
    // Presses on the cell; true when the handler lifted something.
    bool Press(FieldCoordinates c) {
        pointer = ScreenOf(Cell(c)->GetTransform().Position());
        input->MovePointer(pointer);
        input->PressPointer(pointer);
        Frame();
        return Handler().IsDragging();
    }
    // Moves the pointer so the lifted stack comes over the world point; two frames: the stack
    // follows at the end of the first, the next one casts from there.
    void Hover(Engine::Vector3 world) {
        const Engine::Vector3 offset = Handler().DraggedStackOffset();
        pointer = ScreenOf({world.x - offset.x, world.y - offset.y, world.z});
        input->MovePointer(pointer);
        Frame();
        Frame();
    }
    void Hover(FieldCoordinates c) { Hover(Cell(c)->GetTransform().Position()); }
    void Release() {
        input->ReleasePointer(pointer);
        Frame();
    }

    // Frames until the drop tree has ended (a move waits for the swap-appear effect), then until
    // the turn is idle.
    void SettleDrop() {
        for (int i = 0; i < 600 && Hand().DroppedRunner->Status() == BehaviorTree::NodeStatus::Running; ++i) Frame();
        EXPECT_NE(Hand().DroppedRunner->Status(), BehaviorTree::NodeStatus::Running);
        Settle();
    }

    // The cell's chips, bottom first.
    std::string Chips(FieldCoordinates c) const {
        std::u16string chips;
        for (const Engine::Ref<ChipView>& chip : Cell(c)->ChipsStackView()->Chips()) chips.insert(chips.begin(), chip->ChipColor());
        return ChipText::ToUtf8(std::u16string_view(chips));
    }

    // What the cell's planks display shows: the initial count of the active view and the
    // count its "InitialState" stands for; (0, 0) when no view is active.
    std::pair<int, int> PlanksShown(FieldCoordinates c) const {
        const Engine::Ref<Engine::GameObject>& holder = Cell(c)->WoodenPlanks();
        for (int i = 0; i < holder->GetTransform().ChildCount(); ++i) {
            Engine::GameObject& view = holder->GetTransform().GetChild(i).GetGameObject();
            if (!view.ActiveSelf()) continue;
            Engine::Ref<WoodPlanksView> planks = view.GetComponent<WoodPlanksView>();
            if (!planks) continue;
            return {i + 1, 3 - planks->m_animator->GetInteger(WoodPlanksView::InitialStateAnimatorParameter)};
        }
        return {0, 0};
    }
};

} // namespace Client::Runtime::Testing
