/*
 * Builds a two-way tree that puts a lives view in its infinite or its counted look. Inject
 * supplies the profile and the configuration, Build reads the count and the maximum from them, and
 * the chosen action switches the view's objects when it runs. Both actions set the same four
 * objects, so neither depends on what the view showed before.
 */
#include "game/Sources/Runtime/Activities/Shared/Lives/ShowPlayerLivesBehaviorTree.h"

#include <string>

#include "engine/Core/Errors.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "engine/Time/DateTime.h"
#include "game/Sources/Runtime/Configuration/PlayerConfigurationOf.h"
#include "game/Sources/Runtime/System/UI/TimeSpanExtensions.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "packages/behaviortree/Core/Nodes/BehaviorTreeIf.h"
#include "packages/behaviortree/Core/Nodes/Conditions/ConditionNode.h"

namespace Client::Runtime {

void ShowPlayerLivesBehaviorTree::Inject(::Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    ::Engine::ResolveIfUnset(m_playerProfile, container);
    ::Engine::ResolveIfUnset(m_gameConfigurationProvider, container);
}

BehaviorTree::NodePtr ShowPlayerLivesBehaviorTree::Build() {
    using namespace BehaviorTree;
    const std::shared_ptr<PlayerProfile> profile = m_playerProfile;
    // Dereferenced here at build; the nodes below use `profile` without a test of their own.
    const PlayerProfile& player = ::Engine::Deref(profile, "m_playerProfile");
    const int maxLives = MaxLivesOf(m_gameConfigurationProvider, "ShowPlayerLivesBehaviorTree");
    const std::string count = std::to_string(player.PlayerLives()) + "/" + std::to_string(maxLives);
    const auto show = [](const ::Engine::Ref<::Engine::GameObject>& object, bool active) {
        if (object) object->SetActive(active);
    };
    // Switches the label's whole game object. The label is tested first because its object is
    // taken from it.
    const auto label = [show](const ::Engine::Ref<::Engine::TextLabel>& text, bool active) {
        if (text) show(::Engine::Ref<::Engine::GameObject>(&text->GetGameObject()), active);
    };
    const ::Engine::Ref<PlayerLivesView> view = m_playerLivesView;
    const auto infinite = std::make_shared<ActionNode>([view, profile, show, label] {
        const PlayerLivesView& lives = ::Engine::Deref(view, "m_playerLivesView");
        show(lives.InfiniteLivesView(), true);
        label(lives.LivesText(), false);
        label(lives.TimerText(), true);
        // Written once per run; this tree does not keep the time counting down.
        if (lives.TimerText())
            lives.TimerText()->SetText(TimeSpanExtensions::ToFriendlyFormat(profile->InfiniteLivesDueTime() - ::Engine::DateTime::UtcNow()));
        show(lives.RestoreLivesButton(), false);
    });
    // `count` is the text from the build, while the button compares the lives at the run. Built at
    // 4 of 5 and run after a refill, it would show "4/5" with the button off, so a change of lives
    // calls for a new build.
    const auto counted = std::make_shared<ActionNode>([view, profile, show, label, count, maxLives] {
        const PlayerLivesView& lives = ::Engine::Deref(view, "m_playerLivesView");
        show(lives.InfiniteLivesView(), false);
        label(lives.LivesText(), true);
        label(lives.TimerText(), false);
        if (lives.LivesText()) lives.LivesText()->SetText(count);
        show(lives.RestoreLivesButton(), profile->PlayerLives() < maxLives);
    });
    return BehaviorTreeIf::Create(std::make_shared<ConditionNode>([profile] { return profile->HasInfiniteLives(); }))
        ->Then(infinite)
        ->Else(counted);
}

} // namespace Client::Runtime
