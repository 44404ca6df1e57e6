/*
 * Converts between the editor's views and the runtime's level record. Towards the record,
 * BuildEditorField makes the field from the board and ReadPredefinedHand parses the hand text;
 * ToLevelConfiguration then joins their results with the view's settings. ApplyToEditorLevelView
 * goes the other way and leaves the board alone. A setting has to be copied in both directions, or
 * it is lost when a level is loaded and built again.
 */
#include "editor/Level/EditorLevelConfiguration.h"

#include <exception>

#include <nlohmann/json.hpp>

#include "editor/Cell/EditorCellConfiguration.h"
#include "editor/Cell/EditorGameFieldView.h"
#include "engine/Core/Errors.h"
#include "game/Sources/Runtime/Configuration/Board/ChipText.h"
#include "game/Sources/Runtime/Configuration/CellConfigurationExtensions.h"
#include "game/Sources/Runtime/Configuration/ConfigurationJson.h"

namespace Client::LevelEditor {

using Runtime::LevelConfiguration;

namespace {

// The view keeps no preset name as the empty text; the record as none.
std::optional<std::string> NameOrNone(const std::string& name) {
    return name.empty() ? std::nullopt : std::optional<std::string>(name);
}

} // namespace

EditorFieldResult BuildEditorField(const EditorGameFieldView& board) {
    std::vector<Runtime::CellConfiguration> cells;
    cells.reserve(board.Cells().size());
    // Null references are skipped, so the result can hold fewer cells than the board lists.
    for (const Engine::Ref<EditorCellView>& cell : board.Cells())
        if (cell) cells.push_back(ToCellConfiguration(*cell));
    EditorFieldResult result;
    try {
        // The cells are turned into their string form and a field is built from that in one step,
        // so a failure on either side ends in the catch, with Field left empty and Reason set.
        result.Field.emplace(Runtime::CellConfigurationExtensions::ToStringConfiguration(cells));
    } catch (const std::exception& error) {
        // The writer refuses what a cell string can't hold; the reader what it can't read back.
        result.Reason = error.what();
    }
    return result;
}

std::vector<Runtime::Chip> ColorsOf(std::string_view text) {
    // Each UTF-16 unit becomes one chip. Going by UTF-8 bytes would split a letter such as "é",
    // which takes two bytes, into two chips.
    const std::u16string letters = Runtime::ChipText::ToUtf16(text);
    return {letters.begin(), letters.end()};
}

std::string ColorsText(const std::vector<Runtime::Chip>& colors) { return Runtime::ChipText::ToUtf8(colors); }

std::optional<LevelConfiguration::PredefinedHands> ReadPredefinedHand(std::string_view text) {
    // Parsing doesn't throw: malformed text is discarded and fails is_object(). Empty text also
    // gives none, so the result alone doesn't tell "no hand" from "bad hand".
    const nlohmann::ordered_json json = nlohmann::ordered_json::parse(text, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    LevelConfiguration::PredefinedHands hands;
    Runtime::ConfigurationJson::NumberKeyedEntries entries(hands, "PredefinedHand");
    for (auto it = json.begin(); it != json.end(); ++it) {
        const std::optional<int> key = Runtime::ConfigurationJson::NumberKey(it.key());
        if (!key || !it->is_array()) return std::nullopt;
        std::vector<std::string> stacks;
        for (const auto& stack : *it) {
            // One bad entry rejects the whole text: {"1":["ab"],"2":[5]} gives none because 5 is
            // not a string, even though the first entry was fine.
            if (!stack.is_string()) return std::nullopt;
            stacks.push_back(stack.get<std::string>());
        }
        entries.Put(*key, std::move(stacks), it.key());
    }
    return hands;
}

std::string WritePredefinedHand(const LevelConfiguration::PredefinedHands& hands) {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    // JSON object keys must be text, so the number is written as a string: key 5 with the stack
    // "ab" becomes {"5":["ab"]}, the shape ReadPredefinedHand takes.
    for (const auto& [brc, stacks] : hands) json[std::to_string(brc)] = stacks;
    return json.dump();
}

LevelConfiguration ToLevelConfiguration(const EditorLevelView& view, Runtime::FieldConfiguration field,
                                        std::optional<LevelConfiguration::PredefinedHands> hands) {
    Runtime::OverrideLevelConfiguration::Values values;
    values.GameBoardRotation = view.GameBoardRotation;
    values.CurrencyReward = view.WinReward;
    values.MaxBlockSize = view.MaxBlockSize;
    values.PlayOnCost = view.PlayOnCost;
    values.CurrencyRewardMultiplier = view.CurrencyRewardMultiplier;
    // Only true is recorded. False and unset both leave the value unset, so a level that isn't
    // hard carries no IsHard setting.
    if (view.IsHard == true) values.IsHard = true;
    values.TrophyCount = view.TrophyCount;
    values.ScaleBRC = view.ScaleBRC;
    values.TargetScore = view.WinScore;
    values.TargetWoodPlanks = view.TargetWoodPlanks;
    values.TargetCoins = view.TargetCoins;
    values.TargetGems = view.TargetGems;
    values.TargetHeartGems = view.TargetHeartGems;
    values.TargetStarGems = view.TargetStarGems;
    values.InvisibleHand = NameOrNone(view.DefaultHand);
    values.BankStackInjection = NameOrNone(view.BankStackInjection);
    values.TargetEggs = view.TargetEggs;
    values.TargetEggsBrown = view.TargetEggsBrown;
    values.TargetSleepingTile = view.TargetSleepingTile;
    // The second and third arguments are fixed and not taken from the view, so a level rebuilt
    // from the view gets these values whatever the loaded one had.
    return LevelConfiguration(view.Id, -1, std::nullopt, ColorsOf(view.Colors), std::move(field), std::move(hands),
                              std::move(values));
}

void ApplyToEditorLevelView(const LevelConfiguration& level, EditorLevelView& view) {
    const Runtime::OverrideLevelConfiguration::Values& v = level.Settings();
    view.Id = level.Id().value_or("");
    view.WinScore = v.TargetScore;
    view.TargetCoins = v.TargetCoins;
    view.TargetWoodPlanks = v.TargetWoodPlanks;
    view.TargetEggs = v.TargetEggs;
    view.TargetEggsBrown = v.TargetEggsBrown;
    view.TargetGems = v.TargetGems;
    view.TargetHeartGems = v.TargetHeartGems;
    view.TargetStarGems = v.TargetStarGems;
    view.TargetSleepingTile = v.TargetSleepingTile;
    // A missing preset name is kept as empty text, which NameOrNone turns back into none when the
    // record is built.
    view.DefaultHand = v.InvisibleHand.value_or("");
    view.BankStackInjection = v.BankStackInjection.value_or("");
    view.WinReward = v.CurrencyReward;
    view.MaxBlockSize = v.MaxBlockSize;
    view.TrophyCount = v.TrophyCount;
    view.PlayOnCost = v.PlayOnCost;
    view.CurrencyRewardMultiplier = v.CurrencyRewardMultiplier;
    view.GameBoardRotation = v.GameBoardRotation;
    view.ScaleBRC = v.ScaleBRC;
    view.IsHard = v.IsHard;
    view.Colors = ColorsText(level.Colors());
    // Absent hands become empty text, while hands that are present but have no entries become
    // "{}", so the two stay distinguishable in the view.
    view.PredefinedHand = level.PredefinedHandBRC() ? WritePredefinedHand(*level.PredefinedHandBRC()) : std::string();
}

} // namespace Client::LevelEditor
