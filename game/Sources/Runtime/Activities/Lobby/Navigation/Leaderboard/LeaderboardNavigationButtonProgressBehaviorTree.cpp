/*
 * Builds a selector with two branches: one celebrates a league score gain with trophy effects,
 * then runs the location tooltip tree and plays a sound; the other runs the tooltip tree alone.
 * Score and previous score are read in Build, so both branches and the effect count work from the
 * same gain. The outer decorator hides a failure of either branch from the parent.
 */
#include "game/Sources/Runtime/Activities/Lobby/Navigation/Leaderboard/LeaderboardNavigationButtonProgressBehaviorTree.h"

#include <algorithm>

#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/Activities/Lobby/Shared/LobbyNodes.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Audio/PlayOneShotEffect.h"
#include "packages/behaviortree/Core/Composites/Selector.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Decorators/AlwaysSuccess.h"
#include "packages/behaviortree/Extensions/FuncBehaviorTree/FuncBehaviorTree.h"

namespace Client::Runtime {

using BehaviorTree::NodeList;
using BehaviorTree::NodePtr;

void LeaderboardNavigationButtonProgressBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_playerProfile, container);
    // The player may be missing from the container; the ref then stays unset and the sound step
    // does nothing.
    if (!m_playOneShotEffect)
        if (auto player = container.TryResolve<PlayOneShotEffect>()) m_playOneShotEffect = Engine::Ref<PlayOneShotEffect>(player.get());
}

void LeaderboardNavigationButtonProgressBehaviorTree::RemapReferences(const Engine::CloneMap& map) {
    for (auto& effect : m_trophyEffects) map.Remap(effect);
    map.Remap(m_preparationEffect);
    map.Remap(m_locationTooltipTree);
    map.Remap(m_playOneShotEffect);
}

NodePtr LeaderboardNavigationButtonProgressBehaviorTree::Build() {
    using namespace LobbyNodes;
    const auto profile = m_playerProfile;
    // Without a profile both scores are 0, so the first condition of the gain branch fails before
    // its next node would dereference the profile.
    const int score = profile ? profile->LeagueScore() : 0;
    const int previous = profile ? profile->LeaguePrevScore() : 0;
    const int gain = score - previous;
    // Each call makes a new node, since the tooltip tree has a place in both branches.
    const auto location = [tree = m_locationTooltipTree] {
        return std::make_shared<BehaviorTree::FuncBehaviorTree<>>([tree] { return Engine::Deref(tree, "m_locationTooltipTree").Execute(); });
    };
    const auto trophies = m_trophyEffects;
    // The new score is stored before any effect starts, so a celebration that is cut short is not
    // repeated for the same gain.
    NodeList gained{
        Condition([score, previous] { return score != previous && score > previous; }),
        Action([profile, score] { profile->SetLeaguePrevScore(score); }),
        If([gain] { return gain > 0; }, std::make_shared<BehaviorTree::Sequence>(NodeList{Play(m_preparationEffect), WaitWhilePlaying(m_preparationEffect)})),
        Action([trophies, gain] {
            // A gain of 3 plays effects 0, 1 and 2; a gain larger than the list plays them all.
            // Unset entries are skipped here and count as finished in the wait below.
            for (std::size_t i = 0; i < trophies.size(); ++i)
                if (gain > static_cast<int>(i) && trophies[i]) trophies[i]->Play();
        }),
        WaitUntil([trophies] { return std::none_of(trophies.begin(), trophies.end(), [](const auto& e) { return e && e->IsPlaying(); }); }),
        location(),
        Try([player = m_playOneShotEffect] {
            if (player) player->Play(PlayOneShotEffect::SoundEffect::LobbyEventAccent);
        }),
    };
    // The tooltip tree's own failure also fails the gain branch: the sound is skipped and the
    // second branch executes that tree once more.
    return std::make_shared<BehaviorTree::AlwaysSuccess>(std::make_shared<BehaviorTree::Selector>(NodeList{
        std::make_shared<BehaviorTree::Sequence>(std::move(gained)),
        location(),
    }));
}

} // namespace Client::Runtime
