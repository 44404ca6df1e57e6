/*
 * Builds the sequence that locks the booster buttons, plays the appearance of one collectible
 * kind, refreshes the cell indicators and unlocks the buttons. Build picks the cells, while the
 * effect copies are made only when their step runs, so the field must already be filled at build
 * time. The steps share one list of golden effects: one step fills it and a later one polls it. A
 * wrapper around the sequence covers the exits that never reach the unlocking step.
 */
#include "game/Sources/Runtime/Activities/GameField/ShowCollectibleChipsAppearanceTree.h"

#include <exception>
#include <vector>

#include "engine/Core/Log.h"
#include "game/Sources/Runtime/Activities/GameField/Chip/CollectibleChipView.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "packages/behaviortree/Core/Nodes/Conditions/ConditionNode.h"
#include "packages/behaviortree/Core/Nodes/Tasks/Timers/Wait.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"

namespace Client::Runtime {
namespace {

using BehaviorTree::NodePtr;

// Runs its child and, however the child ends, runs `onEnd` once.
class Finally final : public BehaviorTree::Node {
public:
    Finally(NodePtr child, std::function<void()> onEnd) : m_child(std::move(child)), m_onEnd(std::move(onEnd)) {}
    void OnStart() override {
        m_started = true;
        m_child->OnStart();
    }
    BehaviorTree::NodeStatus Execute() override { return m_child->Execute(); }
    void OnEnd() override {
        m_child->OnEnd();
        // The flag keeps the callback from running when the node was never started or is ended
        // twice. It is cleared before the call, so a nested OnEnd cannot run the callback again.
        if (m_started) {
            m_started = false;
            m_onEnd();
        }
    }

private:
    NodePtr m_child;
    std::function<void()> m_onEnd;
    bool m_started = false;
};

using Client::Runtime::TreeNodes::Action;

using Client::Runtime::TreeNodes::WaitUntil;

// Every board cell's indicator, in board order; the first that throws is logged and fails.
NodePtr UpdateIndicators(Engine::Ref<GameFieldView> field) {
    return std::make_shared<BehaviorTree::ConditionNode>([field] {
        for (const auto& [coordinates, cell] : field->FieldCells()) {
            // Cells before the failing one stay updated; those after it are not visited.
            try {
                cell->UpdateCollectibleIndicatorCommand()->Execute();
            } catch (...) {
                Engine::Log::Exception(std::current_exception(), "Collectible indicator of the cell " + coordinates.ToString());
                return false;
            }
        }
        return true;
    });
}

// Looks through the whole stack, not just its top chip.
bool HoldsSymbol(const CellView& cell, Chip symbol) {
    for (const auto& chip : cell.ChipsStackView()->Chips())
        if (chip->ChipColor() == symbol) return true;
    return false;
}

bool HasReplaceEffect(Chip chip) { return chip == ChipConstants::CoinChipId || ChipConstants::IsGem(chip); }

} // namespace

NodePtr ShowCollectibleChipsAppearanceTree::Build() {
    const Engine::Ref<Engine::CanvasGroup> buttons = m_powerupsCanvasGroup;
    const auto setInteractable = [buttons](bool value) {
        return [buttons, value] {
            if (buttons) buttons->SetInteractable(value);
        };
    };
    BehaviorTree::NodeList steps;
    steps.push_back(Action(setInteractable(false)));
    steps.push_back(std::make_shared<BehaviorTree::Wait>(m_delayBeforeEffects));
    if (!ChipConstants::IsSleepingTile(CollectibleChipId)) {
        // The choice of cells is fixed here; a cell that gains the symbol after the build gets no
        // effect.
        std::vector<Engine::Ref<CellView>> cells;
        for (const auto& [coordinates, cell] : m_gameFieldView->FieldCells())
            if (HoldsSymbol(*cell, CollectibleChipId)) cells.push_back(cell);
        const Effects::EffectRef sound = m_spreadingSfx;
        steps.push_back(Action([sound] {
            if (sound) sound->Play();
        }));
        // Shared because the lambdas that fill and poll it are stored in separate nodes and
        // outlive this function.
        auto appearances = std::make_shared<std::vector<Effects::EffectRef>>();
        // The template, cameras and delay are read through self when the step runs, whereas the
        // sound and the flight effect are taken at build.
        steps.push_back(Action([self = Engine::Ref<ShowCollectibleChipsAppearanceTree>(this), cells, appearances] {
            appearances->clear();
            const auto& tree = *self;
            for (std::size_t i = 0; i < cells.size(); ++i) {
                const CellView& cell = *cells[i];
                if (tree.m_flyEffectTemplate && tree.m_coinsFlyParallelEffect) {
                    auto& copy = Engine::GameObject::Instantiate(*tree.m_flyEffectTemplate,
                                                                 &tree.m_coinsFlyParallelEffect->GetTransform());
                    // Staggers the copies by cell index: with a step of 50 the third cell (i = 2)
                    // gets a delay of 100.
                    copy.SetDelay(static_cast<int>(i) * tree.m_delayBetweenEffects);
                    Engine::Vector3 target = cell.GetTransform().Position();
                    // Goes from board world to screen point to interface world, so that the copy
                    // lands where the player sees the cell. If either camera is missing, the
                    // cell's own world position is used.
                    if (tree.m_fieldCamera && tree.m_uiCamera)
                        target = tree.m_uiCamera->ScreenToWorldPoint(tree.m_fieldCamera->WorldToScreenPoint(target));
                    copy.SetFlyTargetPosition(target);
                    tree.m_coinsFlyParallelEffect->Add(copy);
                    for (const auto& chip : cell.ChipsStackView()->Chips()) {
                        if (!HasReplaceEffect(chip->ChipColor())) continue;
                        // A coin or gem chip without this component adds no replace effect.
                        if (auto collectible = chip->GetComponent<CollectibleChipView>())
                            copy.AddChipReplaceEffect(collectible->ReplaceChipEffect());
                    }
                }
                if (cell.GoldenChipAppearanceEffect()) {
                    cell.GoldenChipAppearanceEffect()->Play();
                    appearances->push_back(cell.GoldenChipAppearanceEffect());
                }
            }
        }));
        const Effects::EffectRef flight = m_coinsFlyEffect;
        // Has to follow the step above, which adds the copies to the parallel effect.
        steps.push_back(Action([flight] {
            if (flight) flight->Play();
        }));
        steps.push_back(WaitUntil([flight] { return !flight || !flight->IsPlaying(); }));
        // Golden appearances may outlast the flight, so they are awaited separately; an empty list
        // passes at once.
        steps.push_back(WaitUntil([appearances] {
            for (const auto& effect : *appearances)
                if (effect && effect->IsPlaying()) return false;
            return true;
        }));
    }
    // A failure here ends the sequence and skips the unlocking step below.
    steps.push_back(UpdateIndicators(m_gameFieldView));
    steps.push_back(Action(setInteractable(true)));
    // Unlocks the buttons again after a failure or an early end; after a success it repeats a
    // harmless call.
    return std::make_shared<Finally>(std::make_shared<BehaviorTree::Sequence>(std::move(steps)), setInteractable(true));
}

void ShowCollectibleChipsAppearanceTree::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(m_gameFieldView);
    map.Remap(m_powerupsCanvasGroup);
    map.Remap(m_spreadingSfx);
    map.Remap(m_flyEffectTemplate);
    map.Remap(m_coinsFlyParallelEffect);
    map.Remap(m_coinsFlyEffect);
    map.Remap(m_fieldCamera);
    map.Remap(m_uiCamera);
}

} // namespace Client::Runtime
