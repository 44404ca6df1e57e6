/*
 * Turns a player profile into JSON text and back. Writing is left entirely to RecordJson, while
 * Parse works in stages: it checks that the text is a JSON object, builds the profile with its
 * name, fills the fields by key, and then repairs negative counts and null records. The repairs
 * have to follow ReadRecord, since that call brings in the values they correct. A failure is
 * returned as a null profile with a reason.
 */
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfileJson.h"

#include "engine/Json/Json.h"
#include "game/Sources/Runtime/Configuration/ConfigurationJson.h"
#include "game/Sources/Runtime/Configuration/RecordJson.h"
#include "game/Sources/Runtime/Configuration/RefuseNegativeCount.h"

namespace Client::Runtime::PlayerProfileJson {

namespace {

// Takes the pointer by reference so that the caller's variable is filled; a record that is already
// there stays untouched. T needs a default constructor, whose values become the record's starting
// state.
template <typename T>
void NewWhenNull(std::shared_ptr<T>& record) {
    if (!record) record = std::make_shared<T>();
}

// The counts no game makes negative read as 0 when the file holds a negative one, each
// logged; the profile is new and unobserved, so its setters' events reach nobody.
void RefuseNegativeCounts(PlayerProfile& p) {
    using ConfigurationJson::RefuseNegativeCount;
    constexpr std::string_view r = PlayerProfile::JsonName;
    // Serves the counts that sit behind a getter and a setter. The parameter is a copy that
    // RefuseNegativeCount corrects, and the setter runs only when it reports a correction: -3
    // lives lead to SetPlayerLives(0), while 5 lives lead to no call.
    const auto refuse = [&](int value, std::string_view key, auto&& set) {
        if (RefuseNegativeCount(value, r, key)) set(value);
    };
    refuse(p.PlayerLives(), "PlayerLives", [&](int v) { p.SetPlayerLives(v); });
    refuse(p.CurrentLevel(), "CurrentLevel", [&](int v) { p.SetCurrentLevel(v); });
    refuse(p.CurrentLevelLoseNumber(), "CurrentLevelLoseNumber", [&](int v) { p.SetCurrentLevelLoseNumber(v); });
    refuse(p.SoftCurrency(), "SoftCurrency", [&](int v) { p.SetSoftCurrency(v); });
    refuse(p.HammerPowerupsNumber(), "HammerPowerupsNumber", [&](int v) { p.SetHammerPowerupsNumber(v); });
    refuse(p.ShufflePowerupsNumber(), "ShufflePowerupsNumber", [&](int v) { p.SetShufflePowerupsNumber(v); });
    refuse(p.HandPowerupsNumber(), "HandPowerupsNumber", [&](int v) { p.SetHandPowerupsNumber(v); });
    refuse(p.OnBoardingTutorialPassCount(), "OnBoardingTutorialPassCount", [&](int v) { p.SetOnBoardingTutorialPassCount(v); });
    refuse(p.WinStreak(), "WinStreak", [&](int v) { p.SetWinStreak(v); });
    // These are public members, corrected in place through the reference, so the result is not
    // needed.
    RefuseNegativeCount(p.SessionsCount, r, "SessionsCount");
    RefuseNegativeCount(p.PurchaseCount, r, "PurchaseCount");
    RefuseNegativeCount(p.LevelAttemptNumber, r, "LevelAttemptNumber");
    RefuseNegativeCount(p.AttemptedLevel, r, "AttemptedLevel");
    RefuseNegativeCount(p.RateUsShowCount, r, "RateUsShowCount");
    RefuseNegativeCount(p.LeagueRunsCount, r, "LeagueRunsCount");
    // Only the count is corrected; the entry itself stays in the map.
    for (auto& entry : p.CurrentDCLevelsLoseNumber) RefuseNegativeCount(entry.second, r, "CurrentDCLevelsLoseNumber");
}

} // namespace

std::string ToText(const PlayerProfile& profile) { return RecordJson::RecordText(profile); }

ParseResult Parse(std::string_view text) {
    constexpr std::string_view bom = "\xEF\xBB\xBF";
    if (text.starts_with(bom)) text.remove_prefix(bom.size());
    // Tested after the byte-order mark is removed, so a file with nothing but the mark or blanks
    // is reported as empty and not as a syntax error.
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return {nullptr, "the text is empty"};
    std::string error;
    const std::optional<Engine::Json> parsed = RecordJson::ParseText(text, error);
    if (!parsed) return {nullptr, "the text is not JSON: " + error};
    const Engine::Json& json = *parsed;
    if (json.is_null()) return {nullptr, "the text is JSON null"};
    // For example, the text [1] gives "the text is a JSON array, not an object".
    if (!json.is_object()) return {nullptr, std::string("the text is a JSON ") + json.type_name() + ", not an object"};

    // Read ahead of the other keys because the constructor takes the name; without the key it
    // stays empty.
    std::string name;
    if (const auto* found = ConfigurationJson::Find(json, "PlayerName"))
        RecordJson::FromJson(*found, name, PlayerProfile::JsonName, "PlayerName");
    auto profile = std::make_shared<PlayerProfile>(std::move(name));
    RecordJson::ReadRecord(json, *profile, PlayerProfile::JsonName);
    RefuseNegativeCounts(*profile);

    NewWhenNull(profile->RaceData);
    // These records are reached through getters and setters, so each pointer is copied to a local,
    // filled when null and handed back below. The profile still holds its nulls until the setters
    // run.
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
    profile->SetWeeklyQuests(std::move(weeklyQuests));
    profile->SetStreak(std::move(streak));
    profile->SetDailyRewards(std::move(dailyRewards));
    profile->SetDailyChallengeData(std::move(dailyChallenge));
    profile->SetWinnersWheelData(std::move(wheel));
    profile->SetPiggyBankData(std::move(piggyBank));
    return {std::move(profile), {}};
}

} // namespace Client::Runtime::PlayerProfileJson
