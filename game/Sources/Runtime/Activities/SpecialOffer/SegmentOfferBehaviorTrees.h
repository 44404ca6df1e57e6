#pragma once

#include <memory>

#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/Activities/SpecialOffer/LoadSegmentOfferCommand.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/LiveOps/SetAttributeCommand.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

// The attribute keys and triggers that the scenes set on the offer trees' command components.
namespace SegmentOfferKeys {
inline constexpr const char* LevelAttribute = "current_level";
inline constexpr const char* SessionsAttribute = "session_count";
inline constexpr const char* CoinsAttribute = "coins_balance";
inline constexpr const char* LoseCountAttribute = "current_level_lose_count";
inline constexpr const char* LobbyTrigger = "creative_load";      // the three lobby offers
inline constexpr const char* LoseCountTrigger = "creative_load_2"; // the lose-count offer
} // namespace SegmentOfferKeys

// The segment-offer trees: a sequence of the attribute command, with a profile value read when
// the tree is built, and the offer command run to its end. The attribute key and the trigger
// are set on the two command components. The trees are rebuilt at every run, so each run
// reports the value of its moment. The profile is injected unless set.
class SegmentOfferBehaviorTree : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Engine::Ref<LoadSegmentOfferCommand> m_loadSegmentOfferCommand;
    std::shared_ptr<PlayerProfile> m_playerProfile;

protected:
    SegmentOfferBehaviorTree() { m_disableCache = true; }
    SegmentOfferBehaviorTree(const SegmentOfferBehaviorTree& other) = default;

    virtual Engine::Ref<SetAttributeCommand> AttributeCommand() const = 0;
    virtual int AttributeValue(const PlayerProfile& profile) const = 0;

    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

// The current level (0-based).
class ShowLevelCompletedOfferBehaviorTree final : public SegmentOfferBehaviorTree {
public:
    Engine::Ref<SetAttributeCommand> m_setLevelAttributeCommand;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ShowLevelCompletedOfferBehaviorTree>(*this); }

protected:
    Engine::Ref<SetAttributeCommand> AttributeCommand() const override { return m_setLevelAttributeCommand; }
    int AttributeValue(const PlayerProfile& profile) const override { return profile.CurrentLevel(); }
};

// The session count (the field keeps its scene name).
class ShowAppStartOfferBehaviorTree final : public SegmentOfferBehaviorTree {
public:
    Engine::Ref<SetAttributeCommand> m_setLevelAttributeCommand;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ShowAppStartOfferBehaviorTree>(*this); }

protected:
    Engine::Ref<SetAttributeCommand> AttributeCommand() const override { return m_setLevelAttributeCommand; }
    int AttributeValue(const PlayerProfile& profile) const override { return profile.SessionsCount; }
};

// The coin balance.
class ShowCoinsBalanceChangedOfferBehaviorTree final : public SegmentOfferBehaviorTree {
public:
    Engine::Ref<SetAttributeCommand> m_setCoinsAttributeCommand;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ShowCoinsBalanceChangedOfferBehaviorTree>(*this); }

protected:
    Engine::Ref<SetAttributeCommand> AttributeCommand() const override { return m_setCoinsAttributeCommand; }
    int AttributeValue(const PlayerProfile& profile) const override { return profile.SoftCurrency(); }
};

// The lose count of the current level; run by the lose-count runner.
class ShowCurrentLevelLooseNumberChangedOfferBehaviorTree final : public SegmentOfferBehaviorTree {
public:
    Engine::Ref<SetAttributeCommand> m_setLoseNumberAttributeCommand;

    std::shared_ptr<Engine::Component> Clone() const override {
        return std::make_shared<ShowCurrentLevelLooseNumberChangedOfferBehaviorTree>(*this);
    }

protected:
    Engine::Ref<SetAttributeCommand> AttributeCommand() const override { return m_setLoseNumberAttributeCommand; }
    int AttributeValue(const PlayerProfile& profile) const override { return profile.CurrentLevelLoseNumber(); }
};

} // namespace Client::Runtime
