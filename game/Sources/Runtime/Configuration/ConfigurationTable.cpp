/*
 * Builds the list of remote configurations that the start-up download works from. Row turns a
 * configuration type into a row by taking its names and wrapping its Parse as the reader; some
 * rows add a checker, a special provider kind or the local-levels drop. The two numbers of a row
 * are independent: the rows stand in launch order, while records are registered by the second
 * number. The table is built once, on the first call, and is read-only afterwards.
 */
#include "game/Sources/Runtime/Configuration/ConfigurationTable.h"

#include "game/Sources/Runtime/Configuration/AdBreakConfiguration.h"
#include "game/Sources/Runtime/Configuration/AnalyticsConfiguration.h"
#include "game/Sources/Runtime/Configuration/BankStackInjectionsConfiguration.h"
#include "game/Sources/Runtime/Configuration/CellUnlockScoreTableConfiguration.h"
#include "game/Sources/Runtime/Configuration/DailyChallengeConfiguration.h"
#include "game/Sources/Runtime/Configuration/DailyChallengeGeneralConfiguration.h"
#include "game/Sources/Runtime/Configuration/Features/BotsConfiguration.h"
#include "game/Sources/Runtime/Configuration/Features/DailyRewardsConfiguration.h"
#include "game/Sources/Runtime/Configuration/Features/LeaguesConfiguration.h"
#include "game/Sources/Runtime/Configuration/Features/WeeklyQuestsConfiguration.h"
#include "game/Sources/Runtime/Configuration/Features/WinnersWheelConfiguration.h"
#include "game/Sources/Runtime/Configuration/GameConfiguration.h"
#include "game/Sources/Runtime/Configuration/GameplayMechanicsConfiguration.h"
#include "game/Sources/Runtime/Configuration/HapticConfig.h"
#include "game/Sources/Runtime/Configuration/InvisibleHandsConfiguration.h"
#include "game/Sources/Runtime/Configuration/NotificationsConfiguration.h"
#include "game/Sources/Runtime/Configuration/RateUsConfiguration.h"
#include "game/Sources/Runtime/Configuration/StackGenerationConfiguration.h"

namespace Client::Runtime {

namespace {

// T must offer ConfigName, TypeName, ResourceName and Parse. The row keeps only views of the three
// names, so they must outlive the table. By default the checker is empty, so the row brings no
// check beyond Parse.
template <typename T>
ConfigurationRow Row(int launch, int registration, ConfigurationProviderKind kind = ConfigurationProviderKind::Plain,
                     bool droppedForLocalLevels = false, ConfigurationRow::Checker check = {}) {
    // The values go by position, in the order of the struct's fields; launch and registration are
    // both int, so swapping them would still compile.
    return ConfigurationRow{T::ConfigName, T::TypeName, T::ResourceName, kind, droppedForLocalLevels,
                            launch, registration, ConfigurationRows::ReaderOf<T>(), std::move(check)};
}

} // namespace

const std::vector<ConfigurationRow>& GameServerConfigurationTable() {
    using Kind = ConfigurationProviderKind;
    static const std::vector<ConfigurationRow> table = [] {
        std::vector<ConfigurationRow> rows;
        // The hand generation checks the tunings against the patterns itself, when it reads them.
        rows.push_back(Row<InvisibleHandsConfiguration>(0, 0, Kind::Plain, true));
        rows.push_back(Row<LeaguesConfiguration>(1, 2, Kind::Special));
        rows.push_back(Row<WeeklyQuestsConfiguration>(2, 3));
        rows.push_back(Row<DailyRewardsConfiguration>(3, 4, Kind::Special));
        // The booster bar needs an entry for each booster.
        rows.push_back(Row<GameConfiguration>(4, 5, Kind::Plain, false, ConfigurationRows::ValidatorOf<GameConfiguration>()));
        rows.push_back(Row<CellUnlockScoreTableConfiguration>(5, 6));
        // Every text list must hold a text: a reminder that is due draws one.
        rows.push_back(Row<NotificationsConfiguration>(6, 7, Kind::Plain, false,
                                                       ConfigurationRows::ValidatorOf<NotificationsConfiguration>()));
        // Eighth to launch but second to be registered, right after the invisible hands: launch 7,
        // registration 1. That is why the rows from leagues to notifications carry a registration
        // number one above their launch number.
        rows.push_back(Row<StackGenerationConfiguration>(7, 1, Kind::Plain, true,
                                                         ConfigurationRows::ValidatorOf<StackGenerationConfiguration>()));
        // This row and the next trade places: analytics launches first (8 before 9) but is
        // registered second (9 after 8).
        rows.push_back(Row<AnalyticsConfiguration>(8, 9));
        // Registered, never read: the provider takes the remote-configuration value, then the resource.
        rows.push_back(Row<AdBreakConfiguration>(9, 8, Kind::Special));
        rows.push_back(Row<BotNamesConfiguration>(10, 10));
        rows.push_back(Row<BotNamesGenerationConfiguration>(11, 11));
        rows.push_back(Row<BotsBehaviorConfiguration>(12, 12));
        rows.push_back(Row<RateUsConfiguration>(13, 13));
        // Written out by hand because Row reads T::ResourceName, while this type names its
        // fallback DefaultResourceName. An empty month needs no checker: Parse already returns
        // none for it, so the reader gives null.
        ConfigurationRow dailyChallenge{DailyChallengeConfiguration::ConfigName, DailyChallengeConfiguration::TypeName,
                                        DailyChallengeConfiguration::DefaultResourceName, Kind::Special, false, 14, 14,
                                        ConfigurationRows::ReaderOf<DailyChallengeConfiguration>(), {}};
        dailyChallenge.DailyChallenge = true;
        rows.push_back(std::move(dailyChallenge));
        rows.push_back(Row<DailyChallengeGeneralConfiguration>(15, 15));
        rows.push_back(Row<WinnersWheelConfiguration>(16, 16));
        // ValidatorOf casts an untyped pointer back to its type, so it must name the same type as
        // Row; a mismatch would compile and read the record as the wrong type.
        rows.push_back(Row<BankStackInjectionsConfiguration>(17, 17, Kind::Plain, false,
                                                             ConfigurationRows::ValidatorOf<BankStackInjectionsConfiguration>()));
        rows.push_back(Row<Haptic::HapticConfig>(18, 18));
        rows.push_back(Row<GameplayMechanicsConfiguration>(19, 19, Kind::Plain, false,
                                                           ConfigurationRows::ValidatorOf<GameplayMechanicsConfiguration>()));
        return rows;
    }();
    return table;
}

} // namespace Client::Runtime
