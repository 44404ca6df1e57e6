#pragma once

#include <memory>

#include "engine/Scenes/GameObject.h"
#include "game/Sources/Runtime/Activities/GameField/Turn/CurrentInputModeState.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

// The level's HUD around an armed booster: the booster bar, the settings button, the coin
// counter and the target panel. The two trees switch the four in the order bar, coin counter,
// target panel, settings button; an unset object is skipped.
class PowerupHudBehaviorTree : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Engine::Ref<Engine::GameObject> m_powerupsUi;
    Engine::Ref<Engine::GameObject> m_levelSettings;
    Engine::Ref<Engine::GameObject> m_softCurrency;
    Engine::Ref<Engine::GameObject> m_levelTarget;

    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_powerupsUi);
        map.Remap(m_levelSettings);
        map.Remap(m_softCurrency);
        map.Remap(m_levelTarget);
    }

protected:
    BehaviorTree::NodePtr SetHudActive(bool active) const;
};

// Hides the HUD while a booster is armed.
class HideUiOnPowerupActivationBehaviorTree final : public PowerupHudBehaviorTree {
public:
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<HideUiOnPowerupActivationBehaviorTree>(*this); }

protected:
    BehaviorTree::NodePtr Build() override { return SetHudActive(false); }
};

// Shows the HUD again once a booster has been applied or cancelled.
class ShowUiAfterPowerupBehaviorTree final : public PowerupHudBehaviorTree {
public:
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ShowUiAfterPowerupBehaviorTree>(*this); }

protected:
    BehaviorTree::NodePtr Build() override { return SetHudActive(true); }
};

// The cancel of an armed hammer or hand, a sequence: the show-HUD tree started on its own run
// instruction (not awaited), the input mode back to Default, the cancel bar deactivated. An
// armed booster takes nothing from the count, so a cancel gives nothing back.
class CancelArmedPowerupBehaviorTree : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Engine::Ref<ShowUiAfterPowerupBehaviorTree> m_showUiAfterPowerupBehaviorTree;
    Engine::Ref<CurrentInputModeState> m_currentInputModeState;

protected:
    BehaviorTree::NodePtr BuildCancel(Engine::Ref<Engine::GameObject> cancelUi) const;
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_showUiAfterPowerupBehaviorTree);
        map.Remap(m_currentInputModeState);
    }
};

class CancelHammerPowerupBehaviorTree final : public CancelArmedPowerupBehaviorTree {
public:
    Engine::Ref<Engine::GameObject> m_hammerCancelUi;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<CancelHammerPowerupBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        CancelArmedPowerupBehaviorTree::RemapReferences(map);
        map.Remap(m_hammerCancelUi);
    }

protected:
    BehaviorTree::NodePtr Build() override { return BuildCancel(m_hammerCancelUi); }
};

class CancelHandPowerupBehaviorTree final : public CancelArmedPowerupBehaviorTree {
public:
    Engine::Ref<Engine::GameObject> m_handCancelUi;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<CancelHandPowerupBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        CancelArmedPowerupBehaviorTree::RemapReferences(map);
        map.Remap(m_handCancelUi);
    }

protected:
    BehaviorTree::NodePtr Build() override { return BuildCancel(m_handCancelUi); }
};

namespace PowerupHud {

// A node that starts `tree` on its own run instruction and succeeds at once (nothing when
// `tree` is unset). Used by the arming, the cancels and the end of an applied booster.
BehaviorTree::NodePtr RunDetached(const Engine::Ref<PowerupHudBehaviorTree>& tree);
// A node that sets the input mode (nothing when the state is unset).
BehaviorTree::NodePtr SetInputMode(const Engine::Ref<CurrentInputModeState>& state, InputMode mode);
// A node that (de)activates an object (nothing when unset).
BehaviorTree::NodePtr SetActive(const Engine::Ref<Engine::GameObject>& object, bool active);

} // namespace PowerupHud

} // namespace Client::Runtime
