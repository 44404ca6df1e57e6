#pragma once

#include <memory>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/Button.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"
#include "packages/effects/Core/Effect.h"
#include "packages/liveops/Popup/PopupPartReferences.h"

namespace Client::Runtime {

class AdBreakSceneLoadingBlocked;
class InitPiggyBankCommand;
class MakePiggyBankPurchaseCommand;
class PiggyBankActiveState;
class PiggyBankPopupComponent;

// The base of the popup's trees: a data template's references (AuthoredReferences) resolved
// on Awake, and m_button, when set, running the tree once per click (built then, ticked once).
class PiggyPopupTree : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    SolVendar::LiveOpsSdk::PopupPartReferences AuthoredReferences;
    Engine::Ref<Engine::Button> m_button;

    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_button); }

protected:
    PiggyPopupTree() { m_disableCache = true; }
    PiggyPopupTree(const PiggyPopupTree& other)
        : ComponentBehaviorTree(other), AuthoredReferences(other.AuthoredReferences), m_button(other.m_button) {}

    void Awake() override;
    void OnDestroy() override { m_click.Disconnect(); }

private:
    Engine::Connection m_click;
};

// The appear tree of the piggy popup: plays m_appearEffect; Success.
class ActivatePiggyBankPopupBehaviorTree final : public PiggyPopupTree {
public:
    Engine::Ref<Effects::Effect<>> m_appearEffect;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ActivatePiggyBankPopupBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        PiggyPopupTree::RemapReferences(map);
        map.Remap(m_appearEffect);
    }

protected:
    BehaviorTree::NodePtr Build() override;
};

// The fill tree: runs InitPiggyBankCommand with the offered item as it is when the tree is
// built (rebuilt at every run); Running until the command ends, then Success. A missing item
// or a failed command is logged and the tree fails.
class InitPiggyBankBehaviorTree final : public PiggyPopupTree {
public:
    Engine::Ref<InitPiggyBankCommand> m_initPiggyBankCommand;
    Engine::Ref<PiggyBankPopupComponent> m_piggyBankPopupComponent;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<InitPiggyBankBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    BehaviorTree::NodePtr Build() override;
};

// The buy button's tree (m_button): MakePiggyBankPurchaseCommand with the offered item as it is when the
// tree is built (rebuilt at every run); Success once the request started. Without an item it
// logs and fails.
class BuyPiggyBankBehaviorTree final : public PiggyPopupTree {
public:
    Engine::Ref<MakePiggyBankPurchaseCommand> m_makePiggyBankPurchaseCommand;
    Engine::Ref<PiggyBankPopupComponent> m_piggyBankPopupComponent;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<BuyPiggyBankBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    BehaviorTree::NodePtr Build() override;
};

// The close button's tree (m_button): AdBreakSceneLoadingBlocked and PiggyBankActiveState false (those
// handed over), the popup's object hidden; Success.
class ClosePiggyBankPopupBehaviorTree final : public PiggyPopupTree {
public:
    Engine::Ref<Engine::GameObject> m_popupObject;
    std::shared_ptr<AdBreakSceneLoadingBlocked> m_adBreakBlocked;
    std::shared_ptr<PiggyBankActiveState> m_piggyBankActive;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ClosePiggyBankPopupBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        PiggyPopupTree::RemapReferences(map);
        map.Remap(m_popupObject);
    }

protected:
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
