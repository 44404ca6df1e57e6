/*
 * Checks how a list of levels is read from JSON text, written back and copied. A test hands text
 * to LevelsConfiguration::Create, which gives an optional configuration whose Levels is optional
 * too, so both are asserted before the list is touched. The cases keep apart bad text (no
 * configuration and one logged error), a configuration without a list, and a list, which may be
 * empty.
 */
#include "game/Sources/Runtime/Configuration/LevelsConfiguration.h"

#include <gtest/gtest.h>

#include "engine/Core/Log.h"
#include "game/Sources/Runtime/Configuration/LevelsLayoutConfig.h"

namespace Client::Runtime {
namespace {

using Json = nlohmann::ordered_json;

TEST(LevelsConfiguration, CreateReadsLevelAndLayoutElements) {
    LevelsLayoutConfig layouts;
    layouts.Levels.emplace_back();
    layouts.Levels.back().Id = "from_layout";
    layouts.Levels.back().MaxBlockSize = 5;
    Json text = layouts;
    // This element has the level form, with BankId and Field, while the one before came from a
    // layout, so one list mixes both and an element must be read by its own form.
    text["Levels"].push_back(Json::parse(R"({"Id": "from_level", "BankId": 2, "PredefinedHandBRC": null,
        "Field": {"CellsString": ["pos:0.0;stack:a"]}})"));

    const auto levels = LevelsConfiguration::Create(text.dump());
    ASSERT_TRUE(levels && levels->Levels);
    ASSERT_EQ(levels->Levels->size(), 2u);
    const LevelConfiguration& first = *levels->Levels->at(0);
    EXPECT_EQ(first.Id(), "from_layout");
    EXPECT_EQ(first.Settings().MaxBlockSize, 5);
    // The layout element gives a hand that is present but empty; the explicit null in the second
    // gives none.
    EXPECT_TRUE(first.PredefinedHandBRC() && first.PredefinedHandBRC()->empty());
    const LevelConfiguration& second = *levels->Levels->at(1);
    EXPECT_EQ(second.BankId(), 2);
    EXPECT_FALSE(second.PredefinedHandBRC());
    EXPECT_EQ(second.Field()->Cells().size(), 1u);

    // Written back, the text reads as the same levels.
    const auto again = LevelsConfiguration::Create(Json(*levels).dump());
    ASSERT_TRUE(again && again->Levels);
    // Compared as JSON because the list holds pointers, which differ between two reads.
    EXPECT_EQ(Json(*again), Json(*levels));
}

TEST(LevelsConfiguration, NoListIsNotAnEmptyList) {
    struct Case {
        const char* json;
        std::optional<std::size_t> count; // none: no list
    };
    // Key case does not matter, null elements are dropped (three elements with two nulls give 1),
    // and an object in place of the array counts as no list.
    const Case cases[] = {
        {R"({})", std::nullopt},
        {R"({"Levels": null})", std::nullopt},
        {R"({"levels": []})", 0u},
        {R"({"Levels": [null, {"Id": "a"}, null]})", 1u},
        {R"({"Levels": {"Id": "a"}})", std::nullopt},
    };
    for (const auto& c : cases) {
        Engine::ScopedLogCapture log;
        const auto levels = LevelsConfiguration::Create(c.json);
        ASSERT_TRUE(levels) << c.json;
        EXPECT_EQ(levels->Levels.has_value(), c.count.has_value()) << c.json;
        if (c.count && levels->Levels) {
            EXPECT_EQ(levels->Levels->size(), *c.count) << c.json;
        }
        EXPECT_EQ(log->Count(Engine::LogLevel::Error), 0u) << c.json;
    }
}

// Bad text never throws: the caller gets none and an error in the log.
TEST(LevelsConfiguration, BadTextIsLoggedAndGivesNone) {
    struct Case {
        const char* json;
        const char* logged;
    };
    const Case cases[] = {
        {"", "not valid JSON"},
        {R"({"Levels": [)", "not valid JSON"},
        {"null", "must be a JSON object"},
        {"[]", "must be a JSON object"},
        {R"({"Levels": [7]})", "must be a JSON object"},
        {R"({"Levels": [{"Id": "broken_7", "Field": {"CellsString": ["pos:0.0;;"]}}]})", "broken_7"},
        {R"({"Levels": [{"Id": "broken_8", "Field": {"CellsString": [12]}}]})", "broken_8"},
    };
    for (const auto& c : cases) {
        Engine::ScopedLogCapture log;
        EXPECT_FALSE(LevelsConfiguration::Create(c.json).has_value()) << c.json;
        EXPECT_EQ(log->Count(Engine::LogLevel::Error), 1u) << c.json;
        EXPECT_TRUE(log->Contains(c.logged)) << c.json;
    }
}

TEST(LevelsConfiguration, CopyHoldsTheSameLevelsInANewList) {
    auto levels = LevelsConfiguration::Create(R"({"Levels": [{"Id": "a"}, {"Id": "b"}]})");
    ASSERT_TRUE(levels && levels->Levels);
    LevelsConfiguration copy(*levels);
    ASSERT_TRUE(copy.Levels);
    // The copy shares the level objects; only the list is new, so clearing one leaves two levels
    // in the other.
    EXPECT_EQ(copy.Levels->at(0).get(), levels->Levels->at(0).get());
    copy.Levels->clear();
    EXPECT_EQ(levels->Levels->size(), 2u);

    const LevelsConfiguration none;
    EXPECT_FALSE(LevelsConfiguration(none).Levels.has_value());
}

} // namespace
} // namespace Client::Runtime
