/*
 * Shows the league list and plays the player's climb or drop in it. Build does the data work at
 * once: it updates the standings, computes the layout and hands the results to the nodes. The
 * sequence it returns then fills the views, moves or scrolls, and starts a few helpers it does not
 * wait for. Nodes pass rows to one another through shared holders such as items, playerItem and
 * targetItem, which earlier steps fill and later ones read, so the node order matters.
 */
#include "game/Sources/Runtime/Activities/Leaderboard/League/CreateLeagueLeaderboardBehaviorTree.h"

#include <algorithm>
#include <string>

#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/Activities/Leaderboard/LeaderboardRowTools.h"
#include "game/Sources/Runtime/Activities/Leaderboard/League/ILeagueLeaderboardItemFactory.h"
#include "game/Sources/Runtime/Activities/Leaderboard/League/LeaderboardLeagueItemView.h"
#include "game/Sources/Runtime/Activities/Leaderboard/League/LeaderboardLeaguePopupView.h"
#include "game/Sources/Runtime/Activities/Leaderboard/League/LeaderboardPinPlayerChecker.h"
#include "game/Sources/Runtime/Activities/Leaderboard/League/LeagueListLayout.h"
#include "game/Sources/Runtime/Activities/Leaderboard/League/MovePlayerToLeagueLeaderboardPositionCommand.h"
#include "game/Sources/Runtime/Activities/Leaderboard/League/MovePlayerToLeagueLeaderboardPositionState.h"
#include "game/Sources/Runtime/Activities/Leaderboard/League/ShowLeaderboardLeagueInfoPopupBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Leaderboard/League/ShowLeagueLeaderboardPlayerItemLabelCommand.h"
#include "game/Sources/Runtime/Activities/Leaderboard/League/UpdateLeagueLeaderboardCommand.h"
#include "game/Sources/Runtime/Activities/Leaderboard/Scroll/ScrollLeaderboardToUserPositionBehaviorTree.h"
#include "game/Sources/Runtime/Configuration/Features/LeaguesConfiguration.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Async/AsyncExtensions.h"
#include "game/Sources/Runtime/System/Trees/SceneDetachedRun.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/behaviortree-engine/Extensions/Bindings/EngineBT.h"
#include "packages/behaviortree/Core/Composites/Selector.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Decorators/UntilSuccess.h"
#include "packages/behaviortree/Core/Nodes/BehaviorTreeIf.h"
#include "packages/behaviortree/Core/Nodes/Tasks/TaskNode.h"
#include "packages/behaviortree/Core/State/Property/StateProperty.h"
#include "packages/behaviortree/Extensions/FuncBehaviorTree/FuncBehaviorTree.h"
#include "packages/behaviortree/Extensions/Loops/BT.h"

namespace Client::Runtime {

namespace {

using View = Engine::Ref<LeaderboardLeagueItemView>;
using Views = std::vector<View>;

// False for an empty view and for one that has no model yet. Code that collects views through this
// test may therefore read their model without checking again.
bool IsPlayer(const View& view) {
    return view && view->LeagueLeaderboardPlayerModel && view->LeagueLeaderboardPlayerModel->IsMe;
}

// Under `parent` as its last child, world position kept, scale 1.
void PlaceUnder(Engine::Transform& object, Engine::Transform& parent) {
    // The scale is set after the parenting, so it replaces whatever local scale the change of
    // parent leaves. Going last among the siblings makes the order of calls the order on screen.
    object.SetParent(&parent, true);
    object.SetAsLastSibling();
    object.SetLocalScale({1, 1, 1});
}

} // namespace

// A memberwise copy: the scene references still name the source's objects until RemapReferences
// has run, and the injected services stay shared between both.
std::shared_ptr<Engine::Component> CreateLeagueLeaderboardBehaviorTree::Clone() const {
    return std::make_shared<CreateLeagueLeaderboardBehaviorTree>(*this);
}

// Every scene reference of this class has to be listed here. A newly added Ref field that is left
// out would keep pointing at the object of the source component. The injected shared pointers are
// not scene objects and stay out.
void CreateLeagueLeaderboardBehaviorTree::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(m_scrollRect);
    map.Remap(m_updateLeagueLeaderboardCommand);
    map.Remap(m_contentTransform);
    map.Remap(m_scrollLeaderboardToUserPositionBehaviorTree);
    map.Remap(m_movePlayerToLeagueLeaderboardPositionState);
    map.Remap(m_movePlayerToLeagueLeaderboardPositionCommand);
    for (auto& item : m_top3LeagueItems)
        map.Remap(item);
    map.Remap(m_leagueLeaderboardChecker);
    map.Remap(m_inputBlocker);
    map.Remap(m_leaderboardLeaguePopupView);
    map.Remap(m_showLeaderboardLeagueInfoPopupBehaviorTree);
    map.Remap(m_promotionSeparator);
    map.Remap(m_demotionSeparator);
    map.Remap(m_leaderboardPinPlayerChecker);
}

void CreateLeagueLeaderboardBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_leagueLeaderboardItemFactory, container);
    Engine::ResolveIfUnset(m_leaguesConfigurationProvider, container);
    Engine::ResolveIfUnset(m_playerProfile, container);
}

// The nodes run after this method has returned, so their lambdas hold copies of Refs, shared
// pointers and plain values. Locals such as profile, leagues and the raw set pointer must not be
// captured by them.
BehaviorTree::NodePtr CreateLeagueLeaderboardBehaviorTree::Build() {
    using BehaviorTree::NodeList;
    using BehaviorTree::NodePtr;
    PlayerProfile& profile = Engine::Deref(m_playerProfile, "m_playerProfile");
    LeaguesConfigurationProvider& leagues =
        Engine::Deref(m_leaguesConfigurationProvider, "m_leaguesConfigurationProvider");

    // CreateItems.
    const auto configuration = leagues.Configuration();
    const std::string setId = profile.LeagueSetId.value_or("");
    // Points into configuration, which is held until the layout has been made. It stays null when
    // no key matches, and the layout is then made without a set.
    const LeaguesSetConfiguration* set = nullptr;
    if (configuration)
        for (const auto& [key, value] : configuration->LeaguesSet)
            if (key == setId) {
                set = &value;
                break;
            }
    if (!set)
        Engine::Log::Warning(
            "League list: the league set '{}' is not among the league sets; no zone separators are shown.", setId);
    const std::string leagueId = profile.LeagueId().value_or("");
    const auto league = leagues.ActiveLeagueLeaderboardConfiguration(leagueId);
    const LeagueStandingsUpdate update =
        Engine::Deref(m_updateLeagueLeaderboardCommand, "m_updateLeagueLeaderboardCommand").Execute();
    const Engine::Ref<MovePlayerToLeagueLeaderboardPositionState> moveState =
        m_movePlayerToLeagueLeaderboardPositionState;
    // A result of 0 leaves the stored value alone, so a move that an earlier run recorded but did
    // not finish is still read below. The state component is required only when there is a new
    // move to record.
    if (update.Moved != 0)
        Engine::Deref(moveState, "m_movePlayerToLeagueLeaderboardPositionState").SetValue(update.Moved);
    const int moved = moveState ? moveState->Value() : 0;
    // Shared because both the top panel and the row nodes read it later. Without a configuration
    // the window shows 0 extra bots above and below the player.
    const auto layout = std::make_shared<LeagueListLayout>(LeagueListLayout::Make(
        update.Rows, moved, configuration ? configuration->DisplayedBotsCountAbovePlayer : 0,
        configuration ? configuration->DisplayedBotsCountBelowPlayer : 0, league.get(), set, leagueId));

    const auto items = std::make_shared<Views>();
    // Holders instead of plain views, since no row exists yet while the tree is being built. They
    // stay empty when the list has no player row, and the steps that read them must cope with
    // that.
    const auto playerItem = std::make_shared<BehaviorTree::StateProperty<View>>();
    const auto targetItem = std::make_shared<BehaviorTree::StateProperty<View>>();
    const Engine::Ref<Engine::ScrollRect> scroll = m_scrollRect;
    const Engine::Ref<Engine::Transform> content = m_contentTransform;
    const Engine::Ref<Engine::Component> self(*this);
    // Makes a node that sets the scroll mode when it runs, not when it is created; the final
    // sequence uses it twice, around the scripted scrolling.
    const auto movement = [scroll](Engine::ScrollRect::MovementType type) {
        return TreeNodes::Action([scroll, type] {
            if (scroll)
                scroll->SetMovementType(type);
        });
    };

    const auto top = TreeNodes::Action([slots = m_top3LeagueItems, layout] {
        for (std::size_t i = 0; i < slots.size(); ++i) {
            const View& slot = slots[i];
            if (!slot)
                continue;
            // With three slots and two top rows, i = 2 is not below 2: the slot is hidden, and the
            // continue below keeps it from reading past the end of the rows.
            const bool filled = i < layout->top3Leaderboard.size();
            slot->GetGameObject().SetActive(filled);
            if (!filled)
                continue;
            slot->GetTransform().SetLocalScale({1, 1, 1});
            slot->Fill(layout->top3Leaderboard[i]);
        }
    });

    const auto rows = TreeNodes::Action([factory = m_leagueLeaderboardItemFactory, content, layout, items, playerItem,
                                         promotion = m_promotionSeparator, demotion = m_demotionSeparator] {
        // Checked when the node runs, so a missing content transform or factory shows up here and
        // not in Build.
        Engine::Transform& parent = Engine::Deref(content, "m_contentTransform");
        ILeagueLeaderboardItemFactory& make = Engine::Deref(factory, "m_leagueLeaderboardItemFactory");
        const auto separator = [&parent](const Engine::Ref<Engine::GameObject>& object) {
            if (!object)
                return;
            PlaceUnder(object->GetTransform(), parent);
            object->SetActive(true);
        };
        for (const auto& row : layout->orderedLeaderboard) {
            const View view = make.Create();
            if (!view)
                continue;
            // Kept in list order; the move, its command and the label all search this list later.
            // A row for which the factory gave no view is not in it.
            items->push_back(view);
            PlaceUnder(view->GetTransform(), parent);
            view->Fill(row);
            // A separator also goes in as the last child, so it has to be placed right after its
            // row and before the next one is created. If both belong after the same row, the
            // demotion one comes first.
            if (layout->DemotionSeparatorAfter(row->Position))
                separator(demotion);
            if (layout->PromotionSeparatorAfter(row->Position))
                separator(promotion);
            // The list can hold more than one player row while a move is pending. The last one is
            // kept here, and the move step chooses again between them.
            if (row->IsMe)
                playerItem->SetValue(view);
        }
    });

    const Engine::Ref<LeaderboardLeaguePopupView> view = m_leaderboardLeaguePopupView;
    const Engine::Ref<ShowLeaderboardLeagueInfoPopupBehaviorTree> infoTree =
        m_showLeaderboardLeagueInfoPopupBehaviorTree;
    const std::shared_ptr<PlayerProfile> player = m_playerProfile;
    // The flag is tested when the node runs. Setting it before the popup opens means that a run
    // cut short while the popup is up will not show it again; the same flag lets
    // AddLeaderboardLeagueScoreCommand send its progress event. A missing popup tree becomes an
    // empty action, and a missing view or info panel counts as closed, so the wait cannot hang on
    // them.
    const auto info =
        BehaviorTree::BehaviorTreeIf::Create(TreeNodes::Condition([player] { return !player->LeagueUnlocked; }))
            ->Then(std::make_shared<BehaviorTree::Sequence>(NodeList{
                TreeNodes::Action([player] { player->LeagueUnlocked = true; }),
                std::make_shared<BehaviorTree::FuncBehaviorTree<>>(
                    [infoTree] { return infoTree ? infoTree->Execute() : TreeNodes::Action([] {}); }),
                std::make_shared<BehaviorTree::UntilSuccess>(TreeNodes::Condition(
                    [view] { return !view || !view->LeagueInfo() || !view->LeagueInfo()->ActiveSelf(); })),
            }));

    const Engine::Ref<Engine::GameObject> blocker = m_inputBlocker;
    const auto block = [blocker](bool on) {
        return TreeNodes::Action([blocker, on] { TreeNodes::SetActive(blocker, on); });
    };

    const Engine::Ref<ScrollLeaderboardToUserPositionBehaviorTree> scrollTree =
        m_scrollLeaderboardToUserPositionBehaviorTree;
    // Takes the holder and not the view, because the row is known only once earlier nodes have
    // run. The inner function reads it at that moment, and does nothing without a scroll tree or a
    // row.
    const auto scrollTo = [scrollTree](std::shared_ptr<BehaviorTree::StateProperty<View>> row) {
        return std::make_shared<BehaviorTree::FuncBehaviorTree<>>([scrollTree, row] {
            const View target = row->Value();
            if (!scrollTree || !target)
                return TreeNodes::Action([] {});
            return scrollTree->Execute(Engine::Ref<Engine::Transform>(target->GetTransform()));
        });
    };
    const auto startRow = std::make_shared<BehaviorTree::StateProperty<View>>();
    const Engine::Ref<MovePlayerToLeagueLeaderboardPositionCommand> moveCommand =
        m_movePlayerToLeagueLeaderboardPositionCommand;
    // The condition comes first on purpose: with a stored move of 0 this sequence fails before
    // touching any row, and the selector below goes on to the plain scroll.
    const auto move = std::make_shared<BehaviorTree::Sequence>(NodeList{
        TreeNodes::Condition([moveState] { return moveState && moveState->Value() != 0; }),
        TreeNodes::Action([moveState, items, playerItem, targetItem, startRow] {
            Views players;
            for (const View& item : *items)
                if (IsPlayer(item))
                    players.push_back(item);
            // Leaves the holders unchanged; startRow is then still empty, so the scroll beside the
            // move does nothing.
            if (players.empty())
                return;
            const auto byPosition = [](const View& a, const View& b) {
                return a->LeagueLeaderboardPlayerModel->Position < b->LeagueLeaderboardPlayerModel->Position;
            };
            // A smaller Position is a better place. With player rows at 12 and 8 and a move of +4,
            // the start is the row at 12 and the target the one at 8; with -4 they swap. A single
            // player row is both start and target.
            const View highest = *std::min_element(players.begin(), players.end(), byPosition);
            const View lowest = *std::max_element(players.begin(), players.end(), byPosition);
            const bool up = moveState->Value() > 0;
            playerItem->SetValue(up ? lowest : highest);
            targetItem->SetValue(up ? highest : lowest);
            startRow->SetValue(playerItem->Value());
        }),
        SceneDetachedRun::Start(scrollTo(startRow), DetachedInterval, self),
        std::make_shared<BehaviorTree::TaskNode>([moveCommand, items, self] {
            // The cancellation source is tied to this component's scene, so unloading the scene
            // stops a move still in progress.
            return LeaderboardRowTools::Logged(
                Engine::Deref(moveCommand, "m_movePlayerToLeagueLeaderboardPositionCommand")
                    .Execute(*items, AsyncExtensions::CreateSceneLifetimeCancellationTokenSource(self->GetScene())),
                "League list: the player's move failed; the list scrolls to the row instead");
        }),
    });
    const auto moveOrScroll = std::make_shared<BehaviorTree::Selector>(NodeList{move, scrollTo(playerItem)});

    // Copied out as a plain number, so the label node does not need the layout.
    const int target = layout->target;
    const auto label = std::make_shared<BehaviorTree::Sequence>(NodeList{
        BehaviorTree::BT::Wait(static_cast<double>(LabelDelay)),
        TreeNodes::Action([items, target] {
            // Only the first active player row gets the label. The active test matters because the
            // list may hold two player rows, and a hidden one must not use up the single label.
            for (const View& item : *items) {
                if (!IsPlayer(item) || !item->GetGameObject().ActiveSelf())
                    continue;
                if (const auto& command = item->ShowLeagueLeaderboardPlayerItemLabelCommand())
                    command->Execute(target);
                return;
            }
        }),
    });

    const Engine::Ref<BehaviorTree::Engine::BaseRunner> checker = m_leagueLeaderboardChecker;
    // Waits on a runner of its own, so the main sequence can finish without it. A scene without a
    // checker is allowed and only logged.
    const auto startChecker = std::make_shared<BehaviorTree::Sequence>(NodeList{
        BehaviorTree::BT::Wait(static_cast<double>(CheckerDelay)),
        TreeNodes::Action([checker] {
            if (checker)
                checker->Execute();
            else
                Engine::Log::Info("League list: the scene has no league end check; it is not started.");
        }),
    });

    const Engine::Ref<LeaderboardPinPlayerChecker> pin = m_leaderboardPinPlayerChecker;
    // The order carries the logic. targetItem first defaults to the player's row, so it must be
    // set before the move, which may replace it, and the pin step must come after both. The
    // blocker and the clamped mode enclose the scripted scrolling. The detached steps are only
    // started here, and the sequence goes on without waiting for them.
    return std::make_shared<BehaviorTree::Sequence>(NodeList{
        movement(Engine::ScrollRect::MovementType::Clamped),
        top,
        rows,
        BehaviorTree::Engine::EngineBT::WaitForFrameAsNode(),
        info,
        block(true),
        TreeNodes::Action([playerItem, targetItem] { targetItem->SetValue(playerItem->Value()); }),
        moveOrScroll,
        block(false),
        SceneDetachedRun::Start(label, DetachedInterval, self),
        movement(Engine::ScrollRect::MovementType::Elastic),
        TreeNodes::Action([moveState] {
            // Cleared only after the move, whose condition and direction both read this value.
            // Without the reset, the next run would play the same move again.
            if (moveState)
                moveState->SetValue(0);
        }),
        pin ? pin->SetPlayer(targetItem) : TreeNodes::Action([] {}),
        SceneDetachedRun::Start(startChecker, DetachedInterval, self),
    });
}

} // namespace Client::Runtime
