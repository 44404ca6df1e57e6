/*
 * Runs an integer count on a text label and builds behaviour tree nodes that load the count's
 * start and end. Create ties a tween to m_startValue, which serves as both the starting point and
 * the running value, and Show writes that value to the label at each update. Nodes and tween
 * callbacks hold a Ref to the effect and resolve it when they run.
 */
#include "game/Sources/Runtime/_FuturePackages/Effects/TextCounterEffect.h"

#include <fmt/format.h>

#include "engine/Tween/Tweens.h"
#include "packages/behaviortree/Core/Nodes/RequireNotNull.h"

namespace Effects::Tween {

namespace {

using Field = int TextCounterEffect::*;

std::shared_ptr<::BehaviorTree::ActionNode> CopyInto(TextCounterEffect& effect, Field field,
                                                      ::BehaviorTree::ReadOnlyPropertyPtr<int> value) {
    ::BehaviorTree::Detail::RequireNotNull(value, "The counter value property");
    // The node keeps the property itself, so the value is read at each run and not when the node
    // is built.
    return std::make_shared<::BehaviorTree::ActionNode>(
        [self = ::Engine::Ref<TextCounterEffect>(&effect), field, value = std::move(value)] {
            self.Value().*field = value->Value();
        });
}

} // namespace

std::shared_ptr<::BehaviorTree::ActionNode> TextCounterEffect::SetStartValue(::BehaviorTree::ReadOnlyPropertyPtr<int> value) {
    return CopyInto(*this, &TextCounterEffect::m_startValue, std::move(value));
}

std::shared_ptr<::BehaviorTree::ActionNode> TextCounterEffect::SetEndValue(::BehaviorTree::ReadOnlyPropertyPtr<int> value) {
    return CopyInto(*this, &TextCounterEffect::m_endValue, std::move(value));
}

void TextCounterEffect::Show() {
    // Plain digits without grouping: 1234 gives "1234" and -5 gives "-5".
    if (::Engine::TextLabel* label = m_target.Get()) label->SetText(fmt::format_int(m_startValue).str());
}

std::optional<::Engine::Tween> TextCounterEffect::Create() {
    ::Engine::TextLabel* label = m_target.Get();
    if (!label) return std::nullopt;
    const ::Engine::Ref<TextCounterEffect> self(this);
    ::Engine::Tween tween = ::Engine::Tweens::To([self] { return self.Value().m_startValue; },
                                                 [self](int value) { self.Value().m_startValue = value; }, m_endValue,
                                                 Duration());
    // The label is the target: the count ends with it.
    tween.SetTarget(::Engine::Ref<::Engine::Object>(static_cast<::Engine::Object*>(label)));
    tween.OnUpdate([self] { self.Value().Show(); });
    return tween;
}

void TextCounterEffect::Complete() {
    // Read before the base call, which ends the play.
    const bool playing = IsPlaying();
    BaseTweenEffect::Complete();
    // A count cut short shows where it ended, as every tween effect's target does.
    if (playing) Show();
}

} // namespace Effects::Tween
