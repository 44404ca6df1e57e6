/*
 * Hands one input text to five record types in turn, and the first rule a type breaks ends the
 * process through Fuzz::Fail.
 */
#include "fuzz/FuzzSupport.h"
#include "game/Sources/Runtime/Configuration/Features/DailyRewardsConfiguration.h"
#include "game/Sources/Runtime/Configuration/Features/LeaderboardSave.h"
#include "game/Sources/Runtime/Configuration/Features/LeaguesConfiguration.h"
#include "game/Sources/Runtime/Configuration/Features/RaceConfiguration.h"
#include "game/Sources/Runtime/Configuration/Features/StreaksConfiguration.h"

// The feature records and their snapshot files: reading never throws, and whatever reads is
// written, read and written again to the same bytes.
namespace {
template <typename T>
void RoundTrip(std::string_view text, const char* name) {
    using namespace Client::Runtime;
    std::optional<T> first;
    std::string error;
    try {
        first = FeatureRecord::Parse<T>(text, error);
    } catch (const std::exception& e) {
        Fuzz::Fail(name, e.what());
    }
    // A refused text is an expected outcome and ends the check for this type only; the next type
    // still gets the same input.
    if (!first) return;
    const std::string firstText = RecordJson::RecordText(*first);
    const std::optional<T> again = FeatureRecord::Parse<T>(firstText, error);
    // Here a refusal is a failure, because the text came from the writer and not from the fuzzer.
    if (!again) Fuzz::Fail("a written record does not read back", firstText, error);
    const std::string secondText = RecordJson::RecordText(*again);
    // The input is not compared, since it may be spaced differently from what RecordText writes;
    // the first written text is the baseline.
    if (secondText != firstText) Fuzz::Fail("a record does not write back the same", firstText, secondText);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Client::Runtime;
    // The first call also installs the log sink that drops messages, so it comes before any
    // parsing.
    const std::string_view text = Fuzz::Text(data, size);
    RoundTrip<LeaderboardSave>(text, "reading a leaderboard threw");
    RoundTrip<LeagueLeaderboardConfiguration>(text, "reading a league threw");
    RoundTrip<StreakConfiguration>(text, "reading a streak threw");
    RoundTrip<RaceConfiguration>(text, "reading a race threw");
    RoundTrip<DailyRewardsConfiguration>(text, "reading a ladder threw");
    return 0;
}
