/*
 * Keeps the quests and rewards of a week and announces changes on two levels. A quest raises its
 * own Changed, which Set connects to OnQuestUpdated, and the week's methods raise QuestsUpdated
 * for listeners of the whole record. Set replaces the week as a unit; later calls find a quest by
 * id within it.
 */
#include "game/Sources/Runtime/Configuration/PlayerProfile/WeeklyQuests.h"

#include <algorithm>
#include <limits>

#include "engine/Core/Log.h"
#include "game/Sources/Runtime/Configuration/RecordJson.h"

namespace Client::Runtime {

// Works in two passes: the four values the constructor takes are read first, then ReadRecord fills
// the finished object. A missing key leaves 0 or an empty string for the constructor.
std::shared_ptr<WeeklyQuestData> WeeklyQuestData::ReadJson(const nlohmann::ordered_json& json) {
    std::string configId;
    int target = 0;
    int starReward = 0;
    std::string description;
    const auto read = [&](const char* key, auto& value) {
        if (const auto* found = ConfigurationJson::Find(json, key)) RecordJson::FromJson(*found, value, JsonName, key);
    };
    read("ConfigId", configId);
    read("Target", target);
    read("StarReward", starReward);
    read("Description", description);
    auto quest = std::make_shared<WeeklyQuestData>(std::move(configId), target, starReward, std::move(description));
    RecordJson::ReadRecord(json, *quest, JsonName);
    return quest;
}

void WeeklyQuestData::SetClaimed(bool value) {
    m_claimed = value;
    Changed.Invoke();
}

void WeeklyQuestData::SetQuestProgress(int value) {
    m_questProgress = value;
    Changed.Invoke();
}

void WeeklyQuestData::SetPreviousQuestProgress(int value) {
    m_previousQuestProgress = value;
    Changed.Invoke();
}

// Counts the full star reward of each quest that reached its target, claimed or not. Progress 5 of
// 5 worth 2 stars and 3 of 5 worth 1 star give 2.
int WeeklyQuests::EarnedStars() const noexcept {
    long long stars = 0;
    for (const auto& [id, quest] : m_quests)
        if (quest && quest->QuestProgress() >= quest->Target) stars += quest->StarReward;
    // The sum is kept in long long so that it cannot wrap before the clamp: two rewards of
    // 2000000000 return the int maximum, and a negative sum returns 0.
    return static_cast<int>(std::clamp<long long>(stars, 0, std::numeric_limits<int>::max()));
}

// Null entries are kept, so callers must check each pointer.
std::vector<std::shared_ptr<WeeklyQuestData>> WeeklyQuests::QuestsList() const {
    std::vector<std::shared_ptr<WeeklyQuestData>> list;
    list.reserve(m_quests.size());
    for (const auto& [id, quest] : m_quests) list.push_back(quest);
    return list;
}

void WeeklyQuests::Set(OrderedMap<std::string, std::shared_ptr<WeeklyQuestData>> quests,
                       std::vector<std::shared_ptr<WeeklyRewardData>> weeklyRewards, Engine::DateTime endDate,
                       int newWeekIndex, std::vector<std::shared_ptr<WeeklyRewardData>> unclaimedRewards, int version) {
    // The connections to the old quests go first, before the quests they belong to are released.
    m_questConnections.clear();
    m_quests.clear();
    for (auto& [id, quest] : quests) m_quests.Append(id, std::move(quest));
    m_weeklyRewards = std::move(weeklyRewards);
    m_endDate = endDate;
    m_weekIndex = newWeekIndex;
    m_unclaimedWeeklyRewards = std::move(unclaimedRewards);
    StartLevelQuestId.reset();
    m_previousWeeklyRewardProgress = 0;
    m_version = version;
    // Connected once the new week is fully stored. The handlers capture this, so the record must
    // stay at its address while they are connected.
    for (const auto& [id, quest] : m_quests)
        if (quest) m_questConnections.push_back(quest->Changed.Connect([this] { OnQuestUpdated(); }));
    QuestsUpdated.Invoke();
}

void WeeklyQuests::SetProgress(const std::string& questId, int progress) {
    const std::shared_ptr<WeeklyQuestData>* quest = m_quests.Find(questId);
    // An unknown id is ignored without a log entry, unlike in SetQuestClaimed.
    if (!quest || !*quest) return;
    (*quest)->SetQuestProgress(progress);
    // The quest's own Changed has already fired inside SetQuestProgress, so listeners of the week
    // are told after those of the quest.
    QuestsUpdated.Invoke();
    QuestsProgressUpdated.Invoke();
}

void WeeklyQuests::SetQuestClaimed(const std::string& questId) {
    const std::shared_ptr<WeeklyQuestData>* quest = m_quests.Find(questId);
    if (!quest || !*quest) {
        Engine::Log::Error("Trying to claim non existing quest {}", questId);
        return;
    }
    (*quest)->SetClaimed(true);
    QuestsUpdated.Invoke();
}

void WeeklyQuests::SetWeeklyRewardClaimed(const std::shared_ptr<WeeklyRewardData>& weeklyRewardData) {
    if (!weeklyRewardData) {
        Engine::Log::Error("Trying to claim a missing weekly reward");
        return;
    }
    // Marks the shared record itself without looking it up in a list, so a current and an earlier
    // unclaimed reward are handled alike.
    weeklyRewardData->Claimed = true;
    QuestsUpdated.Invoke();
}

void WeeklyQuests::SetPreviousWeeklyRewardProgress(int value) {
    m_previousWeeklyRewardProgress = value;
    QuestsUpdated.Invoke();
}

} // namespace Client::Runtime
