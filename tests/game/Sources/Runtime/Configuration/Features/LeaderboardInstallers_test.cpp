/*
 * Runs the leaderboard installer in a real container, with a factory that makes a counting
 * provider. Executing the resolved command asks that provider for its table once, and each later
 * resolve of LeaderboardSave asks it again. The two counters tell a repeated question from a
 * repeated construction.
 */
#include <gtest/gtest.h>

#include "engine/Di/DiContainer.h"
#include "game/Sources/Runtime/Configuration/Features/LeaderboardInstallers.h"
#include "tests/game/Sources/Runtime/Configuration/Features/FeatureTest.h"

namespace Client::Runtime {
namespace {

using Testing::Logged;

// Stands in for the competitions' provider: counts its questions.
struct StandInProvider final : ILeaderboardSaveProvider {
    int asked = 0;
    std::shared_ptr<LeaderboardSave> table = std::make_shared<LeaderboardSave>();
    std::shared_ptr<LeaderboardSave> GetLeaderboard() override {
        ++asked;
        return table;
    }
};

using LeaderboardInstallersTest = Testing::ProfileTest;

TEST_F(LeaderboardInstallersTest, TheSaveIsAskedOnceAtStartAndEveryInjectionGetsTheSameTable) {
    Engine::DiContainer container;
    auto avatars = std::make_shared<AvatarsCollection>();
    std::shared_ptr<StandInProvider> made;
    int providersMade = 0;
    container.Install<LeaderboardSaveInstaller>(avatars, [&](Engine::DiContainer& context, std::shared_ptr<PlayerProfile>,
                                                              std::shared_ptr<AvatarsCollection> given) {
        // Compared by address: the factory must be handed this very container, not a copy.
        EXPECT_EQ(&context, &container);
        EXPECT_EQ(given, avatars);
        ++providersMade;
        return made = std::make_shared<StandInProvider>();
    });
    auto profile = std::make_shared<PlayerProfile>("Player 1");
    // The factory must have run by the end of this line, since the checks below go through made.
    container.Resolve<CreateLeaderboardSaveCommand>()->Execute(profile);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->asked, 1);
    const auto first = container.Resolve<LeaderboardSave>();
    const auto second = container.Resolve<LeaderboardSave>();
    EXPECT_EQ(first, made->table);
    EXPECT_EQ(second, first);
    // One question from the command plus one for each of the two resolves.
    EXPECT_EQ(made->asked, 3); // asked at every injection
    EXPECT_EQ(providersMade, 1);
}

} // namespace
} // namespace Client::Runtime
