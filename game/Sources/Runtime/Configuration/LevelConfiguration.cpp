/*
 * Builds level records and converts them to and from JSON. Reading collects every part into
 * locals, warns about most wrong types and carries on, and constructs the level in one step at the
 * end. A bad cell or a text that is no object raises FormatError instead, which
 * TryReadLevelConfiguration turns into a logged empty result. Writing keeps the difference between
 * an absent optional setting and one that holds a value, so both survive a round trip.
 */
#include "game/Sources/Runtime/Configuration/LevelConfiguration.h"

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "engine/Json/Json.h"
#include "game/Sources/Runtime/Configuration/Board/ChipText.h"
#include "game/Sources/Runtime/Configuration/ConfigurationJson.h"
#include "game/Sources/Runtime/Configuration/OptionalTextJson.h"

namespace Client::Runtime {

using Json = nlohmann::ordered_json;

LevelConfiguration::LevelConfiguration(std::optional<std::string> id, int bankId, std::optional<std::string> contentHash,
                                       std::vector<Chip> colors, std::optional<FieldConfiguration> field,
                                       std::optional<PredefinedHands> predefinedHandBRC, Values values)
    : OverrideLevelConfiguration(std::move(values)), m_id(std::move(id)), m_bankId(bankId),
      m_contentHash(std::move(contentHash)), m_colors(std::move(colors)), m_field(std::move(field)),
      m_predefinedHandBRC(std::move(predefinedHandBRC)) {}

// Delegates to the copy constructor and then replaces the one member, so a member added to the
// class later is carried over without a change here.
LevelConfiguration::LevelConfiguration(const LevelConfiguration& other, std::vector<Chip> colors)
    : LevelConfiguration(other) {
    m_colors = std::move(colors);
}

// Adds keys to the object it is given and does not clear it, so the caller can write its own keys
// first. Targets are written even when 0 and the two text settings even when they hold none, while
// the last eight settings appear only when held: IsHard set to false is written, an unset IsHard
// is not.
void WriteOverrideSettings(Json& json, const OverrideLevelConfiguration& override) {
    const auto& v = override.Settings();
    json["TargetScore"] = v.TargetScore;
    json["TargetWoodPlanks"] = v.TargetWoodPlanks;
    json["TargetCoins"] = v.TargetCoins;
    json["TargetGems"] = v.TargetGems;
    json["TargetHeartGems"] = v.TargetHeartGems;
    json["TargetStarGems"] = v.TargetStarGems;
    json["TargetEggs"] = v.TargetEggs;
    json["TargetEggsBrown"] = v.TargetEggsBrown;
    json["TargetSleepingTile"] = v.TargetSleepingTile;
    json["InvisibleHand"] = OptionalText(v.InvisibleHand);
    json["BankStackInjection"] = OptionalText(v.BankStackInjection);
    if (v.GameBoardRotation) json["GameBoardRotation"] = *v.GameBoardRotation;
    if (v.CurrencyReward) json["CurrencyReward"] = *v.CurrencyReward;
    if (v.MaxBlockSize) json["MaxBlockSize"] = *v.MaxBlockSize;
    if (v.PlayOnCost) json["PlayOnCost"] = *v.PlayOnCost;
    if (v.CurrencyRewardMultiplier) json["CurrencyRewardMultiplier"] = *v.CurrencyRewardMultiplier;
    if (v.IsHard) json["IsHard"] = *v.IsHard;
    if (v.TrophyCount) json["TrophyCount"] = *v.TrophyCount;
    if (v.ScaleBRC) json["ScaleBRC"] = *v.ScaleBRC;
}

void to_json(Json& json, const LevelConfiguration& level) {
    json = Json::object();
    json["Id"] = OptionalText(level.Id());
    json["BankId"] = level.BankId();
    json["ContentHash"] = OptionalText(level.ContentHash());
    Json colors = Json::array();
    for (const Chip c : level.Colors()) colors.push_back(ChipText::ToUtf8(c));
    json["Colors"] = std::move(colors);
    // The inner pair starts with a string, so nlohmann builds an object with one key here, not an
    // array.
    if (level.Field()) json["Field"] = Json{{"CellsString", level.Field()->CellsString()}};
    else json["Field"] = nullptr;
    if (level.PredefinedHandBRC()) {
        Json hands = Json::object();
        // JSON object keys must be strings, so the count 3 is written as "3". ordered_json keeps
        // the keys in the order of the list.
        for (const auto& [brc, stacks] : *level.PredefinedHandBRC()) hands[std::to_string(brc)] = stacks;
        json["PredefinedHandBRC"] = std::move(hands);
    } else {
        json["PredefinedHandBRC"] = nullptr;
    }
    WriteOverrideSettings(json, level);
}

void from_json(const Json& json, LevelConfiguration& level) {
    using namespace ConfigurationJson;
    if (!json.is_object())
        throw Engine::FormatError("A level record must be a JSON object, got " + Engine::JsonExcerpt(json));

    std::optional<std::string> id;
    ReadString(json, "Id", id, "LevelConfiguration");
    // Read ahead of the other keys so that each later warning or error can name the level.
    const std::string record = "LevelConfiguration " + id.value_or("<no id>");

    int bankId = 0;
    ReadInt(json, "BankId", bankId, record);
    std::optional<std::string> contentHash;
    ReadString(json, "ContentHash", contentHash, record);

    std::vector<Chip> colors;
    if (const Json* list = Find(json, "Colors"); list && !list->is_null()) {
        if (!list->is_array()) {
            WarnType(record, "Colors", *list, "an array of one-character strings");
        } else {
            for (const auto& item : *list) {
                // The test counts UTF-16 units: "A" has one and is kept, "AB" has two and is
                // skipped, and so is a character outside the basic plane, which needs a surrogate
                // pair. An entry that is no string becomes empty text and fails the same test.
                const std::u16string letter = item.is_string() ? ChipText::ToUtf16(item.get<std::string>()) : std::u16string();
                if (letter.size() == 1) colors.push_back(letter[0]);
                else WarnType(record, "Colors", item, "a one-character string; the entry is skipped");
            }
        }
    }

    // Three outcomes are kept apart: a missing, null or non-object "Field" gives no field, an
    // object without a usable cell list gives a default-constructed field, and a list gives a
    // field built from its strings.
    std::optional<FieldConfiguration> field;
    if (const Json* f = Find(json, "Field"); f && !f->is_null()) {
        const Json* strings = f->is_object() ? Find(*f, "CellsString") : nullptr;
        if (!f->is_object()) {
            WarnType(record, "Field", *f, "an object {\"CellsString\": [...]}");
        } else if (!strings || strings->is_null()) {
            field.emplace();
        } else if (!strings->is_array()) {
            WarnType(record, "CellsString", *strings, "an array of cell strings");
            field.emplace();
        } else {
            std::vector<std::string> cells;
            cells.reserve(strings->size());
            for (const auto& item : *strings) {
                // Unlike a bad colour, a bad cell is not skipped, since dropping it would give a
                // board with a cell less than the text lists.
                if (!item.is_string())
                    throw Engine::FormatError(record + ": the cell " + Engine::JsonExcerpt(item) +
                                              " is not a cell string.");
                cells.push_back(item.get<std::string>());
            }
            try {
                field.emplace(std::move(cells));
            } catch (const Engine::FormatError& error) {
                // The field's own error doesn't know the level, so it is raised again with the
                // record's name in front.
                throw Engine::FormatError(record + ": " + error.what());
            }
        }
    }

    std::optional<LevelConfiguration::PredefinedHands> hands;
    if (const Json* h = Find(json, "PredefinedHandBRC"); h && !h->is_null()) {
        if (!h->is_object()) {
            WarnType(record, "PredefinedHandBRC", *h, "an object of bank refresh counts");
        } else {
            // Created before the loop, so an empty object gives an empty list of hands and not
            // none. The reader below also needs the list to exist, as it is handed a reference to
            // it.
            hands.emplace();
            NumberKeyedEntries read(*hands, record);
            for (auto it = h->begin(); it != h->end(); ++it) {
                const std::string& key = it.key();
                const std::optional<int> brc = NumberKey(key);
                // A key that gives no number costs only its own hand; the loop goes on with the
                // next one.
                if (!brc) {
                    Engine::Log::Warning("{}: the predefined hand key \"{}\" is not a whole number; the hand is skipped",
                                         record, key);
                    continue;
                }
                std::vector<std::string> stacks;
                if (it->is_array()) {
                    for (const auto& s : *it) {
                        if (s.is_string()) {
                            stacks.push_back(s.get<std::string>());
                        } else {
                            WarnType(record, "PredefinedHandBRC", s, "a string of chips; the stack is read as empty");
                            // The position in the array is the slot, so a bad entry must leave an
                            // empty stack behind: ["AB", 5, "C"] is read as "AB", "", "C", and "C"
                            // stays in the third slot.
                            stacks.emplace_back();
                        }
                    }
                } else if (!it->is_null()) {
                    // A null value gets here without a warning. In both cases the count is still
                    // put in the list, with no stacks.
                    WarnType(record, "PredefinedHandBRC", *it, "an array of strings");
                }
                read.Put(*brc, std::move(stacks), key);
            }
        }
    }

    // The fields of v start with their own defaults. The ReadOptional calls fill optionals, so a
    // setting that is missing from the text stays distinct from one given as 0 or false.
    OverrideLevelConfiguration::Values v;
    ReadInt(json, "TargetScore", v.TargetScore, record);
    ReadInt(json, "TargetWoodPlanks", v.TargetWoodPlanks, record);
    ReadInt(json, "TargetCoins", v.TargetCoins, record);
    ReadInt(json, "TargetGems", v.TargetGems, record);
    ReadInt(json, "TargetHeartGems", v.TargetHeartGems, record);
    ReadInt(json, "TargetStarGems", v.TargetStarGems, record);
    ReadInt(json, "TargetEggs", v.TargetEggs, record);
    ReadInt(json, "TargetEggsBrown", v.TargetEggsBrown, record);
    ReadInt(json, "TargetSleepingTile", v.TargetSleepingTile, record);
    ReadString(json, "InvisibleHand", v.InvisibleHand, record);
    ReadString(json, "BankStackInjection", v.BankStackInjection, record);
    ReadOptionalFloat(json, "GameBoardRotation", v.GameBoardRotation, record);
    ReadOptionalInt(json, "CurrencyReward", v.CurrencyReward, record);
    ReadOptionalInt(json, "MaxBlockSize", v.MaxBlockSize, record);
    ReadOptionalInt(json, "PlayOnCost", v.PlayOnCost, record);
    ReadOptionalInt(json, "CurrencyRewardMultiplier", v.CurrencyRewardMultiplier, record);
    ReadOptionalBool(json, "IsHard", v.IsHard, record);
    ReadOptionalInt(json, "TrophyCount", v.TrophyCount, record);
    ReadOptionalFloat(json, "ScaleBRC", v.ScaleBRC, record);

    // Done while the values can still be changed, before they move into the level. For example 0
    // and -2 are unset, while 1 is kept.
    if (v.MaxBlockSize && *v.MaxBlockSize < 1) {
        Engine::Log::Warning("{}: MaxBlockSize {} is below 1; the generic block size is used", record, *v.MaxBlockSize);
        v.MaxBlockSize.reset();
    }

    // The only assignment to the caller's level; anything thrown earlier leaves it as it was.
    level = LevelConfiguration(std::move(id), bankId, std::move(contentHash), std::move(colors), std::move(field),
                               std::move(hands), std::move(v));
}

// Reads into a local level, so a failure part way through never hands out a half-read one. The
// catch takes std::exception, which covers errors of the JSON library as well as FormatError.
std::optional<LevelConfiguration> TryReadLevelConfiguration(const Json& json) {
    try {
        LevelConfiguration level;
        from_json(json, level);
        return level;
    } catch (const std::exception& error) {
        Engine::Log::Error("The level can't be read: {}", error.what());
        return std::nullopt;
    }
}

} // namespace Client::Runtime
