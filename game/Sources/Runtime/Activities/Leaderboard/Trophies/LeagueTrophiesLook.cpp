/*
 * Builds the objects of the league popup's top panel and of the reward tooltips, and wires the
 * trees that drive them. TopPanel makes the trophies first, then one tooltip for each, then the
 * buttons that tie the two together, and last a host object that runs the panel's tree. RowTooltip
 * does the tooltip and button part for a single row. Both use MakeTooltip for the objects and Wire
 * for the fields the two tooltip trees share. Which league a trophy stands for and which of its
 * looks is on is left to the panel's tree.
 */
#include "game/Sources/Runtime/Activities/Leaderboard/Trophies/LeagueTrophiesLook.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/Core/Log.h"
#include "engine/Storage/Resources.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/Activities/Leaderboard/LeaderboardRowTools.h"
#include "game/Sources/Runtime/Activities/Leaderboard/Trophies/LeagueRewardTooltipBehaviorTrees.h"
#include "game/Sources/Runtime/Configuration/Features/LeaguesConfiguration.h"
#include "game/Sources/Runtime/System/Look/Look.h"
#include "game/Sources/Runtime/System/Look/RowLayout.h"
#include "game/Sources/Runtime/System/Trees/ButtonTree.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"
#include "packages/behaviortree-engine/Core/Runners/ButtonRunner.h"
#include "packages/behaviortree-engine/Core/Runners/StartRunner.h"

namespace Client::Runtime::LeagueTrophiesLook {

namespace {

using Engine::GameObject;
using Engine::Ref;
namespace BTE = BehaviorTree::Engine;
namespace Palette = Look::Palette;

constexpr float TrophySide = 100;
// Centre to centre, so trophies 100 wide stand 20 apart.
constexpr float TrophyStep = 120;
constexpr Engine::Color Dimmed{0.55f, 0.55f, 0.60f, 1};
// The title's backgrounds by league index: bronze, silver and gold tones dark enough for the
// title's text.
constexpr std::array<Engine::Color, 3> TitleColours{
    {{0.45f, 0.28f, 0.14f, 1}, {0.36f, 0.38f, 0.45f, 1}, {0.52f, 0.42f, 0.12f, 1}}};

// Carries the objects made by MakeTooltip to Wire, which turns the pointers into references; it
// owns nothing.
struct Tooltip {
    GameObject* object = nullptr;
    Engine::Transform* rewards = nullptr;
    LeaderboardLeagueLabelRewardItemView* line = nullptr;
};

// A hidden tooltip box that takes no presses, its reward lines side by side and their
// inactive template (an icon and its amount).
Tooltip MakeTooltip(const std::string& name, Engine::Transform& parent, Engine::Vector2 anchor, Engine::Vector2 position,
                    Engine::Vector2 size) {
    Tooltip tooltip;
    GameObject& box = Look::Box(name, parent, anchor, position, size, false);
    Look::Shape(box, Look::Shapes::RoundedBox(), Palette::Badge);
    GameObject& rewards = Look::Box("Rewards", box.GetTransform(), {0.5f, 0.5f}, {0, 0}, size);
    rewards.AddComponent<Look::RowLayout>().m_spacing = 16;
    // The template lies in the same parent as its copies. It stays inactive, and Flow skips it
    // when it clears the old lines.
    GameObject& line = Look::Box("RewardLine", rewards.GetTransform(), {0.5f, 0.5f}, {0, 0}, {200, size.y}, false);
    GameObject& visible = Look::Box("Reward", line.GetTransform(), {0.5f, 0.5f}, {0, 0}, {200, size.y}, false);
    auto& view = line.AddComponent<LeaderboardLeagueLabelRewardItemView>();
    // The icon, 70 wide around 40, covers 5 to 75, and the amount, 120 wide around 135, covers 75
    // to 195, so both fit the line's 200.
    view.m_icon = Ref<Engine::Image>(&Look::Shape(Look::Box("Icon", visible.GetTransform(), {0, 0.5f}, {40, 0}, {70, 70}), nullptr, {1, 1, 1, 1}));
    view.m_amount = Ref<Engine::TextLabel>(
        &Look::Label(Look::Box("Amount", visible.GetTransform(), {0, 0.5f}, {135, 0}, {120, size.y}), Look::FontSize::Small));
    view.m_rewardParent = Ref<Engine::Transform>(&visible.GetTransform());
    tooltip.object = &box;
    tooltip.rewards = &rewards.GetTransform();
    tooltip.line = &view;
    return tooltip;
}

// Call it after ButtonTree: the tree's object must already carry the ButtonRunner that is changed
// at the end.
template <typename TTree> void Wire(TTree& tree, const Tooltip& tooltip, const std::shared_ptr<RewardsIcons>& icons) {
    // Build fixes the index or place, the profile's league and the reward lines in the tree, so a
    // tree kept from an earlier tap would show old data.
    tree.m_disableCache = true;
    tree.m_rewardTemplate = Ref<LeaderboardLeagueLabelRewardItemView>(tooltip.line);
    tree.m_tooltip = Ref<GameObject>(tooltip.object);
    tree.m_rewardsParent = Ref<Engine::Transform>(tooltip.rewards);
    tree.m_rewardsIcons = icons;
    // A new tap while the tooltip shows starts it again.
    tree.GetGameObject().template GetComponent<BTE::ButtonRunner>()->m_stopOnRepeat = true;
}

} // namespace

int TrophyCount() {
    const auto text = Engine::Resources::LoadText(LeaguesConfiguration::ResourceName);
    const auto configuration = text ? LeaguesConfiguration::Parse(*text) : std::nullopt;
    // Stays 0 when the text is missing, does not parse or holds no set with a league; all of these
    // end in the single trophy below.
    std::size_t largest = 0;
    if (configuration)
        for (const auto& [id, set] : configuration->LeaguesSet) largest = std::max(largest, set.Leagues.size());
    if (largest == 0) {
        Engine::Log::Error("League trophies: the built-in leagues configuration has no league; one trophy is drawn.");
        return 1;
    }
    return static_cast<int>(largest);
}

ShowLeaderboardLeagueTopPanelBehaviorTree& TopPanel(Engine::SceneBuildContext& context, Engine::Transform& root,
                                                    LeaderboardLeaguePopupView& popup, GameObject& title,
                                                    const std::shared_ptr<RewardsIcons>& icons) {
    GameObject& background = Look::Box("TitleBackground", root, {0.5f, 1}, {0, -48}, {460, 90});
    auto& titleBg = Look::Shape(background, nullptr, {1, 1, 1, 1});
    // The background was added to `root` last and would cover the title. Taking the title's
    // sibling index puts it just before the title, so it is drawn behind; this needs the title to
    // be a child of `root` too.
    background.GetTransform().SetSiblingIndex(title.GetTransform().GetSiblingIndex());

    const int count = TrophyCount();
    GameObject& row = Look::Box("Trophies", root, {0, 1}, {0, 0}, {1, 1});
    std::vector<Ref<LeaderboardLeagueTrophyView>> views;
    std::vector<GameObject*> trophyObjects;
    for (int i = 0; i < count; ++i) {
        const float x = 90 + TrophyStep * static_cast<float>(i);
        GameObject& object = Look::Box("Trophy" + std::to_string(i + 1), row.GetTransform(), {0, 1}, {x, -190}, {TrophySide, TrophySide});
        // Fully transparent and as large as the trophy, this gives the button an area to press
        // whichever look is on.
        Look::Shape(object, nullptr, {0, 0, 0, 0}, true);
        auto& view = object.AddComponent<LeaderboardLeagueTrophyView>();
        // Both looks start inactive; the panel's tree later switches on exactly one of them for
        // each trophy it shows.
        GameObject& current = Look::Box("Current", object.GetTransform(), {0.5f, 0.5f}, {0, 0}, {TrophySide, TrophySide}, false);
        // A circle 100 across behind a picture of 80 leaves a ring 10 wide.
        Look::Shape(current, Look::Shapes::Circle(), Palette::Accent);
        view.m_currentTrophyImage =
            Ref<Engine::Image>(&Look::Shape(Look::Box("Image", current.GetTransform(), {0.5f, 0.5f}, {0, 0}, {80, 80}), nullptr, {1, 1, 1, 1}));
        GameObject& plain = Look::Box("NotCurrent", object.GetTransform(), {0.5f, 0.5f}, {0, 0}, {TrophySide, TrophySide}, false);
        view.m_notCurrentTrophyImage = Ref<Engine::Image>(&Look::Shape(Look::Box("Image", plain.GetTransform(), {0.5f, 0.5f}, {0, 0}, {70, 70}), nullptr, Dimmed));
        view.m_currentTrophy = Ref<GameObject>(&current);
        view.m_notCurrentTrophy = Ref<GameObject>(&plain);
        // The tooltip's tree reads this index to find its league; the panel's tree sets the same
        // value again when it runs.
        view.m_index = i;
        views.emplace_back(&view);
        trophyObjects.push_back(&object);
    }

    // The tooltips over the rows below the trophies.
    std::vector<Tooltip> tooltips;
    std::vector<Ref<GameObject>> tooltipObjects;
    // A loop of its own, since each button's tree below needs the full list of tooltips. Made
    // after the trophies, the tooltips are also drawn over them.
    for (int i = 0; i < count; ++i) {
        // 40 is the left edge of the first trophy (90 - 50) and 260 is half the tooltip's width,
        // so each tooltip starts level with its trophy. For the second one x is 420, and the box
        // runs from 160 to 680.
        const float x = 40 + 260 + TrophyStep * static_cast<float>(i);
        // The trophies end at -240 (-190 less half of 100) and the tooltip's top is at -255, which
        // leaves a gap of 15.
        tooltips.push_back(MakeTooltip("TrophyTooltip" + std::to_string(i + 1), root, {0, 1}, {x, -310}, {520, 110}));
        tooltipObjects.emplace_back(tooltips.back().object);
    }
    for (int i = 0; i < count; ++i) {
        GameObject& object = *trophyObjects[static_cast<std::size_t>(i)];
        auto& button = object.AddComponent<Engine::Button>();
        button.SetTransition(Engine::Selectable::Transition::None);
        auto& tree = ButtonTree<ShowLeaderboardLeagueTrophyRewardTooltipBehaviorTree>(object, button);
        Wire(tree, tooltips[static_cast<std::size_t>(i)], icons);
        tree.m_leaderboardLeagueTrophyView = views[static_cast<std::size_t>(i)];
        tree.m_tooltips = tooltipObjects;
    }

    GameObject& host = context.CreateGameObject("LeagueTopPanel");
    auto& panel = host.AddComponent<ShowLeaderboardLeagueTopPanelBehaviorTree>();
    panel.m_disableCache = true;
    panel.m_leaderboardLeagueTrophyViews = views;
    panel.m_titleBg = Ref<Engine::Image>(&titleBg);
    // The colours repeat when there are more trophies than colours: five trophies take 0, 1, 2, 0,
    // 1. This gives one background per trophy, so the panel's tree finds one for each league index
    // that is drawn.
    for (int i = 0; i < count; ++i) panel.m_titleBgSprites.push_back(LeaderboardRowTools::Flat(TitleColours[static_cast<std::size_t>(i) % TitleColours.size()]));
    panel.m_leaderboardLeaguePopupView = Ref<LeaderboardLeaguePopupView>(&popup);
    auto& runner = host.AddComponent<BTE::StartRunner>();
    runner.m_tree = Ref<BTE::ComponentBehaviorTree<>>(&panel);
    runner.m_runInstruction = Ref<BTE::BehaviorTreeRunInstruction>(&host.AddComponent<BTE::BehaviorTreeYieldInstruction>());
    return panel;
}

void RowTooltip(GameObject& row, LeaderboardLeagueItemView& view, const std::shared_ptr<RewardsIcons>& icons) {
    // Centred 290 left of the row's right edge and 540 wide, the box runs from 560 to 20 left of
    // that edge.
    const Tooltip tooltip = MakeTooltip("RewardTooltip", row.GetTransform(), {1, 0.5f}, {-290, 0}, {540, 90});
    auto& button = row.AddComponent<Engine::Button>();
    button.SetTransition(Engine::Selectable::Transition::None);
    auto& tree = ButtonTree<ShowLeagueLeaderboardItemRewardLabelBehaviorTree>(row, button);
    Wire(tree, tooltip, icons);
    // The place is read from the view when the tree is built, so the row may be filled after this
    // call.
    tree.m_leaderboardLeagueItemView = Ref<LeaderboardLeagueItemView>(&view);
}

} // namespace Client::Runtime::LeagueTrophiesLook
