#include "game/Sources/Runtime/Configuration/DailyChallengeExtensions.h"

#include "engine/App/Runtime.h"

namespace Client::Runtime {

std::string DailyChallengeConstants::GetDailyChallengeSaveName(const Engine::DateTime& date) {
    std::string name = date.ToString("dd-MM-yy");
    name.append("_saved_level_dc.json");
    return name;
}

std::filesystem::path DailyChallengeExtensions::DailyChallengeSavePath(const Engine::DateTime& date) {
    return Engine::Runtime::Current().App().PersistentDataPath() / DailyChallengeConstants::GetDailyChallengeSaveName(date);
}

} // namespace Client::Runtime
