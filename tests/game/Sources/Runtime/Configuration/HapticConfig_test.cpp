/*
 * Pins how haptic rows are read and served. JSON text and rows of three strings both end up as a
 * HapticConfig, whose entries are compared whole. A provider then loads that table from the
 * resource catalogue in scope, and a property view exposes its rows to readers that outlive a
 * change of table. Input that can't be read falls back to None, -1 or zero within a row, while an
 * unreadable table is reported as null.
 */
#include <gtest/gtest.h>

#include "engine/Json/Json.h"
#include "game/Sources/Runtime/System/Haptic/DefaultHapticClipsLibrary.h"
#include "game/Sources/Runtime/System/Haptic/HapticConfigExtensions.h"
#include "game/Sources/Runtime/System/Haptic/HapticConfigStringsVariant.h"
#include "packages/behaviortree/Core/State/Property/StateProperty.h"
#include "tests/game/Sources/Runtime/System/Haptic/HapticTest.h"

namespace Client::Runtime::Haptic::Testing {
namespace {

using Type = HapticConfig::EntryType;
using Clip = DefaultHapticClipsLibrary::Clip;
using Entry = HapticConfig::HapticEntry;
using AudioTestOfHaptics = Client::Runtime::Testing::AudioTest;

TEST(HapticConfigTest, EnumsKeepTheirNumbersAndTheTableReadsByMemberName) {
    // The numbers matter as much as the names because rows may store either: below, "Type": 10
    // reads as CompleteLevel and "Clip": 2 as Award1. Inserting a member in the middle would
    // silently change what such rows mean.
    EXPECT_EQ(::Engine::Enum::Count<Type>(), 50u);
    EXPECT_EQ(static_cast<int>(Type::PiggyBankBreaking), 49);
    EXPECT_EQ(::Engine::Enum::Count<Clip>(), 132u);
    EXPECT_EQ(static_cast<int>(Clip::Alert1), 1);
    EXPECT_EQ(static_cast<int>(Clip::Pop1), 97);
    EXPECT_EQ(static_cast<int>(Clip::Woodsaw3), 131);

    // The rows cover a read by name, unknown names and a read by number. The key "Extra" has no
    // member and is ignored.
    const auto config = ::Engine::Json::parse(R"({"Entries": [
        {"Type": "PlaceStack", "Clip": "Pop1", "FallbackHapticPreset": 5, "Amplitude": 0.5, "Duration": 0.2},
        {"Type": "NoSuchMoment", "Clip": "NoSuchClip"},
        {"Type": 10, "Clip": 2, "Extra": true}]})").get<HapticConfig>();
    ASSERT_EQ(config.Entries.size(), 3u);
    EXPECT_EQ(config.Entries[0], (Entry{Type::PlaceStack, Clip::Pop1, 5, 0.5f, 0.2f}));
    EXPECT_EQ(config.Entries[1].Type, Type::None) << "an unknown name reads as None";
    EXPECT_EQ(config.Entries[1].Clip, Clip::None);
    EXPECT_EQ(config.Entries[2].Type, Type::CompleteLevel);
    EXPECT_EQ(config.Entries[2].Clip, Clip::Award1);
    EXPECT_EQ(config.FirstEntry(Type::PlaceStack)->Clip, Clip::Pop1);
    EXPECT_FALSE(config.FirstEntry(Type::WinRace));
}

TEST(HapticConfigTest, TextRowsConvertAsTheirPresetTextSays) {
    struct Case {
        const char* type;
        const char* clip;
        // One text carries either a preset, by name or number, or an amplitude and a duration
        // parted by a space.
        const char* preset;
        Entry expected;
    };
    // The pair form needs exactly two parts. "0.7" has one and "0.7 0.1 0.2" three, so both leave
    // amplitude and duration at 0, and the doubled space in "0.7  0.1" fails too. "0.7 x" has two,
    // so 0.7 is kept and only the unreadable duration becomes 0. Names match by case here, and
    // numbers out of range (99, 500, 9) fall back to None and -1.
    const Case cases[] = {
        {"PlaceStack", "Pop1", "0.5 0.2", {Type::PlaceStack, Clip::Pop1, -1, 0.5f, 0.2f}},
        {"PlaceStack", "Pop1", "HeavyImpact", {Type::PlaceStack, Clip::Pop1, 6, 0.0f, 0.0f}},
        {"2", "97", "5", {Type::PlaceStack, Clip::Pop1, 5, 0.0f, 0.0f}},
        {"Nope", "", "None", {Type::None, Clip::None, -1, 0.0f, 0.0f}},
        {"CompleteLevel", "None", "0.7", {Type::CompleteLevel, Clip::None, -1, 0.0f, 0.0f}},
        {"CompleteLevel", "None", "0.7 x", {Type::CompleteLevel, Clip::None, -1, 0.7f, 0.0f}},
        {"CompleteLevel", "None", "0.7 0.1 0.2", {Type::CompleteLevel, Clip::None, -1, 0.0f, 0.0f}},
        {"CompleteLevel", "None", "0.7  0.1", {Type::CompleteLevel, Clip::None, -1, 0.0f, 0.0f}},
        {"placestack", "pop1", "heavyimpact", {Type::None, Clip::None, -1, 0.0f, 0.0f}},
        {"99", "500", "9", {Type::None, Clip::None, -1, 0.0f, 0.0f}},
    };
    HapticConfigStringsVariant variant;
    for (const Case& c : cases) variant.Entries.push_back({c.type, c.clip, c.preset});
    const std::optional<HapticConfig> config = ToHapticConfig(variant);
    ASSERT_TRUE(config);
    // A bad row is converted to defaults rather than dropped, which lets the loop pair rows and
    // cases by index.
    ASSERT_EQ(config->Entries.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(config->Entries[i], cases[i].expected) << cases[i].type << " / " << cases[i].clip << " / " << cases[i].preset;
    EXPECT_FALSE(ToHapticConfig(std::nullopt)) << "an absent text form converts to nothing";
}

TEST_F(HapticTest, TheProviderServesTheBuiltInTableAndReportsAMissingOne) {
    ASSERT_TRUE(Row(Type::PlaceStack));
    EXPECT_EQ(Row(Type::PlaceStack)->Clip, Clip::Pop1) << "the first row of a type";
    EXPECT_FALSE(Row(Type::WinRace));

    ::Engine::ScopedResourceCatalogue broken{{{"HapticsConfiguration", "{not json"}}};
    // Built after the broken catalogue takes over, so it reads that text and not the fixture's
    // table.
    HapticsConfigurationProvider unreadable;
    EXPECT_EQ(unreadable.Configuration(), nullptr);
    EXPECT_TRUE(log->Contains("Failed to load JSON file: HapticsConfiguration"));
    EXPECT_FALSE(unreadable.FirstEntry(Type::PlaceStack));
}

TEST_F(AudioTestOfHaptics, TheShippedTableReadsCleanlyWithEveryRowTyped) {
    HapticsConfigurationProvider provider;
    const std::shared_ptr<const HapticConfig> table = provider.Configuration();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(log->Count(::Engine::LogLevel::Error) + log->Count(::Engine::LogLevel::Warning), 0u);
    ASSERT_FALSE(table->Entries.empty());
    for (const Entry& row : table->Entries) {
        EXPECT_NE(row.Type, Type::None);
        // -1 stands for no preset and 8 is the highest one accepted here; the text form above
        // turns 9 into -1.
        EXPECT_GE(row.FallbackHapticPreset, -1);
        EXPECT_LE(row.FallbackHapticPreset, 8);
    }
    EXPECT_TRUE(table->FirstEntry(Type::HapticSettingEnable)) << "the switch vibrates when switched on";
}

TEST_F(HapticTest, EntriesAreReadAfreshAndEmptyWhileAbsent) {
    auto table = std::make_shared<::BehaviorTree::StateProperty<std::shared_ptr<const HapticConfig>>>();
    // The view is made once, while the property still holds null, and is never rebuilt below. It
    // has to look the table up at each read to go from empty to 5 rows and back to empty.
    auto entries = HapticConfigExtensions::Entries(table);
    EXPECT_TRUE(entries->Value().empty());
    // A null property still yields a usable view, so callers can read it without a check.
    EXPECT_TRUE(HapticConfigExtensions::Entries(nullptr)->Value().empty());
    table->SetValue(provider->Configuration());
    EXPECT_EQ(entries->Value().size(), 5u);
    table->SetValue(std::make_shared<const HapticConfig>());
    EXPECT_TRUE(entries->Value().empty());
}

} // namespace
} // namespace Client::Runtime::Haptic::Testing
