#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/Sources/Runtime/Configuration/Features/FeatureRecord.h"
#include "game/Sources/Runtime/Configuration/OrderedMap.h"

namespace Client::Runtime {

// The behaviour of one bot type.
struct BotBehaviorConfiguration {
    static constexpr std::string_view JsonName = "BotBehaviorConfiguration";

    std::string BotType;
    int BotDayLevels = 0;         // levels a bot plays per day
    float BotLevelWinrate = 0.0f; // chance, 0 to 1, to win one level roll
    float BotDispersion = 0.0f;   // relative spread of the two values above
    float RubberChase = 0.0f;     // chance of one more roll while behind the player
    float RubberRest = 0.0f;      // chance that a bot ahead skips a roll
    float BotDistAlpha = 0.0f;    // shapes of the Beta density over the competition's time
    float BotDistBeta = 0.0f;

    template <typename Self, typename V>
    static void VisitJson(Self& s, V& v) {
        v.Field("BotType", s.BotType);
        v.Field("BotDayLevels", s.BotDayLevels);
        v.Field("BotLevelWinrate", s.BotLevelWinrate);
        v.Field("BotDispersion", s.BotDispersion);
        v.Field("RubberChase", s.RubberChase);
        v.Field("RubberRest", s.RubberRest);
        v.Field("BotDistAlpha", s.BotDistAlpha);
        v.Field("BotDistBeta", s.BotDistBeta);
    }
};

// How many bots of one type a league or race gets.
struct BotsCreationConfiguration {
    static constexpr std::string_view JsonName = "BotsCreationConfiguration";

    int BotWeight = 0;
    int BotsMin = 0;
    int BotsMax = 0;

    template <typename Self, typename V>
    static void VisitJson(Self& s, V& v) {
        v.Field("BotWeight", s.BotWeight);
        v.Field("BotsMin", s.BotsMin);
        v.Field("BotsMax", s.BotsMax);
    }
};

using BotsMix = OrderedMap<std::string, BotsCreationConfiguration>; // bot type -> how many

struct BotsBehaviorConfiguration {
    static constexpr std::string_view JsonName = "BotsBehaviorConfiguration";
    static constexpr std::string_view TypeName = "BotsBehaviorConfiguration";
    static constexpr std::string_view ConfigName = "bot_behaviour_configuration";
    static constexpr std::string_view ResourceName = "BotsBehaviorConfiguration";

    static std::optional<BotsBehaviorConfiguration> Parse(std::string_view text) { return FeatureRecord::Parse<BotsBehaviorConfiguration>(text); }

    OrderedMap<std::string, BotBehaviorConfiguration> BotsBehavior;
    // Bot-set name -> the mix of a race stage; the first entry serves a stage naming none.
    OrderedMap<std::string, BotsMix> RaceBotTypes;

    template <typename Self, typename V>
    static void VisitJson(Self& s, V& v) {
        v.Field("BotsBehavior", s.BotsBehavior);
        v.Field("RaceBotTypes", s.RaceBotTypes);
    }
};

// One name entry; its keys are lower case.
struct BotEntityConfiguration {
    static constexpr std::string_view JsonName = "BotEntityConfiguration";

    std::string birthyear;
    std::string full_name; // given name and surname, separated by a space
    std::string nickname;

    template <typename Self, typename V>
    static void VisitJson(Self& s, V& v) {
        v.Field("birthyear", s.birthyear);
        v.Field("full_name", s.full_name);
        v.Field("nickname", s.nickname);
    }
};

// Bot key (a whole number as text) -> name entry.
struct BotNamesConfiguration {
    static constexpr std::string_view JsonName = "BotNamesConfiguration";
    static constexpr std::string_view TypeName = "BotNamesConfiguration";
    static constexpr std::string_view ConfigName = "bot_configuration";
    static constexpr std::string_view ResourceName = "BotNamesConfiguration";

    static std::optional<BotNamesConfiguration> Parse(std::string_view text) { return FeatureRecord::Parse<BotNamesConfiguration>(text); }

    OrderedMap<std::string, BotEntityConfiguration> Names;

    template <typename Self, typename V>
    static void VisitJson(Self& s, V& v) {
        v.Field("Names", s.Names);
    }
};

// Name template ("full_name", "name", "surname", "name_year", "techname", "nickname") -> weight.
struct BotNamesGenerationConfiguration {
    static constexpr std::string_view JsonName = "BotNamesGenerationConfiguration";
    static constexpr std::string_view TypeName = "BotNamesGenerationConfiguration";
    static constexpr std::string_view ConfigName = "bot_generation_configuration";
    static constexpr std::string_view ResourceName = "BotNamesGenerationConfiguration";

    static std::optional<BotNamesGenerationConfiguration> Parse(std::string_view text) { return FeatureRecord::Parse<BotNamesGenerationConfiguration>(text); }

    OrderedMap<std::string, float> Weights;

    template <typename Self, typename V>
    static void VisitJson(Self& s, V& v) {
        v.Field("Weights", s.Weights);
    }
};

// The global leaderboard's settings (built-in resource only).
struct GlobalLeaderboardConfiguration {
    static constexpr std::string_view JsonName = "GlobalLeaderboardConfiguration";
    static constexpr std::string_view ResourceName = "GlobalLeaderboardConfiguration";

    static std::optional<GlobalLeaderboardConfiguration> Parse(std::string_view text) { return FeatureRecord::Parse<GlobalLeaderboardConfiguration>(text); }

    int DisplayedBotCountAroundPlayer = 0;
    int MaxLevel = 0;
    int StartPlayerPosition = 0;
    int BotLevelSpread = 0;
    int MinBotsCountBelowPlayer = 0;
    std::vector<int> DailyUpdateBotsPercent; // [lower included, upper excluded)
    std::vector<int> DailyUpdateBotsLevel;   // [lower included, upper excluded)

    template <typename Self, typename V>
    static void VisitJson(Self& s, V& v) {
        v.Field("DisplayedBotCountAroundPlayer", s.DisplayedBotCountAroundPlayer);
        v.Field("MaxLevel", s.MaxLevel);
        v.Field("StartPlayerPosition", s.StartPlayerPosition);
        v.Field("BotLevelSpread", s.BotLevelSpread);
        v.Field("MinBotsCountBelowPlayer", s.MinBotsCountBelowPlayer);
        v.Field("DailyUpdateBotsPercent", s.DailyUpdateBotsPercent);
        v.Field("DailyUpdateBotsLevel", s.DailyUpdateBotsLevel);
    }
};

} // namespace Client::Runtime
