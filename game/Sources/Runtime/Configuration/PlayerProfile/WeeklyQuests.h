#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Core/Event.h"
#include "engine/Json/Json.h"
#include "engine/Time/DateTime.h"
#include "game/Sources/Runtime/Configuration/OrderedMap.h"

namespace Client::Runtime {

// One chest of the week.
struct WeeklyRewardData final {
    static constexpr std::string_view JsonName = "WeeklyRewardData";

    bool Claimed = false;
    int Target = 0;                      // stars needed
    OrderedMap<std::string, int> Rewards; // reward id -> amount
    int ChestLevel = 0;                  // position in the week, from 0

    template <typename Self, typename V>
    static void VisitJson(Self& s, V& v) {
        v.Field("Claimed", s.Claimed);
        v.Field("Target", s.Target);
        v.Field("Rewards", s.Rewards);
        v.Field("ChestLevel", s.ChestLevel);
    }
};

// One quest of the week, built from its first four keys. The setters of Claimed,
// QuestProgress and PreviousQuestProgress store the value and raise Changed.
class WeeklyQuestData final {
public:
    static constexpr std::string_view JsonName = "WeeklyQuestData";

    WeeklyQuestData(std::string configId, int target, int starReward, std::string description)
        : ConfigId(std::move(configId)), Target(target), StarReward(starReward), Description(std::move(description)) {}

    // Built from the first four keys; the others are read after ("Claimed" through its setter).
    static std::shared_ptr<WeeklyQuestData> ReadJson(const nlohmann::ordered_json& json);

    const std::string ConfigId; // id of the quest in the configuration
    const int Target;
    const int StarReward;
    const std::string Description;

    bool Claimed() const noexcept { return m_claimed; }
    int QuestProgress() const noexcept { return m_questProgress; }
    int PreviousQuestProgress() const noexcept { return m_previousQuestProgress; }
    void SetClaimed(bool value);
    void SetQuestProgress(int value);
    void SetPreviousQuestProgress(int value);

    Engine::Event<> Changed;

    template <typename Self, typename V>
    static void VisitJson(Self& s, V& v) {
        v.WriteOnly("ConfigId", s.ConfigId);
        v.WriteOnly("Target", s.Target);
        v.WriteOnly("StarReward", s.StarReward);
        v.WriteOnly("Description", s.Description);
        v.Field("m_claimed", s.m_claimed);
        v.Field("m_previousQuestProgress", s.m_previousQuestProgress);
        v.Field("m_questProgress", s.m_questProgress);
        v.Property("Claimed", s.m_claimed, [&](bool x) { s.SetClaimed(x); });
    }

private:
    bool m_claimed = false;
    int m_previousQuestProgress = 0;
    int m_questProgress = 0;
};

// The current week of quests (profile key "WeeklyQuests"). The property keys after the fields
// ("QuestsList", ...) are written with the fields' values; when read, "PreviousWeeklyRewardProgress"
// and "Version" go through their setters and the others are ignored.
class WeeklyQuests final {
public:
    static constexpr std::string_view JsonName = "WeeklyQuests";

    WeeklyQuests() : m_weeklyRewards(3) {}

    bool Unlocked = false;
    std::optional<std::string> StartLevelQuestId; // the quest of the level-start goal popup

    int PreviousWeeklyRewardProgress() const noexcept { return m_previousWeeklyRewardProgress; }
    // Stores the value and raises QuestsUpdated.
    void SetPreviousWeeklyRewardProgress(int value);
    int Version() const noexcept { return m_version; }
    void SetVersion(int value) noexcept { m_version = value; }
    Engine::DateTime EndDate() const noexcept { return m_endDate; } // UTC
    const OrderedMap<std::string, std::shared_ptr<WeeklyQuestData>>& Quests() const noexcept { return m_quests; }
    std::vector<std::shared_ptr<WeeklyQuestData>> QuestsList() const;
    const std::vector<std::shared_ptr<WeeklyRewardData>>& WeeklyRewards() const noexcept { return m_weeklyRewards; }
    const std::vector<std::shared_ptr<WeeklyRewardData>>& UnclaimedWeeklyRewards() const noexcept { return m_unclaimedWeeklyRewards; }
    int CurrentWeekIndex() const noexcept { return m_weekIndex; }
    // The stars of the week's complete quests (progress at the target), collected or not.
    int EarnedStars() const noexcept;

    // Installs a week: the old quests are disconnected, the new ones (in their order)
    // connected to OnQuestUpdated; StartLevelQuestId none, chest progress 0; then
    // QuestsUpdated once.
    void Set(OrderedMap<std::string, std::shared_ptr<WeeklyQuestData>> quests,
             std::vector<std::shared_ptr<WeeklyRewardData>> weeklyRewards, Engine::DateTime endDate, int newWeekIndex,
             std::vector<std::shared_ptr<WeeklyRewardData>> unclaimedRewards, int version);
    // A known quest's progress; raises its Changed, QuestsUpdated, QuestsProgressUpdated.
    // An unknown id does nothing.
    void SetProgress(const std::string& questId, int progress);
    // A known quest claimed (its Changed, QuestsUpdated); an unknown id is logged.
    void SetQuestClaimed(const std::string& questId);
    void SetWeeklyRewardClaimed(const std::shared_ptr<WeeklyRewardData>& weeklyRewardData);
    void OnQuestUpdated() { QuestsUpdated.Invoke(); }

    Engine::Event<> QuestsUpdated;         // the week, a quest or a chest changed
    Engine::Event<> QuestsProgressUpdated; // a quest's progress was set

    template <typename Self, typename V>
    static void VisitJson(Self& s, V& v) {
        v.Field("m_previousWeeklyRewardProgress", s.m_previousWeeklyRewardProgress);
        v.Field("m_version", s.m_version);
        v.Field("m_endDate", s.m_endDate);
        v.Field("m_quests", s.m_quests);
        v.Field("m_weeklyRewards", s.m_weeklyRewards);
        v.Field("m_unclaimedWeeklyRewards", s.m_unclaimedWeeklyRewards);
        v.Field("m_weekIndex", s.m_weekIndex);
        v.Field("Unlocked", s.Unlocked);
        v.Field("StartLevelQuestId", s.StartLevelQuestId);
        v.WriteOnly("QuestsList", s.QuestsList());
        v.WriteOnly("WeeklyRewards", s.m_weeklyRewards);
        v.WriteOnly("CurrentWeekIndex", s.m_weekIndex);
        v.WriteOnly("UnclaimedWeeklyRewards", s.m_unclaimedWeeklyRewards);
        v.Property("PreviousWeeklyRewardProgress", s.m_previousWeeklyRewardProgress,
                   [&](int x) { s.SetPreviousWeeklyRewardProgress(x); });
        v.WriteOnly("EndDate", s.m_endDate);
        v.Property("Version", s.m_version, [&](int x) { s.SetVersion(x); });
    }

private:
    int m_previousWeeklyRewardProgress = 0;
    int m_version = 0;
    Engine::DateTime m_endDate;
    OrderedMap<std::string, std::shared_ptr<WeeklyQuestData>> m_quests;
    std::vector<std::shared_ptr<WeeklyRewardData>> m_weeklyRewards; // three empty slots at first
    std::vector<std::shared_ptr<WeeklyRewardData>> m_unclaimedWeeklyRewards;
    int m_weekIndex = 0;
    std::vector<Engine::Connection> m_questConnections; // the quests installed by Set
};

} // namespace Client::Runtime
