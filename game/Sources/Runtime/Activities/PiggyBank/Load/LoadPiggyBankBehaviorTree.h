#pragma once

#include <memory>

#include "engine/Scenes/Ref.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

class GameConfigurationProvider;
class LoadPiggyBankCommand;
class PiggyBankChangedState;
class PlayerProfile;

// From the game configuration's PiggyBankUnlockLevel on (the profile's CurrentLevel, read when
// the tree is built; built afresh at every run): a Sequence of m_loadPiggyBankCommand run to
// its end and PiggyBankChangedState := false (raising Changed), so a failed load leaves the
// state true. Below the unlock level: Success at once, nothing done. The services are
// injected unless set; without one of them (or the command) the tree logs an error and fails.
class LoadPiggyBankBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Engine::Ref<LoadPiggyBankCommand> m_loadPiggyBankCommand;
    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<GameConfigurationProvider> m_gameConfigurationProvider;
    std::shared_ptr<PiggyBankChangedState> m_piggyBankChangedState;

    LoadPiggyBankBehaviorTree() { m_disableCache = true; }
    LoadPiggyBankBehaviorTree(const LoadPiggyBankBehaviorTree& other) = default;
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<LoadPiggyBankBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

// Runs LoadPiggyBankBehaviorTree only while PiggyBankChangedState is true, so the reload's own
// reset to false starts no second reload. The tree a PiggyBankStateChangedRunner runs.
class ReloadChangedPiggyBankBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Engine::Ref<LoadPiggyBankBehaviorTree> m_loadPiggyBankBehaviorTree;
    std::shared_ptr<PiggyBankChangedState> m_piggyBankChangedState;

    ReloadChangedPiggyBankBehaviorTree() { m_disableCache = true; }
    ReloadChangedPiggyBankBehaviorTree(const ReloadChangedPiggyBankBehaviorTree& other) = default;
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ReloadChangedPiggyBankBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
