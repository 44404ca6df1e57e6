/*
 * Runs the commands of the level target views on real game objects and checks the stored counter,
 * the label text and how often the effects play. A shared fixture builds one gems view with a
 * trigger, a label and two counting effects, and a table of cases resets it before each row. The
 * second test covers showing and hiding content and the coin view's amount text. The views read
 * the active flag from the trigger object, so tests switch counting on and off there.
 */
#include "game/Sources/Runtime/Activities/GameField/Targets/LevelTargetViews.h"

#include <gtest/gtest.h>

#include "packages/effects/Core/PlayableEffect.h"
#include "tests/game/Sources/Runtime/Activities/GameField/GameFieldBoardFixture.h"

namespace Client::Runtime::Testing {
namespace {

// Returns a completed task, so nothing is left pending and the play count can be read straight
// after a command.
struct CountingEffect final : Effects::PlayableEffect<> {
    int plays = 0;
    Engine::Task<> PlayAsync() override {
        ++plays;
        return Engine::Task<>::CompletedTask();
    }
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<CountingEffect>(*this); }
};

struct TargetViewsTest : GameFieldBoardTest {
    // Members are built in the order they are declared: hud must come first because the trigger,
    // the label and the done effect are parented to its transform, and the view needs hud, trigger
    // and label.
    Engine::GameObject& hud = Engine::GameObject::Create("Gems");
    Engine::GameObject& trigger = Engine::GameObject::Create("Trigger", &hud.GetTransform());
    Engine::TextLabel& label = Engine::GameObject::Create("Label", &hud.GetTransform()).AddComponent<Engine::TextLabel>();
    GemsTargetView& view = BaseLevelTargetView::AddTo<GemsTargetView>(hud, trigger, nullptr, label);
    CountingEffect& changed = hud.AddComponent<CountingEffect>();
    CountingEffect& done = Engine::GameObject::Create("Done", &hud.GetTransform()).AddComponent<CountingEffect>();

    // The effects are assigned to the update command after the view exists. The increment rows
    // count plays on these same effects, so increments run through that command too.
    TargetViewsTest() {
        view.UpdateCounter()->m_valueChangedEffect = changed;
        view.UpdateCounter()->m_doneEffect = done;
    }
    int Current() const { return hud.GetComponent<CurrentLevelTargetCounterState>()->Value(); }
};

// Each row starts from Max and Current, runs one command and checks what the view shows.
TEST_F(TargetViewsTest, CountersShowTheRemainingAmount) {
    enum class Run { Update, Increment, Set };
    struct Case {
        const char* name;
        int max, current;
        Run run;
        int value;
        bool active;
        int expectedCurrent;
        const char* expectedLabel;
        int changedPlays, donePlays;
    };
    // The label is Max minus the value: 5 - 3 gives "2", and 5 - 7 gives "-2". Changed plays only
    // when an update brings a new value, done plays on every update at or past the goal, and Set
    // plays neither. Setting -3 stores 0, but the label shows 5 - (-3) = 8, so it is computed from
    // the value passed in.
    const Case cases[] = {
        {"update to a new value", 5, 1, Run::Update, 3, true, 3, "2", 1, 0},
        {"update with the shown value", 5, 3, Run::Update, 3, true, 3, "2", 0, 0},
        {"update at the goal again", 5, 5, Run::Update, 5, true, 5, "0", 0, 1},
        {"update past the goal", 5, 4, Run::Update, 7, true, 7, "-2", 1, 1},
        {"increment to the goal", 5, 4, Run::Increment, 0, true, 5, "0", 1, 1},
        {"set below zero", 5, 2, Run::Set, -3, true, 0, "8", 0, 0},
        {"inactive trigger", 5, 1, Run::Update, 3, false, 1, "", 0, 0},
        {"inactive increment", 5, 4, Run::Increment, 0, false, 4, "", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        view.Max()->SetValue(c.max);
        hud.GetComponent<CurrentLevelTargetCounterState>()->SetValue(c.current);
        // The label and the counts are cleared after Max and Current are set, so the checks see
        // only what the command itself did. An empty label in the inactive rows therefore means
        // that nothing was written.
        label.SetText("");
        changed.plays = done.plays = 0;
        trigger.SetActive(c.active);
        switch (c.run) {
        case Run::Update: view.UpdateCounter()->Execute(c.value); break;
        case Run::Increment: view.Increment()->Execute(); break;
        case Run::Set: view.Set()->Execute(c.value); break;
        }
        EXPECT_EQ(Current(), c.expectedCurrent);
        EXPECT_EQ(label.GetText(), c.expectedLabel);
        EXPECT_EQ(changed.plays, c.changedPlays);
        EXPECT_EQ(done.plays, c.donePlays);
    }
    // The active flag is the trigger's own, read at every access.
    const auto active = hud.GetComponent<IsLevelTargetCounterActive>();
    trigger.SetActive(true);
    // The trigger is a child of hud, so this makes it inactive in the hierarchy while its own flag
    // stays true.
    hud.SetActive(false);
    EXPECT_TRUE(active->Value());
    trigger.SetActive(false);
    EXPECT_FALSE(active->Value());
}

// Show and Hide switch the content; the coin view shows the amount over its goal, beyond it too.
TEST_F(TargetViewsTest, ContentAndCoinAmount) {
    Engine::GameObject& object = Engine::GameObject::Create("Eggs");
    Engine::GameObject& content = Engine::GameObject::Create("Content", &object.GetTransform());
    // This view gets content but no label, the reverse of the fixture's gems view; only Show and
    // Hide are run on it.
    auto& eggs = BaseLevelTargetView::AddTo<EggsTargetView>(object, trigger, content, nullptr);
    eggs.Hide()->Execute();
    EXPECT_FALSE(content.ActiveSelf());
    eggs.Show()->Execute();
    EXPECT_TRUE(content.ActiveSelf());

    Engine::GameObject& coinsObject = Engine::GameObject::Create("Coins");
    auto& coins = coinsObject.AddComponent<CoinsTargetView>();
    coins.m_amountText = Engine::GameObject::Create("Amount", &coinsObject.GetTransform()).AddComponent<Engine::TextLabel>();
    coins.m_levelConfiguration = Level({"pos:0.0"}, {{"TargetCoins", 10}});
    const auto amount = coins.AmountAsProperty();
    // Writing through the property updates the text at once. The 12 is kept as it is, not cut down
    // to the target of 10, and reads back unchanged.
    amount->SetValue(12);
    EXPECT_EQ(coins.m_amountText->GetText(), "12/10");
    EXPECT_EQ(amount->Value(), 12);
}

} // namespace
} // namespace Client::Runtime::Testing
