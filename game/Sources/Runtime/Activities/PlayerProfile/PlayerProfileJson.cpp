/*
 * Turns a profile into JSON text and back. Parse answers unusable text with a null profile and a
 * reason; otherwise it fills the record and replaces missing sub-records, so a returned profile
 * has its race, quest, streak, reward, challenge, wheel and piggy-bank records set.
 */
#include "game/Sources/Runtime/Activities/PlayerProfile/PlayerProfileJson.h"

#include "engine/Json/Json.h"
#include "game/Sources/Runtime/Configuration/ConfigurationJson.h"
#include "game/Sources/Runtime/Configuration/RecordJson.h"

namespace Client::Runtime::PlayerProfileJson {

namespace {

template <typename T>
void NewWhenNull(std::shared_ptr<T>& record) {
    if (!record) record = std::make_shared<T>();
}

} // namespace

std::string ToText(const PlayerProfile& profile) { return RecordJson::RecordText(profile); }

ParseResult Parse(std::string_view text) {
    constexpr std::string_view bom = "\xEF\xBB\xBF";
    // A byte order mark is dropped first, as it would otherwise count as content and hide an empty
    // text from the next test.
    if (text.starts_with(bom)) text.remove_prefix(bom.size());
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return {nullptr, "the text is empty"};
    std::string error;
    const std::optional<Engine::Json> parsed = RecordJson::ParseText(text, error);
    if (!parsed) return {nullptr, "the text is not JSON: " + error};
    const Engine::Json& json = *parsed;
    if (json.is_null()) return {nullptr, "the text is JSON null"};
    if (!json.is_object()) return {nullptr, std::string("the text is a JSON ") + json.type_name() + ", not an object"};

    // The name is read ahead of the rest because the constructor takes it; without the key it
    // stays empty.
    std::string name;
    if (const auto* found = ConfigurationJson::Find(json, "PlayerName"))
        RecordJson::FromJson(*found, name, PlayerProfile::JsonName, "PlayerName");
    auto profile = std::make_shared<PlayerProfile>(std::move(name));
    RecordJson::ReadRecord(json, *profile, PlayerProfile::JsonName);

    NewWhenNull(profile->RaceData);
    auto weeklyQuests = profile->WeeklyQuests();
    auto streak = profile->Streak();
    auto dailyRewards = profile->DailyRewards();
    auto dailyChallenge = profile->DailyChallengeData();
    auto wheel = profile->WinnersWheelData();
    auto piggyBank = profile->PiggyBankData();
    NewWhenNull(weeklyQuests);
    NewWhenNull(streak);
    NewWhenNull(dailyRewards);
    NewWhenNull(dailyChallenge);
    NewWhenNull(wheel);
    NewWhenNull(piggyBank);
    // The getters' results are held in local copies, so a record created above reaches the profile
    // only through these setters.
    profile->SetWeeklyQuests(std::move(weeklyQuests));
    profile->SetStreak(std::move(streak));
    profile->SetDailyRewards(std::move(dailyRewards));
    profile->SetDailyChallengeData(std::move(dailyChallenge));
    profile->SetWinnersWheelData(std::move(wheel));
    profile->SetPiggyBankData(std::move(piggyBank));
    return {std::move(profile), {}};
}

} // namespace Client::Runtime::PlayerProfileJson
