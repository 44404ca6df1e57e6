/*
 * Tests how a configuration value is looked up through overrides, downloaded values and defaults,
 * and how it is converted to the requested type. Downloaded values come either from a layer saved
 * in storage beforehand or from NewValuesFetched, which applies and saves them unless automatic
 * applying is off. A large table fixes the rules for lookup and conversion, and later tests cover
 * object readers, events, restarts and broken sources. The runtime fixture supplies the folder and
 * the fixed clock that make the saved bytes predictable.
 */
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Crypto/Crypto.h"
#include "engine/Storage/Resources.h"
#include "packages/platform/RemoteConfig/RemoteConfig.h"
#include "packages/platform/Storage/Storage.h"
#include "tests/packages/platform/PlatformTest.h"

namespace SolVendar::Testing {
namespace {

using Engine::Json;
namespace fs = std::filesystem;
using RemoteConfig::RemoteConfig;
using Text = std::optional<std::string>;

// Three layers: defaults from the built-in resource, the saved downloaded layer, overrides.
struct RemoteConfigTest : RuntimeTest {
    Engine::ScopedResourceCatalogue resources;

    void Defaults(const std::string& json) { resources.Set("RemoteConfig", json); }
    // Saves through the storage class, so the layer gets the same wrapping as a real download. The
    // tests call it before they create the RemoteConfig that reads it.
    void Saved(const Json& layer) { Storage::Lifetime().Save(RemoteConfig::SimpleStorageKey, layer); }
};

// The explicit defaults 5 and "dflt" differ from the results of a found null, 0 and no text, so a
// row can tell "not found" from "found but null".
struct Case {
    const char* name;
    const char* overrides; // null: no overrides layer
    const char* downloaded;
    const char* defaults;
    const char* key;
    bool boolValue;
    std::int32_t intValue; // with the explicit default 5
    std::int64_t longValue;
    Text text;             // with the explicit default "dflt"
};

// A layer that contains the key ends the search, even with null: {"k": null} hides the default 3
// and gives 0. An object lacking the last segment also counts as a found null, so an override
// {"a": {"c": 1}} hides a downloaded a/b. A plain value at the first segment lets the next layer
// answer. An array there, or a value or null deeper down, ends the search with the explicit
// default. An empty segment, as in "a//b", is an ordinary key.
TEST_F(RemoteConfigTest, LayersAndConversions) {
    // Halves round to the even neighbour, 2.5 to 2 and 3.5 to 4. Numbers outside the target range
    // give the explicit default, so 3e9 is 5 as an int but intact as a long. Top-level numbers and
    // bools are not turned into text, while nested ones are, with true becoming "True". Number
    // text may have spaces around it, but " 1 " is not a true bool. A nested null gives the int
    // default 5, where a top-level null gives 0.
    const Case cases[] = {
        {"override wins", R"({"k": 1})", R"({"k": 2})", R"({"k": 3})", "k", true, 1, 1, "dflt"},
        {"downloaded over default", nullptr, R"({"k": 2})", R"({"k": 3})", "k", true, 2, 2, "dflt"},
        {"default alone", nullptr, R"({})", R"({"k": 3})", "k", true, 3, 3, "dflt"},
        {"absent everywhere", nullptr, R"({})", R"({})", "k", false, 5, 5, "dflt"},
        {"null found high", nullptr, R"({"k": null})", R"({"k": 3})", "k", false, 0, 0, std::nullopt},
        {"missing member found", nullptr, R"({"debug": {}})", R"({"debug": {"log_level": "3"}})", "debug/log_level",
         false, 0, 0, std::nullopt},
        {"plain value falls through", nullptr, R"({"debug": 1})", R"({"debug": {"log_level": "3"}})",
         "debug/log_level", false, 3, 3, "3"},
        {"array stepped by name", nullptr, R"({"a": [1, 2]})", R"({"a": {"b": 7}})", "a/b", false, 5, 5, "dflt"},
        {"value node stepped by name", nullptr, R"({"a": {"b": 1}})", R"({})", "a/b/c", false, 5, 5, "dflt"},
        {"nested null stepped by name", nullptr, R"({"a": {"b": null}})", R"({"a": {"b": {"c": 4}}})", "a/b/c",
         false, 5, 5, "dflt"},
        {"nested null", nullptr, R"({"a": {"b": null}})", R"({})", "a/b", false, 5, 5, std::nullopt},
        {"top-level number as text", nullptr, R"({"n": 42})", R"({})", "n", true, 42, 42, "dflt"},
        {"nested number as text", nullptr, R"({"a": {"n": 42}})", R"({})", "a/n", true, 42, 42, "42"},
        {"nested float as text", nullptr, R"({"a": {"n": 2.5}})", R"({})", "a/n", true, 2, 2, "2.5"},
        {"nested bool as text", nullptr, R"({"a": {"n": true}})", R"({})", "a/n", true, 1, 1, "True"},
        {"top-level bool as text", nullptr, R"({"n": true})", R"({})", "n", true, 1, 1, "dflt"},
        {"2.5 to even", nullptr, R"({"n": 2.5})", R"({})", "n", true, 2, 2, "dflt"},
        {"3.5 to even", nullptr, R"({"n": 3.5})", R"({})", "n", true, 4, 4, "dflt"},
        {"2^40", nullptr, R"({"n": 1099511627776})", R"({})", "n", true, 5, 1099511627776, "dflt"},
        {"-2^40", nullptr, R"({"n": -1099511627776})", R"({})", "n", true, 5, -1099511627776, "dflt"},
        {"float beyond int", nullptr, R"({"n": 3e9})", R"({})", "n", true, 5, 3000000000, "dflt"},
        {"TRUE", nullptr, R"({"n": "TRUE"})", R"({})", "n", true, 5, 5, "TRUE"},
        {"text one", nullptr, R"({"n": " 1 "})", R"({})", "n", false, 1, 1, " 1 "},
        {"text not a number", nullptr, R"({"n": "x"})", R"({})", "n", false, 5, 5, "x"},
        {"object", nullptr, R"({"n": {"x": 1}})", R"({})", "n", false, 5, 5, "dflt"},
        {"empty middle segment", nullptr, R"({"a": {"": {"b": 9}}})", R"({})", "a//b", true, 9, 9, "9"},
        {"override of one path only", R"({"a": {"c": 1}})", R"({"a": {"b": 8}})", R"({})", "a/b", false, 0, 0,
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row gets its own catalogue, so no defaults carry over from the row before.
        Engine::ScopedResourceCatalogue scoped;
        scoped.Set("RemoteConfig", c.defaults);
        // Saved for every row, even as {}, because the storage outlives the loop body and would
        // otherwise still hold the previous row's layer.
        Saved(Json::parse(c.downloaded));
        RemoteConfig config;
        if (c.overrides) config.SetLocalOverrides(c.overrides);
        EXPECT_EQ(config.GetBoolWithExplicitDefaultValue(c.key, false), c.boolValue);
        EXPECT_EQ(config.GetIntWithExplicitDefaultValue(c.key, 5), c.intValue);
        EXPECT_EQ(config.GetLongWithExplicitDefaultValue(c.key, 5), c.longValue);
        EXPECT_EQ(config.GetStringWithExplicitDefaultValue(c.key, "dflt"), c.text);
    }
    // Missing keys and failed conversions in these simple readers are silent.
    EXPECT_TRUE(log->Entries().empty());
}

TEST_F(RemoteConfigTest, BoolAndFloatReadsOfTextAndNumbers) {
    Saved(Json::parse(R"({"t": "TRUE", "one": "1", "n": 1, "z": 0, "f": " -1.5 ", "i": 7, "b": false})"));
    RemoteConfig config;
    EXPECT_TRUE(config.GetBool("t"));
    EXPECT_FALSE(config.GetBool("one"));
    // The text "1" is no bool, so the explicit default decides: false above, true here. The number
    // 0 is a real false and overrides a default of true.
    EXPECT_TRUE(config.GetBoolWithExplicitDefaultValue("one", true));
    EXPECT_TRUE(config.GetBool("n"));
    EXPECT_FALSE(config.GetBoolWithExplicitDefaultValue("z", true));
    EXPECT_EQ(config.GetFloat("f"), -1.5f);
    EXPECT_EQ(config.GetFloat("i"), 7.0f);
    // A bool converts to a number, so false gives 0 and not the default 3. The text "TRUE" is not
    // a number and does give 3.
    EXPECT_EQ(config.GetFloatWithExplicitDefaultValue("b", 3.0f), 0.0f);
    EXPECT_EQ(config.GetFloatWithExplicitDefaultValue("t", 3.0f), 3.0f);
}

struct ConfigRecord {
    int x = 0;
};
// Found by the JSON library through the argument's namespace. It throws when x is missing or is
// text, which the "bad" list relies on.
void from_json(const Json& j, ConfigRecord& r) { r.x = j.at("x").get<int>(); }

TEST_F(RemoteConfigTest, ObjectReadersLogOnlyConversionErrors) {
    Saved(Json::parse(R"({"a": [1, 2], "r": {"x": 4}, "list": [{"x": 1}, {"x": 2}], "bad": [{"x": "no"}], "n": 3})"));
    RemoteConfig config;
    EXPECT_EQ(config.GetObject<ConfigRecord>("r").x, 4);
    EXPECT_EQ(config.Get<std::vector<int>>("a"), (std::vector<int>{1, 2}));
    EXPECT_EQ(config.GetObject<int>("n"), 3);
    EXPECT_EQ(config.GetObject<std::optional<ConfigRecord>>("absent"), std::nullopt);
    const auto list = config.GetObjectsArray<ConfigRecord>("list");
    ASSERT_TRUE(list);
    EXPECT_EQ(list->at(1).x, 2);
    EXPECT_TRUE(log->Entries().empty());

    // Stepping into an array by name is logged here, although the simple readers accept the same
    // path silently. The result is the type's own default, 0.
    EXPECT_EQ(config.GetObject<int>("a/b"), 0);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"[SVDSDK][RemoteConfig] Failed to deserialize json object for key \"a/b\"",
                                                 "<exception>"}));
    log->Clear();
    EXPECT_EQ(config.GetObjectsArray<ConfigRecord>("bad"), std::nullopt);
    EXPECT_EQ(config.GetObjectsArray<ConfigRecord>("n"), std::nullopt);
    EXPECT_EQ(config.GetObjectsArray<ConfigRecord>("absent"), std::nullopt);
    // Two of the three calls fail to convert, and each adds a message and an exception entry. The
    // absent key adds nothing.
    EXPECT_EQ(log->Entries().size(), 4u);
}

TEST_F(RemoteConfigTest, ApplyingSavesTheWrappedLayerAndARestartReadsIt) {
    Defaults(R"({"k": 1})");
    std::vector<std::string> events;
    std::string hash;
    int updated = 0;
    {
        RemoteConfig config;
        auto onEvent = config.AnalyticsEventLogged.Connect([&](const std::string& name, const Json& payload) {
            events.push_back(name);
            hash = payload.at("hash").get<std::string>();
        });
        auto onUpdated = config.Updated.Connect([&] { ++updated; });
        // Connected between two counting handlers, so a count of 2 is reached only if the
        // exception does not stop the later one.
        auto throwing = config.Updated.Connect([] { throw Engine::FormatError("handler"); });
        auto onUpdatedAfter = config.Updated.Connect([&] { ++updated; });
        EXPECT_EQ(config.GetInt("k"), 1);
        EXPECT_EQ(config.GetSavedConfigHash(), "none");
        const auto task = config.FetchingTask();
        EXPECT_FALSE(task.IsCompleted());

        // A fetch without values neither raises Updated nor completes the task, so waiting callers
        // keep waiting. After a successful fetch it leaves the current values in place.
        config.NewValuesFetched(std::nullopt);
        EXPECT_EQ(updated, 0);
        EXPECT_FALSE(task.IsCompleted());

        config.NewValuesFetched(Json::parse(R"({"k": 2})"));
        EXPECT_EQ(config.GetInt("k"), 2);
        EXPECT_EQ(updated, 2); // the throwing handler is logged and the next one still runs
        EXPECT_TRUE(task.IsCompleted());
        EXPECT_TRUE(task.Result());

        config.NewValuesFetched(std::nullopt);
        EXPECT_EQ(updated, 2);
        EXPECT_EQ(config.GetInt("k"), 2);
    }
    const fs::path file = folder.path / "SimpleStorage" / "SVDAnalytics" / "remote_config.json";
    const std::string bytes = ReadAll(file);
    // The time comes from the fixture's clock, which this test does not move, so the bytes can be
    // compared literally.
    EXPECT_EQ(bytes, R"({"value":{"k":2},"savedAt":"2024-03-05T22:00:00Z"})");
    EXPECT_EQ(events, (std::vector<std::string>{"RemoteConfigSaved"}));
    // The hash covers the whole saved file, including the savedAt wrapper, and not just the
    // values.
    EXPECT_EQ(hash, Engine::Crypto::ToHex(Engine::Crypto::Sha256(bytes)));

    RemoteConfig restarted;
    EXPECT_EQ(restarted.GetInt("k"), 2);
    EXPECT_EQ(restarted.GetSavedConfigHash(), hash);
    // A saved layer does not count as a fetch, so a new instance starts with an open task.
    EXPECT_FALSE(restarted.FetchingTask().IsCompleted());
}

TEST_F(RemoteConfigTest, ManualApplyAndProviders) {
    RemoteConfig config;
    config.AutoApplyFetchedValues = false;
    config.DefaultValuesProvider = std::make_shared<SolVendar::RemoteConfig::StringDefaultValuesProvider>(R"({"k": 1})");
    int fetched = 0;
    auto onFetched = config.Fetched.Connect([&] { ++fetched; });
    config.NewValuesFetched(Json::parse(R"({"k": 2})"));
    EXPECT_EQ(fetched, 1);
    // Fetched has been raised, but the values stay pending until ApplyFetchedValues, so the
    // default 1 still answers.
    EXPECT_EQ(config.GetInt("k"), 1);
    config.ApplyFetchedValues();
    EXPECT_EQ(config.GetInt("k"), 2);

    EXPECT_THROW(config.SetLocalOverrides("{bad"), Engine::Error);
    // The text is valid JSON but not an object, and a layer must be one.
    EXPECT_THROW(config.SetLocalOverrides("[1]"), Engine::Error);

    RemoteConfig fromString;
    fromString.DefaultValuesProvider = std::make_shared<SolVendar::RemoteConfig::StringDefaultValuesProvider>("{bad");
    // Bad text from an explicitly set provider reaches the caller on a read. A bad built-in
    // resource is only logged, as the next test shows.
    EXPECT_THROW(fromString.GetInt("k"), Engine::Error);

    RemoteConfig fromDictionary;
    fromDictionary.DefaultValuesProvider =
        std::make_shared<SolVendar::RemoteConfig::DictionaryDefaultValuesProvider>(Json::parse(R"({"d": 9})"));
    EXPECT_EQ(fromDictionary.GetInt("d"), 9);
}

TEST_F(RemoteConfigTest, BadDefaultsResourceOrSavedFileGivesEmptyLayers) {
    Defaults("{not json");
    WriteAll(folder.path / "SimpleStorage" / "SVDAnalytics" / "remote_config.json", "garbage");
    RemoteConfig config;
    EXPECT_EQ(config.GetIntWithExplicitDefaultValue("k", 5), 5);
    EXPECT_EQ(log->Entries().size(), 4u); // the resource and the file, each a line and an exception entry
}

} // namespace
} // namespace SolVendar::Testing
