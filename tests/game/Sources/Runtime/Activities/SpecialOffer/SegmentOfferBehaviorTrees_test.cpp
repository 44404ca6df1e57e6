/*
 * Drives the special offer trees frame by frame and checks which attribute and trigger calls reach
 * the recording client, in which order and over how much time. The fixture wires a tree to its two
 * command components; calling the tree's Execute builds a node, which the tests then tick until it
 * stops running. Profile values have to be set before that build, because that is when they are
 * read. The lobby tests chain three offers around one shared received flag, which decides whether
 * the next offer is tried and reads false again at the end.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/Sources/Runtime/Activities/SpecialOffer/LobbyOfferSequence.h"
#include "game/Sources/Runtime/Activities/SpecialOffer/SegmentOfferBehaviorTrees.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "tests/game/Sources/Runtime/Activities/SpecialOffer/OfferTest.h"

namespace Client::Runtime::Testing {
namespace {

struct OfferTrees : OfferTest {
    // Ticks the node once per frame until it ends.
    BehaviorTree::NodeStatus Run(const BehaviorTree::NodePtr& node) {
        // The first Execute comes before any driver step, so a node that ends at once costs no
        // frame. The cap of 2000 steps keeps a node that never ends from hanging the test: Run
        // then returns Running, which fails the callers that expect Success.
        node->OnStart();
        BehaviorTree::NodeStatus status = node->Execute();
        for (int frame = 0; status == BehaviorTree::NodeStatus::Running && frame < 2000; ++frame) {
            driver.Step();
            status = node->Execute();
        }
        node->OnEnd();
        return status;
    }

    // A tree of type T on its own object with its two command components.
    template <typename T>
    T& Tree(const std::string& key, const std::string& trigger, Engine::Ref<SetAttributeCommand> T::*attribute) {
        // The attribute command is wired through a pointer to member because the trees name that
        // field differently, for example m_setLevelAttributeCommand and
        // m_setCoinsAttributeCommand. The returned reference is to a component created on the
        // object, not to a local, so callers can go on using it and call Execute more than once.
        Engine::GameObject& object = Engine::GameObject::Create(trigger);
        Engine::DiContainer& app = runtime.ApplicationContext();
        auto& setAttribute = app.InstantiateComponent<SetAttributeCommand>(object);
        setAttribute.m_key = key;
        auto& offer = app.InstantiateComponent<LoadSegmentOfferCommand>(object);
        offer.m_trigger = trigger;
        T& tree = app.InstantiateComponent<T>(object);
        tree.*attribute = Engine::Ref<SetAttributeCommand>(&setAttribute);
        tree.m_loadSegmentOfferCommand = Engine::Ref<LoadSegmentOfferCommand>(&offer);
        return tree;
    }

    std::vector<std::string> CallsText() const {
        std::vector<std::string> calls;
        for (const auto& call : client->Calls) {
            std::string text = call.name;
            text.append(" ").append(call.key);
            // A call without a value ends after its key, so a trigger reads "Trigger t_level"
            // while an attribute reads "SetAttribute level 7".
            if (!call.value.is_null()) text.append(" ").append(call.value.dump());
            calls.push_back(std::move(text));
        }
        return calls;
    }
};

// Each tree sends its attribute with the profile value read when it is built, then waits for
// its offer the full time-out.
TEST_F(OfferTrees, EachTreeSendsItsAttributeThenItsTrigger) {
    // Four different numbers, so a tree that read another tree's profile value would show in its
    // expected call.
    profile->SetCurrentLevel(7);
    profile->SessionsCount = 12;
    profile->SetSoftCurrency(450);
    profile->SetCurrentLevelLoseNumber(3);
    struct Case {
        // A function rather than a finished node: the build then happens inside the loop, after
        // the recorded calls are cleared and before the level is changed.
        std::function<BehaviorTree::NodePtr()> build;
        std::vector<std::string> calls;
    };
    const Case table[] = {
        {[&] { return Tree<ShowLevelCompletedOfferBehaviorTree>("level", "t_level", &ShowLevelCompletedOfferBehaviorTree::m_setLevelAttributeCommand).Execute(); },
         {"SetAttribute level 7", "Trigger t_level"}},
        {[&] { return Tree<ShowAppStartOfferBehaviorTree>("sessions", "t_start", &ShowAppStartOfferBehaviorTree::m_setLevelAttributeCommand).Execute(); },
         {"SetAttribute sessions 12", "Trigger t_start"}},
        {[&] { return Tree<ShowCoinsBalanceChangedOfferBehaviorTree>("coins", "t_coins", &ShowCoinsBalanceChangedOfferBehaviorTree::m_setCoinsAttributeCommand).Execute(); },
         {"SetAttribute coins 450", "Trigger t_coins"}},
        {[&] {
             return Tree<ShowCurrentLevelLooseNumberChangedOfferBehaviorTree>(
                        "loses", "t_loses", &ShowCurrentLevelLooseNumberChangedOfferBehaviorTree::m_setLoseNumberAttributeCommand)
                 .Execute();
         },
         {"SetAttribute loses 3", "Trigger t_loses"}},
    };
    for (const Case& c : table) {
        client->Calls.clear();
        const BehaviorTree::NodePtr node = c.build();
        profile->SetCurrentLevel(99); // read at build: later changes are not sent
        const auto started = clock->Monotonic();
        EXPECT_EQ(Run(node), BehaviorTree::NodeStatus::Success);
        // No creative arrives here, so the node waits out OfferTimeout and still ends with
        // Success: a missing offer does not count as a failure.
        EXPECT_GE(clock->Monotonic() - started, std::chrono::milliseconds(LoadSegmentOfferCommand::OfferTimeout));
        EXPECT_EQ(CallsText(), c.calls);
        // Restores the level so that each row builds from the same profile.
        profile->SetCurrentLevel(7);
    }
}

// Two changes of the lose count: the tree is rebuilt, so each run sends the count of its moment.
TEST_F(OfferTrees, TheLoseCountTreeSendsTheCountOfEachRun) {
    auto& tree = Tree<ShowCurrentLevelLooseNumberChangedOfferBehaviorTree>(
        "loses", "t_loses", &ShowCurrentLevelLooseNumberChangedOfferBehaviorTree::m_setLoseNumberAttributeCommand);
    // The same tree object serves both runs, and only the nodes are new. The recorded calls are
    // not cleared in between, so the expected list holds both runs in order.
    profile->SetCurrentLevelLoseNumber(1);
    Run(tree.Execute());
    profile->SetCurrentLevelLoseNumber(2);
    Run(tree.Execute());
    EXPECT_EQ(CallsText(), (std::vector<std::string>{"SetAttribute loses 1", "Trigger t_loses", "SetAttribute loses 2", "Trigger t_loses"}));
}

// The lobby tries the offers in order and stops at the first that brought a creative.
TEST_F(OfferTrees, TheLobbySequenceStopsAtTheFirstOfferThatArrived) {
    struct Case {
        int arrivesAt; // 0 level completed, 1 app start, 2 coins, -1 none
        std::vector<std::string> tried;
    };
    const Case table[] = {
        {0, {"level"}},
        {1, {"level", "start"}},
        {2, {"level", "start", "coins"}},
        {-1, {"level", "start", "coins"}},
    };
    for (const Case& c : table) {
        std::vector<std::string> tried;
        const auto offer = [&](int index, const char* name) {
            // The index and name are copied because they are parameters of the outer lambda and
            // are gone by the time the node runs. The list and the row are captured by reference,
            // which holds because the node is run within the same loop pass.
            return std::make_shared<BehaviorTree::ActionNode>([&, index, name] {
                tried.push_back(name);
                if (index == c.arrivesAt) received->SetValue(true);
            });
        };
        const auto started = clock->Monotonic();
        EXPECT_EQ(Run(LobbyOfferSequence::AsNode(offer(0, "level"), offer(1, "start"), offer(2, "coins"), received)),
                  BehaviorTree::NodeStatus::Success);
        EXPECT_EQ(tried, c.tried) << c.arrivesAt;
        // The sequence leaves the flag false even when an offer set it, so the next row does not
        // start with an offer already marked as received.
        EXPECT_FALSE(received->Value()) << c.arrivesAt;
        // Every offer tried takes at least 1700 ms, including the one that arrived: row 1 tries
        // two offers and needs 3400 ms, row -1 tries three and needs 5100 ms.
        EXPECT_GE(clock->Monotonic() - started, std::chrono::milliseconds(1700 * static_cast<int>(c.tried.size())));
    }
}

// With the real trees: a level-completed offer that produces a popup ends the lobby's offers.
TEST_F(OfferTrees, ALevelCompletedPopupKeepsTheOtherOffersFromBeingTried) {
    auto& level = Tree<ShowLevelCompletedOfferBehaviorTree>("level", "t_level", &ShowLevelCompletedOfferBehaviorTree::m_setLevelAttributeCommand);
    auto& start = Tree<ShowAppStartOfferBehaviorTree>("sessions", "t_start", &ShowAppStartOfferBehaviorTree::m_setLevelAttributeCommand);
    auto& coins = Tree<ShowCoinsBalanceChangedOfferBehaviorTree>("coins", "t_coins", &ShowCoinsBalanceChangedOfferBehaviorTree::m_setCoinsAttributeCommand);
    const auto node = LobbyOfferSequence::AsNode(level.Execute(), start.Execute(), coins.Execute(), received);
    // Ticked by hand instead of through Run, because the creative has to arrive between the first
    // Execute, which sends the level trigger, and the following ones.
    node->OnStart();
    node->Execute();
    Arrive(NewCreative(5)); // the service answers the level-completed trigger
    for (int frame = 0; frame < 400 && node->Execute() == BehaviorTree::NodeStatus::Running; ++frame) driver.Step();
    EXPECT_EQ(Triggers("t_level"), 1);
    // All three nodes were built before the sequence started, so a zero here also shows that
    // building a node sends no trigger.
    EXPECT_EQ(Triggers("t_start"), 0);
    EXPECT_EQ(Triggers("t_coins"), 0);
    EXPECT_EQ(creatives->Shown.size(), 1u);
    EXPECT_FALSE(received->Value());
}

} // namespace
} // namespace Client::Runtime::Testing
