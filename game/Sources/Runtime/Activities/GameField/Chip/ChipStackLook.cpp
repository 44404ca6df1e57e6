#include "game/Sources/Runtime/Activities/GameField/Chip/ChipStackLook.h"

#include <string>

#include "game/Sources/Runtime/Activities/GameField/Chip/ChipView.h"
#include "game/Sources/Runtime/Activities/GameField/Chip/ChipsStackView.h"
#include "game/Sources/Runtime/System/Look/Look.h"

namespace Client::Runtime {

void ChipHeightLook::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(m_view);
    map.Remap(m_model);
}

void ChipHeightLook::LateUpdate() {
    Engine::Transform* view = m_view.Get();
    Engine::Transform* model = m_model.Get();
    if (!view || !model) return;
    // The depth within the stack the chip stands in: a whole stack lifted towards the camera
    // (a dragged hand stack) keeps its look, so its chips are drawn where the stack is.
    const Engine::Transform& root = GetTransform();
    const Engine::Transform* stack = root.Parent();
    const float lift = LiftAt(view->Position().z - (stack ? stack->Position().z : 0.0f));
    // Up is the chip's own up (its stack's), not the view's: a flip leaves the view under a
    // rotator turned towards the flip's direction, and a lift along that turned axis would
    // draw the stack fanned out towards the neighbour it came from.
    Engine::Vector3 at = root.InverseTransformPoint(view->Position());
    at.y += lift;
    const Engine::Vector3 local = view->InverseTransformPoint(root.TransformPoint(at));
    if ((local - model->LocalPosition()).sqrMagnitude() < 1e-12f) return;
    model->SetLocalPosition(local);
}

StackCountLook& StackCountLook::AddTo(Engine::GameObject& stackObject, Engine::Ref<ChipsStackView> stack) {
    Engine::GameObject& label = Engine::GameObject::Create("TopCount", &stackObject.GetTransform());
    auto& look = stackObject.AddComponent<StackCountLook>();
    look.m_stack = std::move(stack);
    Engine::TextRenderer& text = Look::WorldText(label, Look::BoardText::StackCount, {0.9f, 0.6f}, Look::Palette::Text);
    look.m_text = text;
    text.SetEnabled(false);
    return look;
}

void StackCountLook::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(m_stack);
    map.Remap(m_text);
}

void StackCountLook::LateUpdate() {
    Engine::TextRenderer* text = m_text.Get();
    ChipsStackView* stack = m_stack.Get();
    if (!text || !stack) return;
    int run = 0;
    Chip symbol = u'\0';
    Engine::Transform* top = nullptr;
    for (const Engine::Ref<ChipView>& chip : stack->Chips()) {
        ChipView* view = chip.Get();
        if (!view) break;
        if (run == 0) {
            symbol = view->ChipColor();
            top = view->m_model ? &view->m_model->GetTransform() : &view->GetTransform();
        } else if (view->ChipColor() != symbol) {
            break;
        }
        ++run;
    }
    const bool shown = run >= 2 && top && !ChipConstants::IsSleepingTile(symbol);
    if (text->Enabled() != shown) text->SetEnabled(shown);
    if (!shown) return;
    const std::string count = std::to_string(run);
    if (text->Text() != count) text->SetText(count);
    Engine::Vector3 at = top->Position();
    at.z -= 0.01f; // just in front of the top chip
    text->GetTransform().SetPosition(at);
}

} // namespace Client::Runtime
