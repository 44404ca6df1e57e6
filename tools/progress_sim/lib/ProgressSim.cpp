/*
 * Replays a step script on a saved player profile under a fake clock, printing one JSON line after
 * loading and one per step, then saves the profile. Main checks the arguments and parses the whole
 * script before Run opens the profile, so bad input changes nothing there. Run installs the clock,
 * random source, dispatcher and log capture first, because loading and the steps depend on them.
 * Apply performs a step on the ProgressWorld, and print reports the resulting state and empties
 * the collected analytics and log, so each line shows what came up since the one before.
 */
#include "tools/progress_sim/lib/ProgressSim.h"

#include <charconv>
#include <chrono>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <system_error>

#include "engine/App/Runtime.h"
#include "engine/Core/Log.h"
#include "engine/Json/Json.h"
#include "engine/Math/Random.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Tasks/MainThreadDispatcher.h"
#include "engine/Time/Clock.h"
#include "engine/Time/FakeClock.h"
#include "game/Sources/Runtime/System/PlayerProfile/PlayerProfileProvider.h"
#include "game/Sources/Runtime/System/PlayerProfile/SavePlayerProfileCommand.h"
#include "tools/progress_sim/lib/ProgressWorld.h"

namespace ProgressSim {

namespace {

using namespace Client::Runtime;
using Json = nlohmann::ordered_json;

constexpr const char* Usage = "usage: progress_sim --data-dir DIR --now TIME (2024-01-01T00:00:00Z) --script FILE [--seed N]\n";
// 4 shifted left by 20 bits is 4194304 bytes.
constexpr std::uintmax_t MaxScriptBytes = 4u << 20;
// The wait given to the final save.
constexpr std::chrono::seconds SaveWait{10};

// The warnings and errors of the step under way, for its line.
class StepLog final : public Engine::ILogSink {
public:
    // Filters by level itself, so entries of other levels stay out of the output whatever level
    // the log is set to.
    void Write(const Engine::LogEntry& entry) override {
        if (entry.level == Engine::LogLevel::Error || entry.level == Engine::LogLevel::Warning)
            lines.push_back((entry.level == Engine::LogLevel::Error ? "error: " : "warning: ") + entry.message);
    }
    std::vector<std::string> lines;
};

// Puts a StepLog in place as the log's sink for its lifetime, remembering the previous sink and
// level so that the destructor can restore both.
class ScopedStepLog final {
public:
    ScopedStepLog() : m_previous(Engine::Log::SetSink(log)), m_level(Engine::Log::Level()) {
        Engine::Log::SetLevel(Engine::LogLevel::Warning);
    }
    ~ScopedStepLog() {
        Engine::Log::SetSink(m_previous);
        Engine::Log::SetLevel(m_level);
    }
    // Not copyable, since each copy would restore the sink and the level once more when it is
    // destroyed.
    ScopedStepLog(const ScopedStepLog&) = delete;
    ScopedStepLog& operator=(const ScopedStepLog&) = delete;
    // Must stay declared before m_previous: members are initialised in declaration order, and the
    // initialiser of m_previous passes this pointer to SetSink.
    std::shared_ptr<StepLog> log = std::make_shared<StepLog>();

private:
    std::shared_ptr<Engine::ILogSink> m_previous;
    Engine::LogLevel m_level;
};

// A streak without an id gets a null "id", and one without rewards an empty "milestones" list, so
// the keys are the same on every line.
Json StreakJson(const Streak& streak) {
    Json json;
    json["id"] = streak.Id() ? Json(*streak.Id()) : Json(nullptr);
    json["joined"] = streak.Joined();
    json["finished"] = streak.Finished();
    json["progress"] = streak.Progress();
    json["endDate"] = streak.EndDate().ToRoundTripString();
    json["milestones"] = Json::array();
    if (streak.Rewards())
        for (const auto& [target, claimed] : *streak.Rewards()) json["milestones"].push_back({{"target", target}, {"claimed", claimed}});
    return json;
}

// A missing chest becomes a JSON null instead of being left out, so the chests after it keep their
// index.
Json ChestJson(const std::shared_ptr<WeeklyRewardData>& chest) {
    if (!chest) return nullptr;
    return {{"target", chest->Target}, {"claimed", chest->Claimed}};
}

Json WeeklyQuestsJson(const WeeklyQuests& week) {
    Json json;
    json["week"] = week.CurrentWeekIndex();
    json["endDate"] = week.EndDate().ToRoundTripString();
    json["stars"] = week.EarnedStars();
    json["quests"] = Json::array();
    for (const auto& [type, quest] : week.Quests()) {
        // Quests are addressed by type, not by place, so an empty entry can be dropped without
        // shifting anything.
        if (!quest) continue;
        json["quests"].push_back({{"type", type},
                                  {"id", quest->ConfigId},
                                  {"progress", quest->QuestProgress()},
                                  {"target", quest->Target},
                                  {"stars", quest->StarReward},
                                  {"claimed", quest->Claimed()}});
    }
    json["chests"] = Json::array();
    // The place in this list is the INDEX that "claim chest" takes, as both go by WeeklyRewards.
    for (const auto& chest : week.WeeklyRewards()) json["chests"].push_back(ChestJson(chest));
    json["carried"] = Json::array();
    for (const auto& chest : week.UnclaimedWeeklyRewards()) json["carried"].push_back(ChestJson(chest));
    return json;
}

// Exceptions are left to Run. The casts to int lose nothing, because the script parser limits
// indexes to 1000 either way and notified values to 1000000.
void Apply(const Step& step, ProgressWorld& world, Engine::FakeClock& clock) {
    using Kind = Step::Kind;
    switch (step.kind) {
    case Kind::Win: world.Win(); break;
    case Kind::Restart: world.Restart(); break;
    case Kind::Join: world.profile->Streak()->Join(); break;
    case Kind::ClaimStreak: world.streak->ClaimStreakReward(static_cast<int>(step.value)); break;
    case Kind::ClaimQuest: world.weeklyQuests->ClaimQuest(step.name); break;
    case Kind::ClaimChest: {
        const auto& chests = world.profile->WeeklyQuests()->WeeklyRewards();
        // Tested while the value is still signed, before the cast to size_t. With three chests, -1
        // and 3 are both outside; the claim is then still made, with a null chest.
        const bool inside = step.value >= 0 && step.value < static_cast<long long>(chests.size());
        world.weeklyQuests->ClaimWeeklyReward(inside ? chests[static_cast<std::size_t>(step.value)] : nullptr);
        break;
    }
    case Kind::Notify: world.observer->Notify(step.name, static_cast<int>(step.value)); break;
    case Kind::Advance: {
        // The span is compared with the time left before the greatest date, so a date past the end
        // is not computed. When it does not fit, the clock stays and the error shows up in this
        // step's "log".
        const Engine::TimeSpan span = Engine::TimeSpan::FromSeconds(static_cast<double>(step.value));
        if (Engine::DateTime::MaxValue() - clock.UtcNow() < span)
            Engine::Log::Error("The clock would pass the last day of 9999; it stays at {}", clock.UtcNow().ToRoundTripString());
        else clock.Advance(span);
        break;
    }
    case Kind::Tick: world.Tick(); break;
    }
}

// Reads into long long because the seed's limit of 4000000000 is beyond a 32-bit int; it still
// fits the uint32_t the caller casts to.
long long ToNumber(std::string_view text, const char* what, long long high) {
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size() || value < 0 || value > high)
        throw std::invalid_argument(std::string(what) + " must be a whole number from 0 to " + std::to_string(high));
    return value;
}

std::string ReadScript(const std::filesystem::path& path) {
    std::error_code error;
    // The error_code overloads do not throw filesystem_error, which the handler in Main would not
    // catch; a path that cannot be examined is reported as no file.
    if (!std::filesystem::is_regular_file(path, error)) throw std::invalid_argument("--script " + path.string() + " is no file");
    // Checked before reading, so an oversized file is not pulled into memory.
    if (std::filesystem::file_size(path, error) > MaxScriptBytes) throw std::invalid_argument("--script " + path.string() + " is over 4 MB");
    std::ifstream in(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A failed open sets failbit without eofbit, which is the state this catches.
    if (!in && !in.eof()) throw std::invalid_argument("cannot read --script " + path.string());
    return text;
}

} // namespace

int Run(const Options& options, std::ostream& out, std::ostream& err) {
    const auto clock = std::make_shared<Engine::FakeClock>(options.now);
    Engine::ScopedClock scopedClock(clock);
    Engine::ScopedRandomSource random(std::make_shared<Engine::MersenneRandomSource>(options.seed));
    Engine::ScopedMainThreadDispatcher dispatcher;
    // Captures before the runtime and the profile are set up, so warnings from loading appear in
    // the "load" line.
    ScopedStepLog capture;
    Engine::RuntimeOptions runtimeOptions;
    runtimeOptions.persistentDataPath = options.dataDir;
    Engine::Runtime runtime(runtimeOptions);
    runtime.Scenes().SetActiveScene(runtime.Scenes().CreateScene("ProgressSim"));

    PlayerProfileProvider profiles(options.dataDir);
    const std::shared_ptr<PlayerProfile> profile = profiles.GetPlayerProfile();
    // A non-empty SavesHeld is the reason why the profile cannot be written. It is checked before
    // the world is built, so no step runs whose result could not be kept.
    if (!profiles.SavesHeld().empty()) {
        err << "progress_sim: the profile in " << options.dataDir.string() << " cannot be written safely (" << profiles.SavesHeld()
            << "); nothing was run\n";
        return NotSaved;
    }
    ProgressWorld world(profile, options.dataDir);

    const auto print = [&](int line, std::string_view step) {
        Json json;
        json["line"] = line;
        json["step"] = std::string(step);
        json["time"] = clock->UtcNow().ToRoundTripString();
        json["level"] = profile->CurrentLevel();
        json["streak"] = StreakJson(*profile->Streak());
        json["weeklyQuests"] = WeeklyQuestsJson(*profile->WeeklyQuests());
        json["analytics"] = Json::array();
        for (const auto& event : world.recorder->sent) json["analytics"].push_back(event);
        json["log"] = capture.log->lines;
        // Emptied after being copied into the line; otherwise each line would repeat the events
        // and messages of the earlier ones.
        world.recorder->sent.clear();
        capture.log->lines.clear();
        // An indent of -1 keeps the object on one line, and the replace handler substitutes
        // invalid UTF-8 in a message where dump would otherwise throw.
        out << json.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
    };
    print(0, "load");
    for (const Step& step : options.script.steps) {
        try {
            Apply(step, world, *clock);
        } catch (const std::exception& error) {
            // A step that throws does not end the run: the exception goes to the log, the state is
            // printed as the step left it, and the next step follows.
            Engine::Log::Exception(error, step.text);
        }
        print(step.line, step.text);
    }

    SavePlayerProfileCommand save(profile, options.dataDir);
    // Two conditions, because a save that reports success still counts as failed when a write has
    // failed.
    if (!save.SaveForQuit(SaveWait) || save.FailedWrites() > 0) {
        err << "progress_sim: the profile was not written to " << options.dataDir.string() << '\n';
        // print emptied the log after the last step, so these lines are what was logged since
        // then, during saving.
        for (const std::string& line : capture.log->lines) err << "  " << line << '\n';
        return NotSaved;
    }
    return Done;
}

int Main(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    try {
        Options options;
        std::optional<std::filesystem::path> script;
        // Needed because options.now alone does not tell whether --now was given.
        bool hasNow = false;
        for (std::size_t i = 0; i < arguments.size(); ++i) {
            const std::string& argument = arguments[i];
            // Every option takes a value, so this comes before the names are compared; an unknown
            // option in last place is therefore reported as lacking a value.
            if (i + 1 >= arguments.size()) throw std::invalid_argument(argument + " needs a value");
            const std::string& value = arguments[++i];
            if (argument == "--data-dir") options.dataDir = value;
            else if (argument == "--script") script = value;
            else if (argument == "--seed") options.seed = static_cast<std::uint32_t>(ToNumber(value, "--seed", 4'000'000'000LL));
            else if (argument == "--now") {
                const auto now = Engine::DateTime::TryParse(value);
                // A time that parses but is not marked as UTC is refused as well.
                if (!now || now->Kind() != Engine::DateTimeKind::Utc)
                    throw std::invalid_argument("--now is a UTC time such as 2024-01-01T00:00:00Z, got '" + value.substr(0, 40) + "'");
                options.now = *now;
                hasNow = true;
            } else throw std::invalid_argument("unknown option " + argument.substr(0, 40));
        }
        // Checked after the loop, so the options may come in any order.
        if (options.dataDir.empty() || !hasNow || !script) throw std::invalid_argument("--data-dir, --now and --script are required");
        std::error_code error;
        if (!std::filesystem::is_directory(options.dataDir, error))
            throw std::invalid_argument("--data-dir " + options.dataDir.string() + " is no folder");
        std::string why;
        auto parsed = Script::Parse(ReadScript(*script), why);
        if (!parsed) throw std::invalid_argument(script->string() + ": " + why);
        options.script = std::move(*parsed);
        return Run(options, out, err);
    } catch (const std::invalid_argument& error) {
        err << "progress_sim: " << error.what() << '\n' << Usage;
        return BadInput;
    }
}

} // namespace ProgressSim
