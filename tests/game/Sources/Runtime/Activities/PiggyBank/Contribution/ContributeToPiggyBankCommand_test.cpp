#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>

#include "engine/Di/DiContainer.h"
#include "game/Sources/Runtime/Activities/PiggyBank/Contribution/ContributeToPiggyBankCommand.h"
#include "game/Sources/Runtime/Activities/PiggyBank/PiggyBankInstaller.h"
#include "game/Sources/Runtime/Activities/PiggyBank/States/PiggyBankStates.h"
#include "game/Sources/Runtime/Configuration/GameConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "tests/packages/liveops/LiveOps/LiveOpsClientTest.h"

namespace Client::Runtime {
namespace {

using Json = Engine::Json;

// The application context's piggy-bank bindings over the real client, started against the fake
// service; the player on level 5, unlock level 3.
struct ContributionTest : SolVendar::LiveOpsSdk::Testing::LiveOpsClientTest {
    std::shared_ptr<PlayerProfile> profile = std::make_shared<PlayerProfile>("player");
    std::shared_ptr<GameConfigurationProvider> configuration = std::make_shared<GameConfigurationProvider>();
    Engine::DiContainer app;
    int changes = 0;

    ContributionTest() {
        profile->SetCurrentLevel(5);
        if (const std::shared_ptr<GameConfiguration> editable = configuration->Editable()) editable->PiggyBankUnlockLevel = 3;
        app.Bind<SolVendar::LiveOpsSdk::LiveOps>().FromInstance(std::static_pointer_cast<SolVendar::LiveOpsSdk::LiveOps>(client));
        app.BindInstance(profile);
        app.BindInstance(configuration);
        PiggyBankInstaller installer;
        installer.InstallBindings(app);
        Run(client->Init("install-1", nullptr, nullptr));
    }

    std::size_t FakeTriggers(const std::string& key) {
        std::size_t count = 0;
        for (const auto& trigger : fake.Triggers("install-1")) count += trigger["key"] == key;
        return count;
    }
    bool FakeHasTrigger(const std::string& key, const Json& arguments) {
        for (const auto& trigger : fake.Triggers("install-1"))
            if (trigger["key"] == key && trigger["arguments"] == arguments) return true;
        return false;
    }
    bool Until(const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < end) Frames(1);
        return done();
    }
};

// The installer's bindings: one changed state, one active state and one command, which is also
// the level payout's IPiggyBankContribution.
TEST_F(ContributionTest, TheInstallerBindsOneOfEachAndTheCommandAsThePayoutsContribution) {
    ASSERT_NE(configuration->Editable(), nullptr);
    const auto command = app.Resolve<ContributeToPiggyBankCommand>();
    EXPECT_EQ(std::static_pointer_cast<IPiggyBankContribution>(command), app.Resolve<IPiggyBankContribution>());
    EXPECT_EQ(app.Resolve<PiggyBankChangedState>(), app.Resolve<PiggyBankChangedState>());
    EXPECT_EQ(app.Resolve<PiggyBankActiveState>(), app.Resolve<PiggyBankActiveState>());
    EXPECT_EQ(command->m_piggyBankChangedState, app.Resolve<PiggyBankChangedState>());
}

// From the unlock level on a win's contribution reaches the service as the named trigger with
// its amount, replaces the contribution not yet shown and marks the bank changed (one event per
// contribution); below it nothing is sent or written.
TEST_F(ContributionTest, AContributionFromTheUnlockLevelReachesTheServiceAndMarksTheBankChanged) {
    const auto piggy = app.Resolve<IPiggyBankContribution>();
    const auto changed = app.Resolve<PiggyBankChangedState>();
    auto counted = changed->Changed.Connect([this] { ++changes; });

    profile->SetCurrentLevel(2);
    piggy->ContributeToPiggyBank("contribute_piggy_level_win", 40);
    EXPECT_EQ(profile->PiggyBankData()->ContributedAmount, 0);
    EXPECT_FALSE(changed->Value());
    EXPECT_EQ(changes, 0);

    profile->SetCurrentLevel(3);
    piggy->ContributeToPiggyBank("contribute_piggy_level_win", 40);
    EXPECT_TRUE(Until([&] { return FakeHasTrigger("contribute_piggy_level_win", Json{{"amount", 40}}); }));
    EXPECT_EQ(profile->PiggyBankData()->ContributedAmount, 40);
    EXPECT_TRUE(changed->Value());
    EXPECT_EQ(changes, 1);

    // A doubled win's amount (the payout multiplies), before the lobby showed the first.
    piggy->ContributeToPiggyBank("contribute_piggy_level_win", 80);
    EXPECT_TRUE(Until([&] { return FakeHasTrigger("contribute_piggy_level_win", Json{{"amount", 80}}); }));
    EXPECT_EQ(profile->PiggyBankData()->ContributedAmount, 80) << "the second contribution replaces the first";
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(FakeTriggers("contribute_piggy_level_win"), 2u) << "the level below the unlock sent one";
}

} // namespace
} // namespace Client::Runtime
