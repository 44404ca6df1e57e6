/*
 * Builds a sequence that shows the player's league place on the tab, plays an effect for a move up
 * or down, and announces a newly entered band in a tooltip. The standing is computed once in Build
 * and copied into the nodes, while the last shown place and band are read from the profile as the
 * nodes run and are written back there. Two shared band values carry the old and new band from one
 * node to the next. A second, smaller tree takes the tooltip away again.
 */
#include "game/Sources/Runtime/Activities/Lobby/Navigation/Leaderboard/LeaderboardNavigationButtonLocationTooltipBehaviorTree.h"

#include <algorithm>
#include <string>

#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/Activities/Leaderboard/League/LeaguePlace.h"
#include "game/Sources/Runtime/Activities/Lobby/Shared/LobbyNodes.h"
#include "game/Sources/Runtime/Configuration/Features/LeaderboardSave.h"
#include "game/Sources/Runtime/Configuration/Features/LeaguesConfiguration.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "packages/behaviortree/Core/Composites/Selector.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Nodes/FuncNode.h"

namespace Client::Runtime {

using BehaviorTree::NodeList;
using BehaviorTree::NodePtr;
using BehaviorTree::NodeStatus;
using Band = LeaderboardLeaguePlayerLocation;

void LeaderboardNavigationButtonLocationTooltipBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_leaguesConfigurationProvider, container);
    Engine::ResolveIfUnset(m_leaderboardSave, container);
    Engine::ResolveIfUnset(m_playerProfile, container);
}

// Clone copies the refs as they are, so a Ref member added to the class needs a line here too, or
// the clone keeps pointing at the original's object.
void LeaderboardNavigationButtonLocationTooltipBehaviorTree::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(m_tooltip);
    map.Remap(m_tooltipText);
    for (auto* effect : {&m_levelUpEffect, &m_levelDownEffect, &m_levelUpHideEffect, &m_levelDownHideEffect}) map.Remap(*effect);
    map.Remap(m_positionText);
    map.Remap(m_notTopThree);
    for (auto& medal : m_medals) map.Remap(medal);
}

NodePtr LeaderboardNavigationButtonLocationTooltipBehaviorTree::Build() {
    using namespace LobbyNodes;
    const std::optional<LeaguePlace::Standing> standing =
        LeaguePlace::Find(m_playerProfile, m_leaguesConfigurationProvider, m_leaderboardSave, "The place on the leaderboard tab");
    // A failing node gives the parent an ordinary failure, and everything below can rely on the
    // standing being present.
    if (!standing) return Condition([] { return false; });
    const LeaguePlace::Standing at = *standing;
    const auto profile = m_playerProfile;
    // Held by shared_ptr because the nodes outlive Build and capture by value: one node writes
    // these bands and a later one must see the change.
    const auto previousBand = std::make_shared<Band>(Band::None);
    const auto newBand = std::make_shared<Band>(Band::None);
    const auto medals = m_medals;
    const auto label = m_tooltipText;
    const auto up = m_levelUpEffect;
    const auto down = m_levelDownEffect;

    NodePtr showPlace = Action([at, medals, position = m_positionText, notTopThree = m_notTopThree] {
        if (position) position->GetGameObject().SetActive(false);
        for (const auto& medal : medals) SetActive(medal, false);
        // The range test also guards the index into the three medals: place 1 uses medals[0],
        // place 3 uses medals[2].
        if (at.place >= 1 && at.place <= 3) {
            SetActive(notTopThree, false);
            SetActive(medals[static_cast<std::size_t>(at.place - 1)], true);
            return;
        }
        SetActive(notTopThree, true);
        if (position) {
            position->SetText(std::to_string(at.place));
            position->GetGameObject().SetActive(true);
        }
    });
    // A smaller number is a better place: from 5 to 2 plays the up effect, from 2 to 5 the down
    // effect. A stored 0 means there is no earlier place to compare with.
    NodePtr movement = Action([at, profile, up, down] {
        const int previous = profile->PrevLobbyLeaguePlayerPosition();
        if (previous == 0 || previous == at.place) return;
        if (at.place < previous) {
            if (up) up->Play();
        } else if (down) {
            down->Play();
        }
    });
    // Succeeds only when a band is newly entered. Failure ends the outer sequence before the
    // tooltip, but the place and medal set by the earlier nodes stay visible.
    NodePtr band = std::make_shared<BehaviorTree::FuncNode>([at, profile, label, newBand] {
        const Band current = profile->PrevLobbyLeaderboardLeaguePlayerLocation;
        const auto announce = [&](Band next, const char* text) {
            if (label) label->SetText(text);
            *newBand = next;
            profile->PrevLobbyLeaderboardLeaguePlayerLocation = next;
            return NodeStatus::Success;
        };
        const int demotionFrom = at.size - at.bottomPlaces;
        if (at.place == 1 && current != Band::Top1)
            return announce(Band::Top1, "You've moved into the <color=#2FABD2> 1st <color=#313B70>place!");
        if (at.place == 2 && current != Band::Top2)
            return announce(Band::Top2, "You've moved into the <color=#2FABD2> 2nd <color=#313B70>place!");
        if (at.place == 3 && current != Band::Top3)
            return announce(Band::Top3, "You've moved into the <color=#2FABD2> 3rd <color=#313B70>place!");
        // Places 1 to 3 are kept out because they have bands of their own: with topPlaces 10, this
        // covers places 4 to 10.
        if (at.place <= at.topPlaces && at.place > 3 && current != Band::Promotion && !at.highestLeague)
            return announce(Band::Promotion, "You've moved into <color=#28C42E>promotion zone<color=#313B70>!");
        if (at.place >= demotionFrom && current != Band::Demotion && !at.lowestLeague)
            return announce(Band::Demotion, "You've moved into <color=#FF2C0A>demotion zone<color=#313B70>!");
        // Clearing the stored band lets the same zone be announced again when the player comes
        // back to it; the run still fails, as there is nothing to tell.
        if (at.place > at.topPlaces && at.place < demotionFrom && current != Band::None)
            profile->PrevLobbyLeaderboardLeaguePlayerLocation = Band::None;
        return NodeStatus::Failure;
    });
    const auto fromTopThree = [previousBand] { return *previousBand == Band::Top1 || *previousBand == Band::Top2 || *previousBand == Band::Top3; };
    // Falling from 3rd to 5th can enter the promotion band, which would read as good news. The
    // condition then succeeds and the selector stops, leaving the tooltip as it was although the
    // label and stored band have changed.
    NodePtr show = std::make_shared<BehaviorTree::Selector>(NodeList{
        Condition([newBand, fromTopThree] { return *newBand == Band::Promotion && fromTopThree(); }),
        std::make_shared<BehaviorTree::Sequence>(NodeList{
            Play(m_levelDownHideEffect),
            Play(m_levelUpHideEffect),
            WaitWhilePlaying(m_levelDownHideEffect),
            WaitWhilePlaying(m_levelUpHideEffect),
            Action([tooltip = m_tooltip] { SetActive(tooltip, true); }),
        }),
    });
    return std::make_shared<BehaviorTree::Sequence>(NodeList{
        Condition([profile] { return profile->LeagueId().has_value() && profile->LeagueStartDate() != Engine::DateTime::MinValue(); }),
        showPlace,
        movement,
        WaitWhilePlaying(up),
        WaitWhilePlaying(down),
        Action([at, profile, previousBand] {
            // Must come after the movement node, which compares with the old place, and before the
            // band node, which overwrites the stored band that previousBand has to remember.
            profile->SetPrevLobbyLeaguePlayerPosition(at.place);
            *previousBand = profile->PrevLobbyLeaderboardLeaguePlayerLocation;
        }),
        band,
        show,
    });
}

NodePtr HideLeaderboardNavigationButtonLocationTooltipBehaviorTree::Build() {
    using namespace LobbyNodes;
    return std::make_shared<BehaviorTree::Sequence>(NodeList{
        Action([tooltip = m_tooltip] { SetActive(tooltip, false); }),
        Play(m_levelDownHideEffect),
        Play(m_levelUpHideEffect),
    });
}

} // namespace Client::Runtime
