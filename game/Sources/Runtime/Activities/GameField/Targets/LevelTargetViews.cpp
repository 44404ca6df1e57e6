/*
 * Drives the target counters of the level display. In a counted view an increment reads Current,
 * adds one and passes the sum to Update, which may play effects and hands the value to Set; Set
 * writes Current and the label. These commands share the Max and Current components that Wire puts
 * on the same object. The coin view stands apart, keeping its own value and taking its goal from
 * the level configuration.
 */
#include "game/Sources/Runtime/Activities/GameField/Targets/LevelTargetViews.h"

#include <fmt/format.h>

#include "engine/Di/DiContainer.h"
#include "game/Sources/Runtime/Configuration/LevelConfiguration.h"
#include "packages/behaviortree/Core/State/Property/AnonymousStateProperty.h"

namespace Client::Runtime {
namespace {

// Runs a view's increment while the command still exists.
class IncrementCommand final : public Commands::ICommand<> {
public:
    explicit IncrementCommand(Engine::Ref<IncrementLevelTargetCounterCommand> increment) : m_increment(std::move(increment)) {}
    void Execute() override {
        if (m_increment) m_increment->Execute();
    }

private:
    Engine::Ref<IncrementLevelTargetCounterCommand> m_increment;
};

} // namespace

void SetLevelTargetCounterCommand::Execute(int value) {
    if (m_current) m_current->SetValue(value < 0 ? 0 : value);
    const int max = m_max ? m_max->Value() : 0;
    if (m_text) m_text->SetText(fmt::format("{}", max - value));
}

// Clone copies these references as they are; remapping lets a cloned counter work on its own
// states and label instead of the source's.
void SetLevelTargetCounterCommand::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(m_max);
    map.Remap(m_current);
    map.Remap(m_text);
}

void UpdateLevelTargetCounterCommand::Execute(int value) {
    // Returning before Set leaves Current as it was, so increments that arrive while the counter
    // is inactive are not counted later.
    if (!m_isActive || !m_isActive->Value()) return;
    // Read before Set overwrites Current; afterwards the comparison below would find no change.
    const int current = m_current ? m_current->Value() : 0;
    if (value != current && m_valueChangedEffect && !m_valueChangedEffect->IsPlaying()) m_valueChangedEffect->Play();
    const int max = m_max ? m_max->Value() : 0;
    if (m_set) m_set->Execute(value);
    // With Max 10 and Current 9, an increment passes 10: the label shows 0, and 10 - 10 < 1 plays
    // the done effect.
    if (max - value < 1 && m_doneEffect) m_doneEffect->Play();
}

void UpdateLevelTargetCounterCommand::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(m_max);
    map.Remap(m_current);
    map.Remap(m_set);
    map.Remap(m_isActive);
    map.Remap(m_valueChangedEffect);
    map.Remap(m_doneEffect);
}

std::shared_ptr<Commands::ICommand<>> BaseLevelTargetView::IncrementAsCommand() const {
    return std::make_shared<IncrementCommand>(m_increment);
}

void BaseLevelTargetView::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(m_show);
    map.Remap(m_hide);
    map.Remap(m_set);
    map.Remap(m_update);
    map.Remap(m_increment);
    map.Remap(m_max);
    map.Remap(m_completeEffect);
}

// States come first because the commands refer to them, and Set and Update come before the
// commands that call them. The content goes to both Show and Hide, so it is copied, not moved.
// Effects are not assigned here; Update skips those left unset.
void BaseLevelTargetView::Wire(Engine::GameObject& object, Engine::Ref<Engine::GameObject> trigger,
                               Engine::Ref<Engine::GameObject> content, Engine::Ref<Engine::TextLabel> text) {
    auto& max = object.AddComponent<MaxLevelTargetCounterState>();
    auto& current = object.AddComponent<CurrentLevelTargetCounterState>();
    auto& active = object.AddComponent<IsLevelTargetCounterActive>();
    active.m_trigger = std::move(trigger);
    auto& show = object.AddComponent<ShowLevelTargetCounterCommand>();
    show.m_content = content;
    auto& hide = object.AddComponent<HideLevelTargetCounterCommand>();
    hide.m_content = content;
    auto& set = object.AddComponent<SetLevelTargetCounterCommand>();
    set.m_max = max;
    set.m_current = current;
    set.m_text = std::move(text);
    auto& update = object.AddComponent<UpdateLevelTargetCounterCommand>();
    update.m_max = max;
    update.m_current = current;
    update.m_set = set;
    update.m_isActive = active;
    auto& increment = object.AddComponent<IncrementLevelTargetCounterCommand>();
    increment.m_current = current;
    increment.m_update = update;
    m_show = show;
    m_hide = hide;
    m_set = set;
    m_update = update;
    m_increment = increment;
    m_max = max;
}

void ScoreTargetView::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(m_scoreText);
    map.Remap(m_sliderFillEffect);
    map.Remap(m_flyHexidentsEffect);
}

void CoinsTargetView::SetValue(int value) {
    m_value = value;
    // The goal counts as 0 without a configuration, so a value of 3 gives "3/0", and "3/20" with a
    // goal of 20.
    const int target = m_levelConfiguration ? m_levelConfiguration->TargetCoins() : 0;
    if (m_amountText) m_amountText->SetText(fmt::format("{}/{}", value, target));
}

std::shared_ptr<BehaviorTree::IStateProperty<int>> CoinsTargetView::AmountAsProperty() {
    // Both lambdas use the view without checking it, so it must outlive any use of the property.
    // Writes go through SetValue and refresh the label too.
    Engine::Ref<CoinsTargetView> self(*this);
    return std::make_shared<BehaviorTree::AnonymousStateProperty<int>>([self] { return self->Value(); },
                                                                        [self](int value) { self->SetValue(value); });
}

void CoinsTargetView::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(m_amountText);
    map.Remap(m_sliderFillEffect);
    map.Remap(m_doneEffect);
}

void CoinsTargetView::Inject(Engine::DiContainer& container) {
    // A configuration assigned earlier is kept. The label is not rewritten here; a new goal shows
    // at the next SetValue.
    if (!m_levelConfiguration) m_levelConfiguration = container.TryResolve<LevelConfiguration>();
}

} // namespace Client::Runtime
