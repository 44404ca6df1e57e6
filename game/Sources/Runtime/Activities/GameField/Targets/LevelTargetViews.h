#pragma once

#include <memory>
#include <string>

#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/Configuration/OverrideLevelConfiguration.h"
#include "game/Sources/Runtime/_FuturePackages/Effects/SliderFillEffect.h"
#include "packages/behaviortree-engine/Core/Commands/ComponentCommand.h"
#include "packages/behaviortree-engine/Core/Commands/NoResponseComponentCommand.h"
#include "packages/behaviortree-engine/Core/State/ComponentStateProperty.h"
#include "packages/commands/Commands/ICommand.h"
#include "packages/effects/Core/Effect.h"

namespace Client::Runtime {

// The counters of a level's targets in the heads-up display. A counted view shows the
// remaining amount, Max minus the value last given, counting down to 0.

// The goal of a counter; 0 until set.
class MaxLevelTargetCounterState final : public BehaviorTree::Engine::ComponentStateProperty<int> {
public:
    int Value() const override { return m_value; }
    void SetValue(int value) override { m_value = value; }
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<MaxLevelTargetCounterState>(*this); }

private:
    int m_value = 0;
};

// The count shown so far; 0 until set.
class CurrentLevelTargetCounterState final : public BehaviorTree::Engine::ComponentStateProperty<int> {
public:
    int Value() const override { return m_value; }
    void SetValue(int value) override { m_value = value; }
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<CurrentLevelTargetCounterState>(*this); }

private:
    int m_value = 0;
};

// The trigger object's own active flag, read at every access; false without a trigger.
class IsLevelTargetCounterActive final : public BehaviorTree::Engine::ReadOnlyComponentStateProperty<bool> {
public:
    Engine::Ref<Engine::GameObject> m_trigger;
    bool Value() const override { return m_trigger && m_trigger->ActiveSelf(); }
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<IsLevelTargetCounterActive>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_trigger); }
};

// Activates the view's content object.
class ShowLevelTargetCounterCommand final : public Commands::Engine::ComponentCommand<> {
public:
    Engine::Ref<Engine::GameObject> m_content;
    void Execute() override {
        if (m_content) m_content->SetActive(true);
    }
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ShowLevelTargetCounterCommand>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_content); }
};

// Deactivates the view's content object.
class HideLevelTargetCounterCommand final : public Commands::Engine::ComponentCommand<> {
public:
    Engine::Ref<Engine::GameObject> m_content;
    void Execute() override {
        if (m_content) m_content->SetActive(false);
    }
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<HideLevelTargetCounterCommand>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_content); }
};

// Current = value (0 when negative); the label shows Max - value.
class SetLevelTargetCounterCommand final : public Commands::Engine::NoResponseComponentCommand<int> {
public:
    Engine::Ref<MaxLevelTargetCounterState> m_max;
    Engine::Ref<CurrentLevelTargetCounterState> m_current;
    Engine::Ref<Engine::TextLabel> m_text;

    void Execute(int value) override;
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<SetLevelTargetCounterCommand>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;
};

// Nothing while the counter is inactive. Otherwise: the value-changed effect when the value
// differs from Current and the effect is not playing; Set with the value; the done effect
// when Max - value < 1.
class UpdateLevelTargetCounterCommand final : public Commands::Engine::NoResponseComponentCommand<int> {
public:
    Engine::Ref<MaxLevelTargetCounterState> m_max;
    Engine::Ref<CurrentLevelTargetCounterState> m_current;
    Engine::Ref<SetLevelTargetCounterCommand> m_set;
    Engine::Ref<IsLevelTargetCounterActive> m_isActive;
    Engine::Ref<Effects::Effect<>> m_valueChangedEffect;
    Engine::Ref<Effects::Effect<>> m_doneEffect;

    void Execute(int value) override;
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<UpdateLevelTargetCounterCommand>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;
};

// Update with Current + 1.
class IncrementLevelTargetCounterCommand final : public Commands::Engine::ComponentCommand<> {
public:
    Engine::Ref<CurrentLevelTargetCounterState> m_current;
    Engine::Ref<UpdateLevelTargetCounterCommand> m_update;

    void Execute() override {
        if (m_update && m_current) m_update->Execute(m_current->Value() + 1);
    }
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<IncrementLevelTargetCounterCommand>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_current);
        map.Remap(m_update);
    }
};

// The counter of one counted target, with its commands and states set on its object.
class BaseLevelTargetView : public Engine::Behaviour {
public:
    Engine::Ref<ShowLevelTargetCounterCommand> m_show;
    Engine::Ref<HideLevelTargetCounterCommand> m_hide;
    Engine::Ref<SetLevelTargetCounterCommand> m_set;
    Engine::Ref<UpdateLevelTargetCounterCommand> m_update;
    Engine::Ref<IncrementLevelTargetCounterCommand> m_increment;
    Engine::Ref<MaxLevelTargetCounterState> m_max;
    Engine::Ref<Effects::Effect<>> m_completeEffect;

    const Engine::Ref<ShowLevelTargetCounterCommand>& Show() const noexcept { return m_show; }
    const Engine::Ref<HideLevelTargetCounterCommand>& Hide() const noexcept { return m_hide; }
    const Engine::Ref<SetLevelTargetCounterCommand>& Set() const noexcept { return m_set; }
    const Engine::Ref<UpdateLevelTargetCounterCommand>& UpdateCounter() const noexcept { return m_update; }
    const Engine::Ref<IncrementLevelTargetCounterCommand>& Increment() const noexcept { return m_increment; }
    const Engine::Ref<MaxLevelTargetCounterState>& Max() const noexcept { return m_max; }
    const Engine::Ref<Effects::Effect<>>& CompleteEffect() const noexcept { return m_completeEffect; }

    // The increment as a command value (a reward flight's landing); runs nothing once the
    // view or its command is gone.
    std::shared_ptr<Commands::ICommand<>> IncrementAsCommand() const;

    void RemapReferences(const Engine::CloneMap& map) override;

    // Adds the counter states, the five commands and the view's kind to `object`, wired, with
    // the trigger and content objects and the label (templates built by code).
    template <typename TView>
    static TView& AddTo(Engine::GameObject& object, Engine::Ref<Engine::GameObject> trigger,
                        Engine::Ref<Engine::GameObject> content, Engine::Ref<Engine::TextLabel> text) {
        TView& view = object.AddComponent<TView>();
        view.Wire(object, std::move(trigger), std::move(content), std::move(text));
        return view;
    }

protected:
    BaseLevelTargetView() = default;

private:
    void Wire(Engine::GameObject& object, Engine::Ref<Engine::GameObject> trigger, Engine::Ref<Engine::GameObject> content,
              Engine::Ref<Engine::TextLabel> text);
};

#define HEX_LEVEL_TARGET_VIEW(Name)                                                                              \
    class Name final : public BaseLevelTargetView {                                                              \
    public:                                                                                                      \
        std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<Name>(*this); }      \
    }

HEX_LEVEL_TARGET_VIEW(GemsTargetView);
HEX_LEVEL_TARGET_VIEW(StarGemsTargetView);
HEX_LEVEL_TARGET_VIEW(HeartGemsTargetView);
HEX_LEVEL_TARGET_VIEW(WoodTargetView);
HEX_LEVEL_TARGET_VIEW(SleepingTileTargetView);
HEX_LEVEL_TARGET_VIEW(EggsTargetView);
HEX_LEVEL_TARGET_VIEW(EggsBrownTargetView);

#undef HEX_LEVEL_TARGET_VIEW

// The score bar: its label, the fill of the bar and the mascot's fly effect.
class ScoreTargetView final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::TextLabel> m_scoreText;
    Engine::Ref<Client::Runtime::SliderFillEffect> m_sliderFillEffect;
    Engine::Ref<Effects::Effect<>> m_flyHexidentsEffect;

    const Engine::Ref<Engine::TextLabel>& ScoreText() const noexcept { return m_scoreText; }
    const Engine::Ref<Client::Runtime::SliderFillEffect>& SliderFillEffect() const noexcept { return m_sliderFillEffect; }
    const Engine::Ref<Effects::Effect<>>& FlyHexidentsEffect() const noexcept { return m_flyHexidentsEffect; }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ScoreTargetView>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;
};

// The coin bar: the amount label "{value}/{TargetCoins}", the fill and the done effect.
class CoinsTargetView final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::TextLabel> m_amountText;
    Engine::Ref<Client::Runtime::SliderFillEffect> m_sliderFillEffect;
    Engine::Ref<Effects::Effect<>> m_doneEffect;
    std::shared_ptr<const OverrideLevelConfiguration> m_levelConfiguration;

    const Engine::Ref<Client::Runtime::SliderFillEffect>& SliderFillEffect() const noexcept { return m_sliderFillEffect; }
    const Engine::Ref<Effects::Effect<>>& DoneEffect() const noexcept { return m_doneEffect; }
    int Value() const noexcept { return m_value; }
    // Stores the value and writes "{value}/{TargetCoins}" into the label.
    void SetValue(int value);
    // A new read-write property over the view.
    std::shared_ptr<BehaviorTree::IStateProperty<int>> AmountAsProperty();

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<CoinsTargetView>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Inject(Engine::DiContainer& container) override;

private:
    int m_value = 0;
};

} // namespace Client::Runtime
