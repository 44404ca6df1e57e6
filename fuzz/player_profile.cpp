#include "fuzz/FuzzSupport.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfileJson.h"

namespace {

// The counts the reader refuses when negative never reach the game.
void CheckRefusals(const Client::Runtime::PlayerProfile& p) {
    const int counts[] = {p.PlayerLives(), p.CurrentLevel(), p.CurrentLevelLoseNumber(), p.SoftCurrency(),
                          p.HammerPowerupsNumber(), p.ShufflePowerupsNumber(), p.HandPowerupsNumber(),
                          p.OnBoardingTutorialPassCount(), p.WinStreak(), p.SessionsCount, p.PurchaseCount,
                          p.LevelAttemptNumber, p.AttemptedLevel, p.RateUsShowCount, p.LeagueRunsCount};
    for (const int count : counts)
        if (count < 0) Fuzz::Fail("a negative count was read", std::to_string(count));
    for (const auto& [day, losses] : p.CurrentDCLevelsLoseNumber)
        if (losses < 0) Fuzz::Fail("a negative loss count was read", std::to_string(losses));
}

} // namespace

// The player profile file: reading never throws, refuses negative counts, and whatever loads
// is written, read and written again to the same bytes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Client::Runtime;
    PlayerProfileJson::ParseResult first;
    try {
        first = PlayerProfileJson::Parse(Fuzz::Text(data, size));
    } catch (const std::exception& error) {
        Fuzz::Fail("reading a profile threw", error.what());
    }
    if (!first.Profile) return 0;
    CheckRefusals(*first.Profile);
    const std::string firstText = PlayerProfileJson::ToText(*first.Profile);
    const auto again = PlayerProfileJson::Parse(firstText);
    if (!again.Profile) Fuzz::Fail("a written profile does not read back", firstText, again.Error);
    const std::string secondText = PlayerProfileJson::ToText(*again.Profile);
    if (secondText != firstText) Fuzz::Fail("a profile does not write back the same", firstText, secondText);
    return 0;
}
