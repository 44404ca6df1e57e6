/*
 * Runs a behaviour tree each time a chosen event of the player profile fires. The template takes
 * the event and the listening span as compile-time arguments, and the macro below makes a
 * concrete, cloneable component for each pairing. The lifecycle methods add or drop one
 * subscription according to the span. Inject has to supply the profile before Awake or OnEnable,
 * because Listen does nothing without one.
 */
#pragma once

#include <memory>

#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "packages/behaviortree-engine/Core/Runners/EventSubscription.h"
#include "packages/behaviortree-engine/Core/Runners/PlainTreeRunner.h"

namespace Client::Runtime {

// Chooses which pair of lifecycle calls holds the subscription. A runner that listens while
// enabled misses changes made while it is off; the other kind hears them once it has woken.
enum class ProfileListening {
    WhileEnabled,           // added when enabled, removed when disabled
    FromCreationToDestruction, // added when the component wakes, removed when it is destroyed
};

// Runs its tree whenever one event of the profile fires (its argument ignored). The profile
// is injected unless set.
template <auto Event, ProfileListening Listening>
class ProfileChangedRunner : public BehaviorTree::Engine::PlainTreeRunner {
public:
    std::shared_ptr<PlayerProfile> m_playerProfile;

protected:
    ProfileChangedRunner() = default;
    void Inject(Engine::DiContainer& container) override {
        PlainTreeRunner::Inject(container);
        Engine::ResolveIfUnset(m_playerProfile, container);
    }
    void Awake() override {
        if constexpr (Listening == ProfileListening::FromCreationToDestruction) Listen();
    }
    // Done for both spans, so no subscription outlives the component.
    void OnDestroy() override { m_changed.Unsubscribe(); }
    void OnEnable() override {
        if constexpr (Listening == ProfileListening::WhileEnabled) Listen();
    }
    void OnDisable() override {
        if constexpr (Listening == ProfileListening::WhileEnabled) m_changed.Unsubscribe();
    }

private:
    void Listen() {
        // Nothing retries this: a profile set later is picked up at the next enabling, or not at
        // all when listening starts at creation.
        if (!m_playerProfile) return;
        // The handler keeps a Ref to test at each call, so an event that comes after the runner is
        // gone, or while it has no tree, does nothing.
        Engine::Ref<ProfileChangedRunner> self(*this);
        // `Event` is a pointer to a member of PlayerProfile, so this picks that event on the
        // injected profile. The variadic handler lets one template serve events with different
        // arguments.
        m_changed.Subscribe((*m_playerProfile).*Event, [self](const auto&...) {
            if (self && self->m_tree) self->Execute();
        });
    }

    BehaviorTree::Engine::Detail::EventSubscription m_changed;
};

// Each runner is a class of its own because Clone has to construct the concrete type. `Event` is a
// member name of PlayerProfile and `Listening` a ProfileListening name, both written unqualified.
#define CLIENT_PROFILE_CHANGED_RUNNER(Name, Event, Listening)                                                       \
    class Name final : public ProfileChangedRunner<&PlayerProfile::Event, ProfileListening::Listening> {             \
    public:                                                                                                          \
        std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<Name>(*this); }          \
    };

// The class name and the event name are separate arguments and may be spelled differently, as
// here; the event must match the profile's member exactly.
CLIENT_PROFILE_CHANGED_RUNNER(CurrentLevelLoseNumberChangedRunner, CurrentLevelLooseNumberChanged, WhileEnabled)
CLIENT_PROFILE_CHANGED_RUNNER(HammerPowerupsNumberChangedRunner, HammerPowerupsNumberChanged, WhileEnabled)
CLIENT_PROFILE_CHANGED_RUNNER(HandPowerupNumberChangedRunner, HandPowerupsNumberChanged, WhileEnabled)
CLIENT_PROFILE_CHANGED_RUNNER(PlayerAvatarIdChangedRunner, PlayerAvatarIdChanged, FromCreationToDestruction)
CLIENT_PROFILE_CHANGED_RUNNER(PlayerInfiniteLivesChangedRunner, InfiniteLivesChanged, WhileEnabled)
CLIENT_PROFILE_CHANGED_RUNNER(PlayerLivesChangedRunner, PlayerLivesChanged, WhileEnabled)
CLIENT_PROFILE_CHANGED_RUNNER(PlayerNameChangedRunner, PlayerNameChanged, FromCreationToDestruction)
CLIENT_PROFILE_CHANGED_RUNNER(ShufflePowerupNumberChangedRunner, ShufflePowerupsNumberChanged, WhileEnabled)
CLIENT_PROFILE_CHANGED_RUNNER(SoftCurrencyChangedRunner, SoftCurrencyChanged, WhileEnabled)

#undef CLIENT_PROFILE_CHANGED_RUNNER

} // namespace Client::Runtime
