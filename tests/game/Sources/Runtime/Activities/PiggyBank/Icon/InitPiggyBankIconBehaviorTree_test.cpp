#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "tests/game/Sources/Runtime/Activities/PiggyBank/PiggyBankTest.h"

namespace Client::Runtime::Testing {
namespace {

// The icon's fill tree over a container filled as the service fills it, with its looks, label
// and collect effect in the scene.
struct InitPiggyBankIconTest : Engine::Testing::EngineTest {
    std::shared_ptr<PlayerProfile> profile = std::make_shared<PlayerProfile>("player");
    Engine::GameObject& root = Engine::GameObject::Create("PiggyIcon");
    ZorvikPiggyBankContainerComponent& container = Part("Amounts").AddComponent<ZorvikPiggyBankContainerComponent>();
    CountingEffect& collect = Part("Collect").AddComponent<CountingEffect>();
    Engine::TextLabel& amount = Part("Amount").AddComponent<Engine::TextLabel>();
    InitPiggyBankIconBehaviorTree& tree = root.AddComponent<InitPiggyBankIconBehaviorTree>();

    InitPiggyBankIconTest() {
        tree.m_playerProfile = profile;
        tree.m_piggyBankContainer = container;
        tree.m_collectEffect = Engine::Ref<Effects::Effect<>>(&collect);
        tree.m_amountText = Engine::Ref<Engine::TextGraphic>(&amount);
        tree.m_emptyPiggy = Part("EmptyPiggy");
        tree.m_notEmptyPiggy = Part("NotEmptyPiggy");
        tree.m_fullPiggy = Part("FullPiggy");
        tree.m_notEmptyImage = Part("NotEmptyImage");
        tree.m_claimImage = Part("ClaimImage");
    }
    Engine::GameObject& Part(const std::string& name) { return Engine::GameObject::Create(name, &root.GetTransform()); }

    BehaviorTree::NodeStatus Show(std::uint32_t accumulated, std::uint32_t maximum) {
        container.Populate(Amounts(accumulated, maximum), nullptr);
        BehaviorTree::NodePtr node = tree.Execute();
        node->OnStart();
        const BehaviorTree::NodeStatus status = node->Execute();
        node->OnEnd();
        return status;
    }
    // Which of empty piggy, not-empty piggy, full piggy, not-empty image, claim image show.
    std::string Look() {
        std::string look;
        for (const char* name : {"EmptyPiggy", "NotEmptyPiggy", "FullPiggy", "NotEmptyImage", "ClaimImage"})
            look += ChildNamed(root, name)->ActiveSelf() ? '1' : '0';
        return look;
    }
};

// The bank's amounts (a of m) with the last contribution c and the recorded fullness f decide
// the coins effect, the look, IsFull and the label; the contribution is cleared either way.
TEST_F(InitPiggyBankIconTest, TheBankDecidesTheEffectTheLookAndFullness) {
    struct Case {
        const char* name;
        std::uint32_t a, m;
        int c;
        bool f;
        int plays;
        const char* look;
        bool isFull;
    };
    const Case cases[] = {
        {"coins arrived in a part-filled bank", 40, 100, 10, false, 1, "01010", false},
        {"part-filled, nothing new", 40, 100, 0, false, 0, "01010", false},
        {"full, shown full before", 100, 100, 10, true, 0, "00111", true},
        {"full for the first time", 100, 100, 0, false, 1, "00111", true},
        {"over the maximum, coins arrived", 150, 100, 10, true, 1, "00111", true},
        {"empty", 0, 100, 0, false, 0, "11000", false},
        {"empty with no maximum", 0, 0, 0, false, 0, "11000", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        collect.plays = 0;
        profile->PiggyBankData()->ContributedAmount = c.c;
        profile->PiggyBankData()->IsFull = c.f;
        EXPECT_EQ(Show(c.a, c.m), BehaviorTree::NodeStatus::Success);
        EXPECT_EQ(collect.plays, c.plays);
        EXPECT_EQ(Look(), c.look);
        EXPECT_EQ(profile->PiggyBankData()->IsFull, c.isFull);
        EXPECT_EQ(profile->PiggyBankData()->ContributedAmount, 0);
        EXPECT_EQ(amount.GetText(), std::to_string(c.a));
    }
}

// Two wins before the lobby: the icon plays the coins effect once, for the second amount, and
// the next icon of the same bank stays quiet; a full bank too plays only the first time.
TEST_F(InitPiggyBankIconTest, EachContributionAndFirstFullnessPlayTheEffectOnce) {
    profile->PiggyBankData()->ContributedAmount = 40;
    profile->PiggyBankData()->ContributedAmount = 80; // the second win replaces the first
    Show(80, 100);
    Show(80, 100);
    EXPECT_EQ(collect.plays, 1);
    Show(100, 100);
    Show(100, 100);
    EXPECT_EQ(collect.plays, 2);
}

// Without a filled container the tree fails, logs and changes nothing.
TEST_F(InitPiggyBankIconTest, AnUnfilledContainerFailsAndChangesNothing) {
    profile->PiggyBankData()->ContributedAmount = 10;
    BehaviorTree::NodePtr node = tree.Execute();
    node->OnStart();
    EXPECT_EQ(node->Execute(), BehaviorTree::NodeStatus::Failure);
    EXPECT_EQ(profile->PiggyBankData()->ContributedAmount, 10);
    EXPECT_EQ(collect.plays, 0);
    EXPECT_TRUE(log->Contains("no filled bank container"));
}

} // namespace
} // namespace Client::Runtime::Testing
