/*
 * Reads weekly quests from JSON and tells listeners when their progress changes. Each setter
 * stores its value first and then fires its event, so a handler that reads the value back sees the
 * new one; it fires on an equal value too.
 */
#include "game/Sources/Runtime/Activities/PlayerProfile/WeeklyQuests.h"

#include "game/Sources/Runtime/Configuration/RecordJson.h"

namespace Client::Runtime {

std::shared_ptr<WeeklyQuestData> WeeklyQuestData::ReadJson(const nlohmann::ordered_json& json) {
    // The constructor needs these four values, so they are read before the quest exists. A missing
    // key keeps the default here; ReadRecord then goes over the same JSON for the finished object.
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

// The list is new but shares the quests, so a change made through it reaches the stored ones.
std::vector<std::shared_ptr<WeeklyQuestData>> WeeklyQuests::QuestsList() const {
    std::vector<std::shared_ptr<WeeklyQuestData>> list;
    list.reserve(m_quests.size());
    for (const auto& [id, quest] : m_quests) list.push_back(quest);
    return list;
}

void WeeklyQuests::SetPreviousWeeklyRewardProgress(int value) {
    m_previousWeeklyRewardProgress = value;
    QuestsUpdated.Invoke();
}

} // namespace Client::Runtime
