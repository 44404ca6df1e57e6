/*
 * These tests run the tree that draws the streak's progress strip and read the result back from
 * the game objects. The fixture wires a six-item strip, a text, a reward image and a set of chest
 * sprites to the tree, then installs a joined streak. Draw runs the tree once for a given win
 * count, and Items and Chest turn the strip's state into a short string and an index to compare.
 * The win count comes in through Draw, while claims are read from the streak record, so a claim
 * made in one step still counts in later draws of the same test.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "game/Sources/Runtime/Activities/Streak/Strip/ShowProgressLabelBehaviorTree.h"
#include "tests/game/Sources/Runtime/Activities/Streak/StreakFixture.h"

namespace Client::Runtime::Testing {
namespace {

// A strip of six items (all on, lit and marked at first, as a strip left from an earlier run)
// under a joined streak of milestones 5, 10 and 20.
struct ShowProgressLabelTest : StreakFixture {
    Engine::Scene scene = runtime.Scenes().CreateScene("StreakPopup");
    std::shared_ptr<StreakChestIcons> chests = std::make_shared<StreakChestIcons>();
    Engine::Ref<StreakProgressLabelView> strip;
    Engine::Ref<ShowProgressLabelBehaviorTree> tree;

    ShowProgressLabelTest() {
        runtime.Scenes().SetActiveScene(scene);
        // Each closed sprite is a separate object with its own side count and name (4 sides for
        // index 0, 5 for index 1), so Chest can tell by comparison which one the tree chose.
        for (std::size_t k = 0; k < chests->Icons.size(); ++k)
            chests->Icons[k].Closed = Engine::Sprite::CreateRegularPolygon(4 + static_cast<int>(k), 1.0f, 0.0f, "chest" + std::to_string(k));
        Engine::GameObject& object = Engine::GameObject::Create("Strip");
        strip = object.AddComponent<StreakProgressLabelView>();
        for (int k = 0; k < 6; ++k) {
            Engine::GameObject& itemObject = Engine::GameObject::Create("Item" + std::to_string(k), &object.GetTransform());
            auto& item = itemObject.AddComponent<StreakProgressLabelItem>();
            item.m_active = Engine::GameObject::Create("Active", &itemObject.GetTransform());
            item.m_inactive = Engine::GameObject::Create("Inactive", &itemObject.GetTransform());
            // The order of this list is the order of the characters in Items, so character 0
            // stands for Item0.
            strip->m_streakProgressLabelItems.push_back(item);
        }
        strip->m_text = Engine::GameObject::Create("Text", &object.GetTransform()).AddComponent<Engine::TextLabel>();
        strip->m_reward = Engine::GameObject::Create("Reward", &object.GetTransform()).AddComponent<Engine::Image>();
        tree = object.AddComponent<ShowProgressLabelBehaviorTree>();
        tree->m_disableCache = true;
        tree->m_playerProfile = profile;
        tree->m_streaksConfigurationProvider = provider;
        tree->m_streakProgressLabelView = strip;
        tree->m_streakChestIcons = chests;
        StreakConfiguration configuration = Rotating("strip");
        // Whatever milestones Rotating supplies are dropped, leaving just 5, 10 and 20; the
        // expected stretches rest on those.
        configuration.WinStreak = {};
        for (int target : {5, 10, 20}) configuration.WinStreak.Set(target, RewardsMap{{"coins", target}});
        Running(configuration, 0);
    }

    // Each call asks the tree for a node and takes it through start, one pass and end. The drawing
    // has to finish in that single pass, because a node still running would be ended here all the
    // same.
    BehaviorTree::NodeStatus Draw(int wins) {
        const BehaviorTree::NodePtr node = tree->Execute(wins);
        node->OnStart();
        const BehaviorTree::NodeStatus status = node->Execute();
        node->OnEnd();
        return status;
    }
    // Per item: '-' off, 'o' on and unlit, '*' on and lit.
    std::string Items() const {
        // The item's own switch is tested before its lit child, so an item that is off reads '-'
        // even if its Active child is still on.
        std::string shown;
        for (const auto& item : strip->m_streakProgressLabelItems)
            shown += !item->GetGameObject().ActiveSelf() ? '-' : item->m_active->ActiveSelf() ? '*' : 'o';
        return shown;
    }
    // Gives the index of the closed chest shown as the reward, or -1 when the image holds none of
    // them.
    int Chest() const {
        for (std::size_t k = 0; k < chests->Icons.size(); ++k)
            if (strip->m_reward->GetSprite() == chests->Icons[k].Closed) return static_cast<int>(k);
        return -1;
    }
};

TEST_F(ShowProgressLabelTest, EachRunDrawsTheStretchOfItsWinCount) {
    struct Case {
        const char* what;
        int wins;
        bool claimTen;
        std::string items;
        int steps;
        int chest;
    };
    // The order matters, since a claim stays in the record: 10 must be drawn unclaimed before it
    // is drawn claimed. Steps are the distance between the stretch's two milestones and lit items
    // are the wins past its start, so 7 wins in 5..10 give 5 steps with 2 lit. In 10..20 there are
    // 10 steps for six items, so 20 wins light all six.
    const std::vector<Case> cases{
        {"none won", 0, false, "ooooo-", 5, 0},
        {"two into the second stretch", 7, false, "**ooo-", 5, 1},
        {"10 unclaimed: 5..10 full", 10, false, "*****-", 5, 1},
        {"10 claimed: 10..20, longer than the strip", 10, true, "oooooo", 10, 2},
        {"the last target", 20, false, "******", 10, 2},
        {"beyond the last target", 26, true, "******", 10, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.claimTen) Record().SetStreakRewardClaimed(10);
        EXPECT_EQ(Draw(c.wins), BehaviorTree::NodeStatus::Success);
        EXPECT_EQ(Items(), c.items);
        EXPECT_EQ(strip->m_text->GetText(), "Complete " + std::to_string(c.steps) + " levels in a row to win");
        EXPECT_EQ(Chest(), c.chest);
    }
}

TEST_F(ShowProgressLabelTest, OnlyTheStretchsLastItemLosesItsMarkAndNoneRegainsIt) {
    // Switched off by hand before drawing, to show that the tree does not turn a mark back on.
    strip->m_streakProgressLabelItems[0]->m_inactive->SetActive(false);
    Draw(0);
    std::string marks;
    for (const auto& item : strip->m_streakProgressLabelItems) marks += item->m_inactive->ActiveSelf() ? 'm' : '.';
    // With no wins the stretch is 0..5, so its last item is index 4 and loses its mark. Item 5 is
    // off, yet its mark still reads 'm' because ActiveSelf ignores the parent.
    EXPECT_EQ(marks, ".mmm.m");
}

TEST_F(ShowProgressLabelTest, WithoutMilestonesEveryItemGoesOffAndTheRestStays) {
    // This first draw leaves a 5-step text and a chest behind, which the second draw must not
    // touch.
    Draw(7);
    const auto chest = strip->m_reward->GetSprite();
    // A provider that never received the player's event and keeps no snapshot of it.
    tree->m_streaksConfigurationProvider = std::make_shared<StreaksConfigurationProvider>(profile, liveOpsReady, dataFolder.path / "none");
    // Cleared so that the count below covers the second draw alone.
    log->Clear();
    EXPECT_EQ(Draw(7), BehaviorTree::NodeStatus::Success);
    EXPECT_EQ(Items(), "------");
    EXPECT_EQ(strip->m_text->GetText(), "Complete 5 levels in a row to win");
    EXPECT_EQ(strip->m_reward->GetSprite(), chest);
    EXPECT_EQ(log->Count(Engine::LogLevel::Warning), 1u);
}

} // namespace
} // namespace Client::Runtime::Testing
