/*
 * Builds the screens that close a league run and wires them to their behaviour trees. MakeScreen
 * lays out the common hidden frame, and the helpers add medals, trophies, labels and buttons,
 * storing handles to them in each screen's view. Trees that answer a button sit on that button,
 * while the trees that show a screen sit together on one separate object. Build hands the showing
 * trees to the checker tree and returns the runner set up for that checker. The reward panel must
 * be built before the checker is wired, since it supplies two of the checker's references.
 */
#include "game/Sources/Runtime/Activities/Leaderboard/LeagueEnd/LeagueEndLook.h"

#include <array>
#include <string>

#include "engine/Render/Texture.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/Activities/Leaderboard/LeaderboardLeagueRestartLeagueBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Leaderboard/LeagueEnd/LeagueLeaderboardCheckerBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Leaderboard/LeagueEnd/LeagueNextRunBehaviorTrees.h"
#include "game/Sources/Runtime/Activities/Leaderboard/LeagueEnd/LeagueOutcomeViews.h"
#include "game/Sources/Runtime/Activities/Leaderboard/LeagueEnd/LeagueRewardPanelBehaviorTrees.h"
#include "game/Sources/Runtime/Activities/Leaderboard/LeagueEnd/ShowLeagueOutcomeBehaviorTrees.h"
#include "game/Sources/Runtime/System/Look/Look.h"
#include "game/Sources/Runtime/System/Trees/ButtonTree.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"
#include "packages/behaviortree-engine/Core/Runners/ComponentBehaviorTreeRunner.h"

namespace Client::Runtime::LeagueEndLook {

namespace {

using Engine::GameObject;
using Engine::Ref;
namespace BTE = BehaviorTree::Engine;
namespace Palette = Look::Palette;

// Ranks adds the sprites in this order, so it must stay the order of places 1, 2, 3.
constexpr std::array<Engine::Color, 3> MedalColours{
    {{1.0f, 0.82f, 0.25f, 1}, {0.82f, 0.84f, 0.90f, 1}, {0.85f, 0.55f, 0.30f, 1}}};

// A round medal of one colour.
std::shared_ptr<Engine::Sprite> Medal(Engine::Color color) {
    constexpr int Size = 64;
    auto texture = std::make_shared<Engine::Texture2D>(Size, Size);
    for (int x = 0; x < Size; ++x)
        for (int y = 0; y < Size; ++y) {
            // Distances run from the pixel's centre to the middle of the texture. Corner pixel (0,
            // 0) is at -31.5 on both axes, 1984.5 squared against a limit of 1024, and turns
            // transparent; (32, 0) gives 992.5 and is filled.
            const float dx = static_cast<float>(x) + 0.5f - Size / 2.0f;
            const float dy = static_cast<float>(y) + 0.5f - Size / 2.0f;
            const bool inside = dx * dx + dy * dy <= (Size / 2.0f) * (Size / 2.0f);
            texture->SetPixel(x, y, {color.r, color.g, color.b, inside ? 1.0f : 0.0f});
        }
    texture->Apply();
    return Engine::Sprite::Create(texture, {0, 0, Size, Size}, {0.5f, 0.5f});
}

// Looks at direct children only and falls back to the object itself. Callers must pass names that
// MakeScreen really creates: with a renamed caption, the SetActive(false) in RewardPanel would
// hide the whole panel.
GameObject& Search(GameObject& at, const std::string& name) {
    for (int i = 0; i < at.GetTransform().ChildCount(); ++i)
        if (GameObject& child = at.GetTransform().GetChild(i).GetGameObject(); child.Name() == name) return child;
    return at;
}

// Plain pointers for use while the scene is being built; whatever has to last is stored in the
// views and trees as a Ref.
struct Screen {
    GameObject* content = nullptr;
    GameObject* panel = nullptr;
    Engine::TextLabel* place = nullptr;
};

// A hidden screen: a dimmed cover taking every press, its panel, title and place.
Screen MakeScreen(const std::string& name, Engine::Transform& parent, const char* title) {
    Screen screen;
    GameObject& content = Look::Stretched(name, parent, {0, 0}, {1, 1});
    Look::Shape(content, nullptr, {0, 0, 0, 0.7f}, true);
    // No action is attached to this button, and without a transition the cover doesn't change its
    // look when pressed.
    content.AddComponent<Engine::Button>().SetTransition(Engine::Selectable::Transition::None);
    GameObject& panel = Look::Box("Panel", content.GetTransform(), {0.5f, 0.5f}, {0, 0}, {880, 1000});
    Look::Panel(panel);
    Look::Label(Look::Box("Title", panel.GetTransform(), {0.5f, 1}, {0, -90}, {800, 110}), Look::FontSize::Heading).SetText(title);
    Look::Label(Look::Box("PlaceCaption", panel.GetTransform(), {0.5f, 1}, {0, -200}, {800, 70}), Look::FontSize::Small, Palette::TextDim)
        .SetText(PlaceCaption);
    screen.place = &Look::Label(Look::Box("Place", panel.GetTransform(), {0.5f, 1}, {0, -330}, {300, 140}), Look::FontSize::Heading);
    content.SetActive(false);
    screen.content = &content;
    screen.panel = &panel;
    return screen;
}

// The medal group for places 1 to 3 (its star behind the place) and the plain number's group.
template <typename View> void Ranks(View& view, Screen& screen) {
    GameObject& top = Look::Box("TopRank", screen.panel->GetTransform(), {0.5f, 1}, {0, -330}, {220, 220}, false);
    auto& medal = Look::Shape(top, nullptr, {1, 1, 1, 1});
    // Taking the place label's index puts the group just before it, so the number is drawn on top.
    // If the label is at 2, the medal takes 2 and the label moves to 3; the plain group then takes
    // 3 and the label ends at 4.
    top.GetTransform().SetSiblingIndex(screen.place->GetGameObject().GetTransform().GetSiblingIndex());
    GameObject& plain = Look::Box("NonTopRank", screen.panel->GetTransform(), {0.5f, 1}, {0, -330}, {220, 220}, false);
    Look::Shape(plain, Look::Shapes::Circle(), Palette::ButtonSecondary);
    plain.GetTransform().SetSiblingIndex(screen.place->GetGameObject().GetTransform().GetSiblingIndex());
    view.m_medalImage = Ref<Engine::Image>(&medal);
    for (const auto& colour : MedalColours) view.m_medalSprites.push_back(Medal(colour));
    view.m_topRank = Ref<GameObject>(&top);
    view.m_nonTopRank = Ref<GameObject>(&plain);
}

// Offset from the panel's middle; screens with a trophy at -30 pass -190 to set the name below the
// picture.
Engine::TextLabel& LeagueLabel(Screen& screen, float y = -60) {
    return Look::Label(Look::Box("League", screen.panel->GetTransform(), {0.5f, 0.5f}, {0, y}, {800, 100}), Look::FontSize::Heading,
                       Palette::Accent);
}

// The picture of the league a screen names, in its own colours; empty until a tree sets it.
Engine::Image& Trophy(Engine::Transform& parent, Engine::Vector2 anchor, Engine::Vector2 position, float side) {
    return Look::Shape(Look::Box("TrophyIcon", parent, anchor, position, {side, side}), nullptr, {1, 1, 1, 1});
}

// Makes a button at the foot of the panel and puts its tree on the same object. TTree must have
// the four members assigned here. x is counted from the panel's middle: 190 and -190 leave a gap
// of 40 between two buttons 340 wide, and 0 centres a single one.
template <typename TTree>
TTree& Press(Screen& screen, const std::string& name, const char* text, float x, LeaderboardLeagueRestartLeagueBehaviorTree& restart,
             Engine::Color color = Palette::Button) {
    GameObject& object = Look::Box(name, screen.panel->GetTransform(), {0.5f, 0}, {x, 120}, {340, 120});
    auto& button = Look::Button(object, text, color);
    auto& tree = ButtonTree<TTree>(object, button);
    tree.m_disableCache = true;
    tree.m_content = Ref<GameObject>(screen.content);
    tree.m_button = Ref<Engine::Button>(&button);
    tree.m_leaderboardLeagueRestartLeagueBehaviorTree = Ref<LeaderboardLeagueRestartLeagueBehaviorTree>(&restart);
    return tree;
}

// The tree goes on the holder and not on the screen's content, which is inactive until the screen
// is shown.
template <typename TTree, typename TView> TTree& ShowTree(GameObject& holder, TView& view) {
    auto& tree = holder.AddComponent<TTree>();
    tree.m_disableCache = true;
    tree.m_view = Ref<TView>(&view);
    return tree;
}

// The reward panel: its title, trophy, three hidden slots and the claim.
LeaderboardLeagueRewardPanelView& RewardPanel(GameObject& trees, Engine::Transform& parent,
                                              ShowLeaderboardLeagueRewardPanelBehaviorTree*& showOut) {
    // The title starts empty and is set through Search below, as Screen keeps no pointer to it.
    Screen screen = MakeScreen("RewardPanel", parent, "");
    auto& view = screen.content->AddComponent<LeaderboardLeagueRewardPanelView>();
    view.m_content = Ref<GameObject>(screen.content);
    view.m_title = Ref<Engine::TextLabel>(&LeagueLabel(screen));
    Search(*screen.panel, "Title").GetComponent<Engine::TextLabel>()->SetText(RewardTitle);
    // This panel names a league and its rewards, not a place, so the caption and the number from
    // the common frame are switched off.
    Search(*screen.panel, "PlaceCaption").SetActive(false);
    screen.place->GetGameObject().SetActive(false);
    view.m_trophyIcon = Ref<Engine::Image>(&Trophy(screen.panel->GetTransform(), {0.5f, 1}, {0, -300}, 220));
    // The slots are centred on the middle one: x is -260, 0 and 260, which leaves 20 between slots
    // 240 wide. They enter m_rewardViews from left to right.
    for (int i = 0; i < 3; ++i) {
        GameObject& slot = Look::Box("Reward" + std::to_string(i + 1), screen.panel->GetTransform(), {0.5f, 0.5f},
                                     {static_cast<float>(260 * (i - 1)), -200}, {240, 200}, false);
        Look::Shape(slot, Look::Shapes::RoundedBox(), Palette::ButtonSecondary);
        auto& item = slot.AddComponent<LeaderboardLeagueRewardItemView>();
        item.m_icon = Ref<Engine::Image>(&Look::Shape(Look::Box("Icon", slot.GetTransform(), {0.5f, 1}, {0, -70}, {110, 110}), nullptr, {1, 1, 1, 1}));
        item.m_count = Ref<Engine::TextLabel>(&Look::Label(Look::Box("Count", slot.GetTransform(), {0.5f, 0}, {0, 40}, {220, 70})));
        view.m_rewardViews.emplace_back(&item);
    }
    GameObject& claim = Look::Box("Claim", screen.panel->GetTransform(), {0.5f, 0}, {0, 120}, {340, 120});
    // The claim's tree and the showing tree below share one view, so the panel that is opened is
    // the one that gets closed.
    auto& hide = ButtonTree<HideLeaderboardLeagueRewardPanelBehaviorTree>(claim, Look::Button(claim, ClaimText));
    hide.m_disableCache = true;
    hide.m_leaderboardLeagueRewardPanelView = Ref<LeaderboardLeagueRewardPanelView>(&view);
    auto& show = trees.AddComponent<ShowLeaderboardLeagueRewardPanelBehaviorTree>();
    show.m_disableCache = true;
    show.m_leaderboardLeagueRewardPanelView = Ref<LeaderboardLeagueRewardPanelView>(&view);
    show.m_leaderboardLeagueRewardIconCollection = RewardsIcons::BuiltIn();
    // Handed out separately because the return value is the view, while the checker needs the tree
    // as well.
    showOut = &show;
    return view;
}

} // namespace

// The screens hang under parent, the trees under their own object. Nothing is started here; the
// caller receives the runner's handle.
Ref<BTE::BaseRunner> Build(Engine::SceneBuildContext& context, Engine::Transform& parent, LeaderboardLeagueRestartLeagueBehaviorTree& restart) {
    GameObject& trees = context.CreateGameObject("LeagueEnd");

    Screen next = MakeScreen("NextLeagueScreen", parent, NextLeagueTitle);
    auto& nextView = next.content->AddComponent<LeaderboardLeagueNextLeagueView>();
    nextView.m_content = Ref<GameObject>(next.content);
    // Despite the field's name, this is the label for the place.
    nextView.m_scoreText = Ref<Engine::TextLabel>(next.place);
    Ranks(nextView, next);
    nextView.m_nextTrophyIcon = Ref<Engine::Image>(&Trophy(next.panel->GetTransform(), {0.5f, 0.5f}, {0, -30}, 160));
    nextView.m_nextLeagueTitle = Ref<Engine::TextLabel>(&LeagueLabel(next, -190));
    Press<MoveToNextLeagueBehaviorTree>(next, "MoveUp", MoveUpText, 190, restart);
    Press<LeaderboardLeagueStayInLeagueBehaviorTree>(next, "Stay", StayText, -190, restart, Palette::ButtonSecondary);

    Screen top = MakeScreen("TopLeagueScreen", parent, TopLeagueTitle);
    auto& topView = top.content->AddComponent<LeaderboardLeagueTopLeagueView>();
    topView.m_content = Ref<GameObject>(top.content);
    topView.m_scoreText = Ref<Engine::TextLabel>(top.place);
    Ranks(topView, top);
    topView.m_trophyIcon = Ref<Engine::Image>(&Trophy(top.panel->GetTransform(), {0.5f, 0.5f}, {0, -30}, 160));
    topView.m_title = Ref<Engine::TextLabel>(&LeagueLabel(top, -190));
    Press<LeaderboardLeagueRestartTopLeagueBehaviorTree>(top, "RestartTopLeague", RestartTopText, 0, restart);

    // This screen and the relegation screen skip Ranks: they show the place as a bare number, with
    // no medal, trophy or league name.
    Screen rank = MakeScreen("NotEnoughRankScreen", parent, NotEnoughRankTitle);
    auto& rankView = rank.content->AddComponent<LeaderboardLeagueNotEnoughRankView>();
    rankView.m_content = Ref<GameObject>(rank.content);
    rankView.m_scoreText = Ref<Engine::TextLabel>(rank.place);
    Press<LeaderboardLeagueTryAgainBehaviorTree>(rank, "TryAgain", TryAgainText, 0, restart);

    Screen down = MakeScreen("RelegationScreen", parent, RelegationTitle);
    auto& downView = down.content->AddComponent<LeaderboardLeagueRelegationLeagueView>();
    downView.m_content = Ref<GameObject>(down.content);
    downView.m_scoreText = Ref<Engine::TextLabel>(down.place);
    Press<LeaderboardLeagueRelegationFromLeagueBehaviorTree>(down, "Relegation", RelegateText, 0, restart);

    // Filled in by RewardPanel, so that call has to come before the checker takes the pointer.
    ShowLeaderboardLeagueRewardPanelBehaviorTree* showReward = nullptr;
    LeaderboardLeagueRewardPanelView& panel = RewardPanel(trees, parent, showReward);
    auto& checker = trees.AddComponent<LeagueLeaderboardCheckerBehaviorTree>();
    checker.m_disableCache = true;
    checker.m_showLeaderboardLeagueRewardPanelBehaviorTree = LeagueLeaderboardCheckerBehaviorTree::Tree(showReward);
    // The same object the reward view holds as its content, so the checker and the view refer to
    // one panel.
    checker.m_rewardPanelContent = panel.m_content;
    using Tree = LeagueLeaderboardCheckerBehaviorTree::Tree;
    // Each showing tree is added to the shared object and converted to the checker's common handle
    // type, whatever its own class.
    checker.m_showLeaderboardLeagueNextLeagueBehaviorTree = Tree(&ShowTree<ShowLeaderboardLeagueNextLeagueBehaviorTree>(trees, nextView));
    checker.m_showLeaderboardLeagueTopLeagueBehaviorTree = Tree(&ShowTree<ShowLeaderboardLeagueTopLeagueBehaviorTree>(trees, topView));
    checker.m_showLeaderboardLeagueNotEnoughRankBehaviorTree =
        Tree(&ShowTree<ShowLeaderboardLeagueNotEnoughRankBehaviorTree>(trees, rankView));
    checker.m_showLeaderboardLeagueRelegationLeagueBehaviorTree =
        Tree(&ShowTree<ShowLeaderboardLeagueRelegationLeagueBehaviorTree>(trees, downView));

    auto& runner = trees.AddComponent<BTE::ComponentBehaviorTreeRunner>();
    // Only the checker is given to the runner; the showing trees are reached through the checker's
    // references.
    runner.m_tree = Ref<BTE::ComponentBehaviorTree<>>(&checker);
    runner.m_runInstruction = Ref<BTE::BehaviorTreeRunInstruction>(&trees.AddComponent<BTE::BehaviorTreeYieldInstruction>());
    return Ref<BTE::BaseRunner>(&runner);
}

} // namespace Client::Runtime::LeagueEndLook
