/*
 * Checks how structs, enums and type-tagged records are read from JSON and written back. The
 * Sample types are bound to their JSON names by macros, and the tests then convert them with get
 * and Json(...), or through ParseJsonAs and the type registry. A field that is missing or cannot
 * be read keeps the default its struct gave it, so those initialisers are part of what is tested.
 * ScopedLogCapture lets a test tell a silent fallback from a logged one. The registry tests share
 * one default registry, which must be filled before they read from it.
 */
#include "engine/Json/JsonFields.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Core/Log.h"
#include "engine/Json/JsonTypeRegistry.h"

using namespace Engine;

namespace Sample {

// The values have a gap between 1 and 6, so a number read from JSON may name no member; the enum
// test relies on 7 being ChickenNest and 99 being nothing.
HEX_ENUM(CellLockType, int, (None, 0), (Score, 1), (WoodPlanks, 6), (ChickenNest, 7));
HEX_JSON_ENUM(CellLockType, (None, "none"), (Score, "score"), (WoodPlanks, "wood_planks"), (ChickenNest, "chicken_nest"));

enum class Reward { Coins = 3, Hammer = 4 }; // no None member: unknown reads as the first listed
HEX_JSON_ENUM(Reward, (Coins, "coins"), (Hammer, "powerup_hammer"));

HEX_ENUM(BoosterType, int, (Hammer, 0), (Shuffle, 1), (Hand, 2)); // travels by member name

struct Cell {
    int x = 0;
    int y = 0;
    CellLockType lock = CellLockType::None;
};
HEX_JSON_FIELDS(Cell, (x, "x"), (y, "y"), (lock, "lock_type"));

// Defaults such as -1, 1.5, 30 and Hammer differ from zeroed fields, so a test can tell a kept
// default from a field that was reset.
struct Level {
    int id = -1;
    std::string name = "unnamed";
    double speed = 1.5;
    bool tutorial = true;
    std::optional<int> moves = 30;
    std::vector<Cell> cells;
    std::vector<std::string> colours = {"a", "b"};
    std::map<std::string, int> targets;
    std::map<int, std::string> notes;
    std::map<BoosterType, int> boosters;
    DateTime created;
    TimeSpan limit = TimeSpan::FromMinutes(5);
    Decimal price = Decimal::Parse("0.99");
    Reward reward = Reward::Hammer;
};
// The order of this list is the order of the keys in the written text. The second name of each
// pair is the JSON key, which may differ from the member, as with name and "level_name".
HEX_JSON_FIELDS(Level, (id, "id"), (name, "level_name"), (speed, "speed"), (tutorial, "is_tutorial"), (moves, "moves"),
                (cells, "cells"), (colours, "colours"), (targets, "targets"), (notes, "notes"), (boosters, "boosters"),
                (created, "created"), (limit, "limit"), (price, "price"), (reward, "reward"));

// Holds float and double side by side, since the same number can be too large for one and fit the
// other.
struct Weights {
    float merge = 1.0f;
    std::optional<float> tiles = 10.0f;
    double wide = 0.0;
};
HEX_JSON_FIELDS(Weights, (merge, "merge"), (tiles, "tiles"), (wide, "wide"));

class Counter {
public:
    int Value() const { return m_value; }
    // Placed inside the class so that the conversion can reach the private m_value.
    HEX_JSON_FIELDS_INTRUSIVE(Counter, (m_value, "value"));

private:
    int m_value = 7;
};

} // namespace Sample

using namespace Sample;

TEST(JsonFields, MissingKeysKeepDefaultsAndUnknownKeysAreIgnored) {
    ScopedLogCapture log;
    const Level level = Json::parse(R"({"id": 12, "unknown": {"deep": [1, 2]}, "another": null})").get<Level>();
    EXPECT_EQ(level.id, 12);
    EXPECT_EQ(level.name, "unnamed");
    EXPECT_EQ(level.speed, 1.5);
    // A missing key leaves the 30 in place, whereas an explicit null would empty the optional.
    EXPECT_EQ(level.moves, 30);
    EXPECT_EQ(level.colours, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(level.limit, TimeSpan::FromMinutes(5));
    EXPECT_EQ(level.price, Decimal::Parse("0.99"));
    EXPECT_EQ(log->Count(LogLevel::Warning), 0u);
}

// A number beyond float's range would become an infinity: logged, the default kept.
// Integer map keys naming the same number are one key, as they become when written.
TEST(JsonFields, IntegerMapKeysNamingTheSameNumberAreOneKey) {
    ScopedLogCapture log;
    // "01" parses to 1, the key already read from "1", so the later "c" replaces "a" and the map
    // ends with two entries.
    const Level level = Json::parse(R"({"notes": {"1": "a", "2": "b", "01": "c"}})").get<Level>();
    EXPECT_EQ(level.notes, (std::map<int, std::string>{{1, "c"}, {2, "b"}}));
    EXPECT_TRUE(log->Contains("map key \"01\" names a key read before"));
}

TEST(JsonFields, FloatFieldsKeepTheirDefaultBeyondFloatRange) {
    struct Case {
        const char* text;
        float merge;
        std::optional<float> tiles;
        bool logged;
    };
    // The largest float is about 3.4028e38: 1e39 and -3.5e38 lie outside it, 3.4e38 just inside.
    // In the second case tiles is 10 because its key is absent, not because it was refused.
    const Case cases[] = {
        {R"({"merge": 1e39, "tiles": -1e39})", 1.0f, 10.0f, true},
        {R"({"merge": -3.5e38})", 1.0f, 10.0f, true},
        {R"({"merge": 3.4e38, "tiles": -2})", 3.4e38f, -2.0f, false},
    };
    for (const auto& c : cases) {
        // A new capture for each case keeps an earlier case's warning from satisfying this one's
        // check.
        ScopedLogCapture log;
        const Sample::Weights weights = Json::parse(c.text).get<Sample::Weights>();
        EXPECT_EQ(weights.merge, c.merge) << c.text;
        EXPECT_EQ(weights.tiles, c.tiles) << c.text;
        EXPECT_EQ(log->Contains("beyond float's range"), c.logged) << c.text;
    }
    EXPECT_EQ(Json::parse(R"({"wide": 1e39})").get<Sample::Weights>().wide, 1e39); // a double holds it
}

TEST(JsonFields, IntegerFieldsKeepTheirDefaultForAFractionBeyondTheirRange) {
    struct Case {
        const char* text;
        int id;
        std::optional<int> moves;
        bool logged;
    };
    // 2147483648.0 is one past the largest int and is refused, while 2147483647.0 and
    // -2147483648.0 are the two ends and fit. A fraction within range is cut towards zero without
    // a log: 7.9 becomes 7.
    const Case cases[] = {
        {R"({"id": 1.44444e+23, "moves": -3e9})", -1, 30, true},
        {R"({"id": 2147483648.0})", -1, 30, true},
        {R"({"id": 2147483647.0, "moves": -2147483648.0})", 2147483647, -2147483648, false},
        {R"({"id": 7.9, "moves": 4})", 7, 4, false},
    };
    for (const auto& c : cases) {
        ScopedLogCapture log;
        const Sample::Level level = Json::parse(c.text).get<Sample::Level>();
        EXPECT_EQ(level.id, c.id) << c.text;
        EXPECT_EQ(level.moves, c.moves) << c.text;
        EXPECT_EQ(log->Contains("beyond the field's range"), c.logged) << c.text;
    }
}

TEST(JsonFields, WrongTypesAreLoggedAndKeepTheirDefaultsWhileOtherFieldsStillRead) {
    ScopedLogCapture log;
    const Level level = Json::parse(R"({
        "id": "twelve", "level_name": 5, "is_tutorial": false, "moves": null, "colours": ["c", 3],
        "cells": [{"x": 1, "y": "bad", "lock_type": "wood_planks"}, 17],
        "created": "yesterday", "limit": [], "price": {}, "targets": {"score": 100}
    })").get<Level>();
    EXPECT_EQ(level.id, -1);
    EXPECT_EQ(level.name, "unnamed");
    EXPECT_FALSE(level.tutorial);
    EXPECT_EQ(level.moves, std::nullopt); // null empties an optional
    // One bad entry refuses the whole list: the 3 makes "c" disappear too, and the default pair
    // stays.
    EXPECT_EQ(level.colours, (std::vector<std::string>{"a", "b"}));
    // Unlike the colours, a bad cell does not cost the list. Cell deals with its own bad fields,
    // so both entries remain, with defaults where reading failed.
    ASSERT_EQ(level.cells.size(), 2u);
    EXPECT_EQ(level.cells[0].x, 1);
    EXPECT_EQ(level.cells[0].y, 0);
    EXPECT_EQ(level.cells[0].lock, CellLockType::WoodPlanks);
    EXPECT_EQ(level.cells[1].x, 0); // not an object: a default cell
    EXPECT_EQ(level.created, DateTime());
    EXPECT_EQ(level.limit, TimeSpan::FromMinutes(5));
    EXPECT_EQ(level.price, Decimal::Parse("0.99"));
    EXPECT_EQ(level.targets.at("score"), 100);
    EXPECT_TRUE(log->Contains("Level.id"));
    EXPECT_TRUE(log->Contains("Cell.y"));
    EXPECT_TRUE(log->Contains("Cell expected an object"));
    // One warning each for id, level_name, colours, the first cell's y, the entry 17, created,
    // limit and price. The null for moves is valid and adds none.
    EXPECT_EQ(log->Count(LogLevel::Warning), 8u);

    Level fromArray;
    // A root that is no object is handled like a bad cell: nothing is thrown and the target keeps
    // its defaults.
    EXPECT_NO_THROW(Json::parse("[1, 2]").get_to(fromArray));
    EXPECT_EQ(fromArray.id, -1);
}

TEST(JsonFields, WritesEveryFieldInOrderAndReadsItBack) {
    Level level;
    level.id = 3;
    // An empty optional is written as null, not left out. Without that null, reading back would
    // restore the default 30.
    level.moves.reset();
    level.cells = {{1, 2, CellLockType::ChickenNest}};
    level.targets = {{"score", 500}};
    // JSON keys are strings, so the integers are written as "-2" and "10", in the map's numeric
    // order.
    level.notes = {{-2, "minus two"}, {10, "ten"}};
    level.boosters = {{BoosterType::Shuffle, 2}};
    // The 500 milliseconds are written as .5 without trailing zeros, and the Utc kind as the final
    // Z, which is how the kind survives the round trip.
    level.created = DateTime(2026, 3, 1, 10, 20, 30, 500, DateTimeKind::Utc);
    level.price = Decimal::Parse("4.99");
    level.reward = Reward::Coins;
    const Json j = level;
    // Comparing the whole text fixes key order and number format together. Price appears as the
    // bare number 4.99, and the untouched limit as 00:05:00.
    EXPECT_EQ(DumpJson(j),
              R"({"id":3,"level_name":"unnamed","speed":1.5,"is_tutorial":true,"moves":null,)"
              R"("cells":[{"x":1,"y":2,"lock_type":"chicken_nest"}],"colours":["a","b"],"targets":{"score":500},)"
              R"("notes":{"-2":"minus two","10":"ten"},"boosters":{"Shuffle":2},"created":"2026-03-01T10:20:30.5Z",)"
              R"("limit":"00:05:00","price":4.99,"reward":"coins"})");

    const Level back = Json::parse(DumpJson(j)).get<Level>();
    EXPECT_EQ(back.moves, std::nullopt);
    EXPECT_EQ(back.cells[0].lock, CellLockType::ChickenNest);
    EXPECT_EQ(back.notes, level.notes);
    EXPECT_EQ(back.boosters, level.boosters);
    EXPECT_EQ(back.created, level.created);
    EXPECT_EQ(back.created.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(back.price.ToString(), "4.99");
    EXPECT_EQ(back.reward, Reward::Coins);

    Sample::Counter counter;
    EXPECT_EQ(Json(counter).dump(), R"({"value":7})");
    EXPECT_EQ(Json::parse(R"({"value": 9})").get<Sample::Counter>().Value(), 9);
}

TEST(JsonFields, EnumsReadTheirWireStringsAndUnknownTextAsNone) {
    struct Case {
        const char* json;
        CellLockType expected;
    };
    // Wire strings match without regard to case, numbers match by member value, and whatever
    // matches nothing falls back to None.
    for (const Case& c : {Case{R"("wood_planks")", CellLockType::WoodPlanks}, Case{R"("WOOD_PLANKS")", CellLockType::WoodPlanks},
                          Case{R"("pepper")", CellLockType::None}, Case{R"("")", CellLockType::None},
                          Case{"7", CellLockType::ChickenNest}, Case{"99", CellLockType::None}})
        EXPECT_EQ(Json::parse(c.json).get<CellLockType>(), c.expected) << c.json;
    // A boolean is neither a name nor a number, so a direct read throws instead of falling back to
    // None.
    EXPECT_THROW(Json::parse("true").get<CellLockType>(), FormatError);
    EXPECT_EQ(Json::parse(R"("diamonds")").get<Reward>(), Reward::Coins);
    EXPECT_EQ(Json::parse(R"("hand")").get<BoosterType>(), BoosterType::Hand);
    // A value without a member is written as its number, so it is not lost in the output.
    EXPECT_EQ(Json(static_cast<CellLockType>(42)).dump(), "42");

    Cell cell = Json::parse(R"({"lock_type": "brand_new_lock"})").get<Cell>();
    EXPECT_EQ(cell.lock, CellLockType::None);
}

TEST(JsonFields, DecimalsAndTimesAcceptTheirOtherForms) {
    EXPECT_EQ(Json::parse("5").get<Decimal>().ToString(), "5");
    // The text must be exactly 0.1, with none of the extra digits of the nearest double.
    EXPECT_EQ(Json::parse("0.1").get<Decimal>().ToString(), "0.1");
    // The string form keeps its scale, so the trailing zero of 1.50 survives.
    EXPECT_EQ(Json::parse(R"("1.50")").get<Decimal>().ToString(), "1.50");
    // 10:00 at an offset of +02:00 is 08:00 in UTC.
    EXPECT_EQ(Json::parse(R"("2026-03-01T10:00:00+02:00")").get<DateTimeOffset>().UtcDateTime(),
              DateTime(2026, 3, 1, 8, 0, 0));
    EXPECT_EQ(Json(DateTimeOffset(DateTime(2026, 3, 1, 10, 0, 0), TimeSpan::FromHours(2))).get<std::string>(),
              "2026-03-01T10:00:00+02:00");
    // The part before the dot counts days: 1 day, 2 hours, 3 minutes and 4 seconds.
    EXPECT_EQ(Json::parse(R"("1.02:03:04")").get<TimeSpan>(), TimeSpan(1, 2, 3, 4));
}

TEST(JsonText, SafeParseLogsAndNeverThrows) {
    ScopedLogCapture log;
    // The second argument names the source in the log, which is how a failed parse can be traced.
    // The error count is checked before the next bad texts, which could add to it.
    EXPECT_FALSE(ParseJson("{", "init_call_response.json").has_value());
    EXPECT_TRUE(log->Contains("init_call_response.json"));
    EXPECT_EQ(log->Count(LogLevel::Error), 1u);
    EXPECT_FALSE(ParseJson("").has_value());
    EXPECT_FALSE(ParseJson("{\"a\": 1} trailing").has_value());
    ASSERT_TRUE(ParseJson(R"({"b": 1, "a": 2})").has_value());
    EXPECT_EQ(DumpJson(*ParseJson(R"({"b": 1, "a": 2})")), R"({"b":1,"a":2})"); // key order kept

    const auto level = ParseJsonAs<Level>(R"({"id": 4})");
    ASSERT_TRUE(level.has_value());
    EXPECT_EQ(level->id, 4);
    // The text is valid JSON but "x" is no int. A bare vector has no field default to fall back
    // on, so the whole result is empty.
    EXPECT_FALSE(ParseJsonAs<std::vector<int>>(R"(["x"])", "numbers").has_value());
    EXPECT_TRUE(log->Contains("numbers"));

    Json bad = Json::object();
    // The literal is split because \xffb would be read as a single hex escape. The 0xff byte is
    // invalid UTF-8, and DumpJson must still write the value without throwing.
    bad["name"] = std::string("a\xff" "b");
    EXPECT_NO_THROW(DumpJson(bad));
}

namespace Sample {

// The virtual destructor makes the type polymorphic, which the dynamic_pointer_cast calls in the
// tests need.
struct Effect {
    virtual ~Effect() = default;
    float duration = 0;
};
struct Fade final : Effect {
    float alpha = 1;
};
struct Shake final : Effect {
    int strength = 3;
};
// The inherited duration is listed for each derived type, as Effect has no field list of its own.
HEX_JSON_FIELDS(Fade, (duration, "duration"), (alpha, "alpha"));
HEX_JSON_FIELDS(Shake, (duration, "duration"), (strength, "strength"));

struct Sequence {
    std::vector<std::shared_ptr<Effect>> effects;
    std::shared_ptr<Effect> finale;
};
HEX_JSON_FIELDS(Sequence, (effects, "effects"), (finale, "finale"));

} // namespace Sample

// Opts Effect in to reading and writing through its registry. It must be declared before the first
// use that would instantiate the general template for Effect.
template <>
inline constexpr bool Engine::EnableJsonPolymorphic<Sample::Effect> = true;

namespace {
struct EffectTypes {
    EffectTypes() {
        auto& registry = JsonTypeRegistry<Effect>::Default();
        registry.Register<Fade>("fade");
        registry.Register<Shake>("shake");
    }
};
// The local static runs the registration once, however many tests call this and in whichever
// order. Registering "fade" twice would throw DuplicateKeyError.
const EffectTypes& Registered() {
    static const EffectTypes types;
    return types;
}
} // namespace

TEST(JsonTypeRegistry, ChoosesTheRecordByItsTypeField) {
    Registered();
    ScopedLogCapture log;
    const auto& registry = JsonTypeRegistry<Effect>::Default();
    // The type field is found by its key, not by its position: here it stands between two ordinary
    // fields.
    const auto fade = registry.Read(Json::parse(R"({"alpha": 0.5, "type": "fade", "duration": 2})"));
    ASSERT_NE(std::dynamic_pointer_cast<Fade>(fade), nullptr);
    EXPECT_EQ(std::dynamic_pointer_cast<Fade>(fade)->alpha, 0.5f);
    EXPECT_EQ(fade->duration, 2.0f);

    // An unknown type, a missing type, a type that is no string and a record that is no object
    // each give null and one warning, which makes the four counted below.
    for (const char* bad : {R"({"type": "explode"})", R"({"duration": 1})", R"({"type": 3})", "[]"})
        EXPECT_EQ(registry.Read(Json::parse(bad)), nullptr) << bad;
    EXPECT_TRUE(log->Contains("unknown record type \"explode\""));
    EXPECT_EQ(log->Count(LogLevel::Warning), 4u);

    Shake shake;
    shake.strength = 9;
    // Write puts the type field first and the record's own fields after it, in the order of their
    // list.
    EXPECT_EQ(DumpJson(registry.Write(shake)), R"({"type":"shake","duration":0.0,"strength":9})");
    struct Unregistered final : Effect {};
    // A type without a registered name has nothing to put in its type field, so the result is null
    // and not a record that could not be read back.
    EXPECT_TRUE(registry.Write(Unregistered{}).is_null());
    EXPECT_THROW(JsonTypeRegistry<Effect>::Default().Register<Fade>("fade"), DuplicateKeyError);
}

TEST(JsonTypeRegistry, PolymorphicFieldsReadAndWriteThroughTheRegistry) {
    Registered();
    ScopedLogCapture log;
    const auto sequence = Json::parse(R"({"effects": [{"type": "shake", "strength": 5}, {"type": "boom"}, {"type": "fade"}],
                                          "finale": {"type": "fade", "alpha": 0}})")
                              .get<Sequence>();
    ASSERT_EQ(sequence.effects.size(), 3u);
    EXPECT_EQ(std::dynamic_pointer_cast<Shake>(sequence.effects[0])->strength, 5);
    EXPECT_EQ(sequence.effects[1], nullptr); // unknown type: logged, null entry
    EXPECT_NE(std::dynamic_pointer_cast<Fade>(sequence.effects[2]), nullptr);
    EXPECT_EQ(std::dynamic_pointer_cast<Fade>(sequence.finale)->alpha, 0.0f);

    const Json written = sequence;
    // The null pointer is written as a null entry, not dropped. That keeps later entries at their
    // index, and the list still has three after reading back.
    EXPECT_EQ(written["effects"][1], nullptr);
    EXPECT_EQ(written["finale"]["type"], "fade");
    EXPECT_EQ(Json::parse(DumpJson(written)).get<Sequence>().effects.size(), 3u);
}
