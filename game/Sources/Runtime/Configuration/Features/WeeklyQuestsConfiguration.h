/*
 * Holds the weekly quest settings as plain records that are filled from and written to JSON
 * through their VisitJson members. Quests live once in a map by id; the fixed quests of a week
 * refer to them by that id and may override the objective and the reward. Resolve joins the two,
 * producing an independent quest and leaving the stored one unchanged. Reward tiers and the number
 * of quests per rank sit beside them as separate tables.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/Sources/Runtime/Configuration/Features/FeatureRecord.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/RaceData.h"

namespace Client::Runtime {

// The vocabulary of a quest's "Type".
namespace WeeklyQuestTypes {
// These strings are compared with text that comes from configuration data, so changing one stops
// existing quests of that type from matching.
inline constexpr std::string_view CollectChips = "collect_chips";
inline constexpr std::string_view CompleteLevels = "complete_levels";
inline constexpr std::string_view CompleteLevelsInRow = "complete_levels_in_row";
inline constexpr std::string_view Merge3Blocks = "merge_3_blocks";
inline constexpr std::string_view PlayMinutes = "play_n_minutes";
inline constexpr std::string_view UnlockTiles = "unlock_tiles";
inline constexpr std::string_view UseUnlockTile = "use_unlock_tile";
inline constexpr std::string_view UseHammer = "use_hammer";
inline constexpr std::string_view UseHand = "use_hand";
inline constexpr std::string_view UseRevive = "use_revive";
inline constexpr std::string_view UseShuffle = "use_shuffle";
} // namespace WeeklyQuestTypes

// A default-constructed value is valid but empty: it has no quests, no rewards and version 0.
struct WeeklyQuestsConfiguration {
    static constexpr std::string_view JsonName = "WeeklyQuestsConfiguration";
    static constexpr std::string_view TypeName = "WeeklyQuestsConfiguration";
    static constexpr std::string_view ConfigName = "weekly_quest_config";
    static constexpr std::string_view ResourceName = "WeeklyQuestsConfiguration";

    struct WeeklyQuest {
        static constexpr std::string_view JsonName = "WeeklyQuest";

        // Has to be spelled out because the overriding constructor below suppresses the implicit
        // one.
        WeeklyQuest() = default;
        // `other` with Objective and Reward replaced by the overrides that have a value.
        WeeklyQuest(const WeeklyQuest& other, std::optional<int> overrideObjective, std::optional<int> overrideReward)
            : Description(other.Description), Objective(overrideObjective.value_or(other.Objective)),
              Reward(overrideReward.value_or(other.Reward)), Rank(other.Rank), Group(other.Group), Type(other.Type) {}

        // May contain "{n}", which WeeklyQuestDescription::Text replaces with a target: "Clear {n}
        // levels" with 10 reads "Clear 10 levels". A field added to this group must also be copied
        // in the constructor above, or resolved quests would carry its default, and be listed in
        // VisitJson to take part in JSON.
        std::string Description;
        int Objective = 0; // amount to reach
        int Reward = 0;    // stars paid
        std::string Rank;  // a key of QuestsNumberByRank
        std::string Group; // at most one random quest of a group per week
        std::string Type;  // WeeklyQuestTypes

        // Self is deduced, so the one list of fields can serve a const record as well as a mutable
        // one. The strings are the JSON keys and are independent of the member names.
        template <typename Self, typename V>
        static void VisitJson(Self& s, V& v) {
            v.Field("Description", s.Description);
            v.Field("Objective", s.Objective);
            v.Field("Reward", s.Reward);
            v.Field("Rank", s.Rank);
            v.Field("Group", s.Group);
            v.Field("Type", s.Type);
        }
    };

    struct PredefinedQuest {
        static constexpr std::string_view JsonName = "PredefinedQuest";

        std::string QuestId; // a key of WeeklyQuests
        // No value means "keep the quest's own number". An explicit 0 is a value and does replace
        // it, which a plain int could not express.
        std::optional<int> OverrideObjective;
        std::optional<int> OverrideReward;

        template <typename Self, typename V>
        static void VisitJson(Self& s, V& v) {
            v.Field("QuestId", s.QuestId);
            v.Field("OverrideObjective", s.OverrideObjective);
            v.Field("OverrideReward", s.OverrideReward);
        }
    };

    struct WeeklyReward {
        static constexpr std::string_view JsonName = "WeeklyReward";

        // Tiers are kept in a vector, so neither their order nor the uniqueness of their targets
        // is enforced here.
        int Target = 0; // percent of the week's stars
        RewardsMap Rewards;

        template <typename Self, typename V>
        static void VisitJson(Self& s, V& v) {
            v.Field("Target", s.Target);
            v.Field("Rewards", s.Rewards);
        }
    };

    OrderedMap<std::string, WeeklyQuest> WeeklyQuests;
    // Keys are 1-based: the quests for week index 0 are stored under 1.
    OrderedMap<int, std::vector<PredefinedQuest>> StartQuests; // week number (index + 1) -> quests
    std::vector<WeeklyReward> WeeklyRewards;
    OrderedMap<std::string, int> QuestsNumberByRank;
    OrderedMap<int, WeeklyQuest> PredefinedQuestsByWeek; // not read by the game
    int Version = 0;

    // The configured quest of a predefined entry with its overrides; none for an unknown id.
    std::optional<WeeklyQuest> Resolve(const PredefinedQuest& predefined) const {
        // Find gives a pointer into the map, or null for an id that is not there, so a mistyped
        // QuestId surfaces as an empty result instead of a blank quest.
        const WeeklyQuest* quest = WeeklyQuests.Find(predefined.QuestId);
        if (!quest) return std::nullopt;
        // For a quest with Objective 20 and Reward 5, an entry that overrides only the objective
        // with 30 resolves to 30 and 5. The result is a copy, so it does not depend on the map
        // afterwards.
        return WeeklyQuest(*quest, predefined.OverrideObjective, predefined.OverrideReward);
    }

    // The empty optional has to be checked before use, since it is how a caller learns there is no
    // configuration.
    static std::optional<WeeklyQuestsConfiguration> Parse(std::string_view text) {
        return FeatureRecord::Parse<WeeklyQuestsConfiguration>(text);
    }

    template <typename Self, typename V>
    static void VisitJson(Self& s, V& v) {
        // Nested maps and vectors are handed over whole; their elements are described by the
        // VisitJson of their own type.
        v.Field("WeeklyQuests", s.WeeklyQuests);
        v.Field("StartQuests", s.StartQuests);
        v.Field("WeeklyRewards", s.WeeklyRewards);
        v.Field("QuestsNumberByRank", s.QuestsNumberByRank);
        v.Field("PredefinedQuestsByWeek", s.PredefinedQuestsByWeek);
        v.Field("Version", s.Version);
    }
};

} // namespace Client::Runtime
