/*
 * Keeps the names that identify the remote configurations as compile-time string views, shared as
 * single inline definitions by all sources that include them. The values are matched against the
 * server's response and stored settings, so changing one also breaks the link to settings saved
 * under the old name.
 */
#pragma once

#include <string_view>

namespace Client::Runtime::GameServerConfigurationConst {

// The names under which the init-call response lists each remote configuration's URL;
// also the stems of the "<name>_url" and "<name>_path" stored settings.
inline constexpr std::string_view InvisibleHandConfigName = "invisible_hand_config";
inline constexpr std::string_view WeeklyQuestConfigName = "weekly_quest_config";
inline constexpr std::string_view DailyRewardsConfigName = "daily_rewards_config";
// As a stem this gives the settings "game_configuration_url" and "game_configuration_path".
// GameConfiguration::ConfigName repeats the same text, so keep the two equal.
inline constexpr std::string_view GameConfigName = "game_configuration";
inline constexpr std::string_view LeagueConfigName = "leagues_config";
inline constexpr std::string_view CellUnlockScoreTableConfigName = "cell_unlock_score_table_configuration";
inline constexpr std::string_view NotificationsConfigName = "notifications_configuration";
inline constexpr std::string_view StackGenerationConfigName = "stack_generation_configuration";
inline constexpr std::string_view AnalyticsConfigName = "analytics_configuration";
inline constexpr std::string_view BotNamesConfiguration = "bot_configuration";
inline constexpr std::string_view BotNamesGenerationConfiguration = "bot_generation_configuration";
// The value is spelled "behaviour", unlike the constant's own name; the value is what gets
// matched.
inline constexpr std::string_view BotBehaviorConfiguration = "bot_behaviour_configuration";
inline constexpr std::string_view AdBreakConfigurationName = "ad_break_configuration";
inline constexpr std::string_view DailyChallengeGeneralConfigurationName = "daily_challenge_configuration";
inline constexpr std::string_view WinnersWheelConfigurationName = "winners_wheel";
inline constexpr std::string_view RateUsConfiguration = "rate_us_configuration";
inline constexpr std::string_view BankStackInjectionConfiguration = "bank_stack_injection_configuration";
inline constexpr std::string_view HapticsConfiguration = "haptics_configuration";
// Equal to GameplayMechanicsConfiguration::ConfigName; change both together.
inline constexpr std::string_view GameplayMechanicsConfiguration = "gameplay_mechanics_configuration";
inline constexpr std::string_view DailyChallengeConfiguration = "dc_events";
// A prefix rather than a complete name: month 3 gives "dc_month3".
inline constexpr std::string_view DailyChallengeMonthKey = "dc_month"; // followed by the month number 1-12

} // namespace Client::Runtime::GameServerConfigurationConst
