#include "game/Sources/Runtime/Activities/Cheats/InvisibleHand/UpdateInvisibleHandDebugInfoTree.h"

#include <cstddef>
#include <string>
#include <vector>

#include "engine/Di/DiContainer.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Scenes/Transform.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/Image.h"
#include "game/Sources/Runtime/Activities/Cheats/InvisibleHand/LevelDebugInfoTexts.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Decorators/AlwaysSuccess.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "packages/behaviortree/Core/Nodes/Conditions/ConditionNode.h"
#include "packages/behaviortree/Core/Nodes/Tasks/Timers/Wait.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"

namespace Client::Cheats {
namespace {

using BehaviorTree::NodePtr;

using Client::Runtime::TreeNodes::Action;
using Client::Runtime::TreeNodes::Condition;

template <typename T>
void ResolveUnlessSet(Engine::DiContainer& container, std::shared_ptr<T>& field) {
    if (!field) field = container.TryResolve<T>();
}

void SetText(const Engine::Ref<Engine::TextLabel>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}

std::string TextOf(const Runtime::OptionalString& value) { return value.value_or(""); }

// The label at `index`, or none past the labels made (or once one is gone).
Engine::TextLabel* LabelAt(const std::vector<Engine::Ref<Engine::TextLabel>>& labels, std::size_t index) {
    return index < labels.size() ? labels[index].Get() : nullptr;
}

// A copy of `holder` under the same parent, its label's holder placed at `world`; the copy's
// label (none when it has none).
Engine::Ref<Engine::TextLabel> PlaceCopy(const Engine::GameObject& holder, const Engine::Vector3& world) {
    Engine::GameObject& copy = Engine::GameObject::Instantiate(holder, holder.GetTransform().Parent());
    Engine::Ref<Engine::TextLabel> label = copy.GetComponentInChildren<Engine::TextLabel>(true);
    if (!label) return label;
    Engine::Transform& own = label->GetGameObject().GetTransform();
    Engine::Transform* moved = &own == &copy.GetTransform() || !own.Parent() ? &own : own.Parent();
    moved->SetPosition(world);
    return label;
}

// The object a label template is copied by: the holder its label sits in, else its own.
Engine::GameObject* HolderOf(const Engine::Ref<Engine::TextLabel>& label) {
    if (!label) return nullptr;
    Engine::Transform* parent = label->GetGameObject().GetTransform().Parent();
    return parent ? &parent->GetGameObject() : &label->GetGameObject();
}

} // namespace

void UpdateInvisibleHandDebugInfoTree::Inject(Engine::DiContainer& container) {
    ResolveUnlessSet(container, m_banksRefreshCountState);
    ResolveUnlessSet(container, m_lastHandState);
    ResolveUnlessSet(container, m_nextHandDebugInfoState);
    ResolveUnlessSet(container, m_stacksTypeState);
    ResolveUnlessSet(container, m_currentFieldModeState);
    ResolveUnlessSet(container, m_movesInfoState);
    ResolveUnlessSet(container, m_calculateFieldFitnessCommand);
    if (!m_calculateFieldFitnessCommand) {
        if (auto context = container.TryResolve<Runtime::InvisibleHandContext>())
            m_calculateFieldFitnessCommand = std::make_shared<Runtime::CalculateFieldFitnessCommand>(std::move(context));
    }
}

std::shared_ptr<Engine::Component> UpdateInvisibleHandDebugInfoTree::Clone() const {
    auto copy = std::make_shared<UpdateInvisibleHandDebugInfoTree>(*this);
    copy->m_isInit = std::make_shared<bool>(false);
    return copy;
}

NodePtr UpdateInvisibleHandDebugInfoTree::Build() {
    Runtime::FieldFitnessData fitness;
    const std::shared_ptr<const Runtime::ReadonlyFieldModel> board =
        m_currentFieldModeState ? m_currentFieldModeState->Value() : nullptr;
    if (m_calculateFieldFitnessCommand && board) fitness = m_calculateFieldFitnessCommand->Execute({board, false, false});
    auto data = std::make_shared<const Runtime::FieldFitnessData>(std::move(fitness));

    const Engine::Ref<UpdateInvisibleHandDebugInfoTree> self(this);
    const Engine::Ref<LevelDebugInfoView> view = m_debugInfoView;
    BehaviorTree::NodeList steps;
    // 1. The labels, once, a second after the first run.
    steps.push_back(std::make_shared<BehaviorTree::AlwaysSuccess>(std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
        Condition([init = m_isInit] { return !*init; }),
        std::make_shared<BehaviorTree::Wait>(LabelsSetUpDelayMs),
        Action([self, init = m_isInit] {
            // Two runners may wait at once: the first to get here makes the labels.
            if (*init) return;
            if (self) self->SetUpLabels();
            *init = true;
        }),
    })));
    // 2.-4. The hands and the refresh count.
    steps.push_back(Action([view, state = m_lastHandState] {
        if (view && state) SetText(view->LastHandText(), TextOf(state->Value()));
    }));
    steps.push_back(Action([view, state = m_nextHandDebugInfoState] {
        if (view && state) SetText(view->NextHandText(), TextOf(state->Value()));
    }));
    steps.push_back(Action([view, brc = m_banksRefreshCountState, next = m_nextHandDebugInfoState] {
        if (!view || !brc) return;
        const bool named = next && next->Value() && !next->Value()->empty();
        SetText(view->CurrentBrcText(), std::to_string(named ? brc->Value() : brc->Value() - 1));
    }));
    // 5. The kinds of the offered stacks.
    steps.push_back(Condition([view, kinds = m_stacksTypeState] {
        if (!view || !kinds) return true;
        const std::vector<Engine::Ref<Engine::Image>>& images = view->StackInfoColors();
        const int count = kinds->Count()->Value();
        for (int i = 0; i < count; ++i) {
            const std::string kind = (*kinds)[i];
            Engine::Color color;
            if (kind == "good") color = {0, 1, 0, 1};
            else if (kind == "bad") color = {1, 0, 0, 1};
            else if (kind == "random") color = {0, 0, 1, 1};
            else return false;
            if (static_cast<std::size_t>(i) < images.size() && images[static_cast<std::size_t>(i)])
                images[static_cast<std::size_t>(i)]->SetColor(color);
        }
        return true;
    }));
    // 6.-7. The cells' fitness and stacks, over the board of this build.
    steps.push_back(Action([view, board, data] {
        if (!view || !board) return;
        for (std::size_t i = 0; i < board->FieldCells().size(); ++i) {
            Engine::TextLabel* label = LabelAt(view->FitnessTexts(), i);
            if (!label) continue;
            const auto& [coordinates, cell] = board->FieldCells()[i];
            if (cell.CellLocked() || !cell.Chips.empty()) {
                label->SetText("");
                continue;
            }
            const Runtime::ColorWeights* weights = data->CellsFitnessByColor.Find(coordinates);
            label->SetText(LevelDebugInfoTexts::CellFitness(weights ? *weights : Runtime::ColorWeights{}));
        }
    }));
    steps.push_back(Action([view, board] {
        if (!view || !board) return;
        for (std::size_t i = 0; i < board->FieldCells().size(); ++i) {
            Engine::TextLabel* label = LabelAt(view->StacksTexts(), i);
            if (!label) continue;
            const auto& [coordinates, cell] = board->FieldCells()[i];
            label->SetText(cell.CellLocked() ? std::string() : LevelDebugInfoTexts::StackRuns(cell.Chips));
        }
    }));
    // 8.-9. The colours' fitness and the move notes.
    steps.push_back(Action([view, data] {
        if (view) SetText(view->ColorsFitnessText(), LevelDebugInfoTexts::ColorsFitness(data->ColorsFitness));
    }));
    steps.push_back(Action([view, notes = m_movesInfoState] {
        if (!view) return;
        std::vector<std::string> lines;
        if (notes)
            for (int i = 0, n = notes->Count()->Value(); i < n; ++i) lines.push_back((*notes)[i]);
        SetText(view->MovesInfoText(), LevelDebugInfoTexts::MovesInfo(lines));
    }));
    return std::make_shared<BehaviorTree::Sequence>(std::move(steps));
}

void UpdateInvisibleHandDebugInfoTree::SetUpLabels() {
    if (!m_debugInfoView) return;
    Engine::Ref<Runtime::GameFieldView> field = m_gameFieldView;
    if (!field) field = Engine::SceneManager::Current().FindObjectOfType<Runtime::GameFieldView>();
    Engine::Ref<Engine::Camera> boardCamera = m_boardCamera ? m_boardCamera : Engine::Camera::Main();
    Engine::Camera* overlayCamera = nullptr;
    if (auto canvas = m_debugInfoView->GetGameObject().GetComponentInParent<Engine::Canvas>(true))
        overlayCamera = canvas->RootCanvas().EventCamera();
    const auto overlayPoint = [&](const Engine::Vector3& world) {
        const Engine::Vector3 screen = boardCamera ? boardCamera->WorldToScreenPoint(world) : world;
        return overlayCamera ? overlayCamera->ScreenToWorldPoint(screen) : Engine::Vector3{screen.x, screen.y, 0};
    };

    Engine::GameObject* fitnessTemplate = HolderOf(m_tileFitnessTextTemplate);
    Engine::GameObject* stackTemplate = m_stackChipsTextTemplate.Get();
    if (fitnessTemplate) fitnessTemplate->SetActive(true);
    if (stackTemplate) stackTemplate->SetActive(true);
    if (field) {
        for (const auto& [coordinates, cell] : field->FieldCells()) {
            if (!cell) continue;
            const Engine::Vector3 at = overlayPoint(cell->GetGameObject().GetTransform().Position());
            if (fitnessTemplate)
                if (auto label = PlaceCopy(*fitnessTemplate, at)) m_debugInfoView->FitnessTexts().push_back(label);
            if (stackTemplate)
                if (auto label = PlaceCopy(*stackTemplate, at)) m_debugInfoView->StacksTexts().push_back(label);
        }
    }
    if (fitnessTemplate) fitnessTemplate->SetActive(false);
    if (stackTemplate) stackTemplate->SetActive(false);
}

} // namespace Client::Cheats
