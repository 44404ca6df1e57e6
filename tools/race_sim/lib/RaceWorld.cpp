/*
 * Builds the race service with its bot commands for the simulator, and supplies the temporary
 * folder, resource reader and analytics recorder it needs. RaceWorld feeds the options'
 * configurations to the real classes through fixed providers. The service and the promotion
 * command need each other, so they are joined through a weak pointer that is filled in last.
 */
#include "tools/race_sim/lib/RaceWorld.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include <unistd.h>

#include "engine/Storage/DataFolders.h"
#include "game/Sources/Runtime/Activities/Bots/Command/GenerateBotCommand.h"
#include "game/Sources/Runtime/Activities/Bots/Command/GenerateBotNameCommand.h"
#include "game/Sources/Runtime/Activities/Race/Command/RaceBotsCheckupCommand.h"
#include "game/Sources/Runtime/Activities/Race/Command/RaceBotsPromotionCommand.h"
#include "game/Sources/Runtime/Configuration/Features/Competitions/CalculateBetaDistributionCommand.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"

namespace RaceSim {

namespace {

using namespace Client::Runtime;

// Holds one copy of the configuration, made at construction, and hands out the same pointer on
// every Get; later changes to the options do not reach it.
template <typename T>
struct Fixed final : IConfigurationProvider<T> {
    explicit Fixed(T value) : value(std::make_shared<const T>(std::move(value))) {}
    std::shared_ptr<const T> value;
    std::shared_ptr<const T> Get() override { return value; }
};

// The avatars of the resources folder (the engine's resources need a running game).
std::shared_ptr<AvatarsCollection> BuiltInAvatars() { return AvatarsCollection::Parse(ReadResourceFile("AvatarsCollection").value_or("")); }

} // namespace

TemporaryFolder::TemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "race-sim-XXXXXX").string();
    // mkdtemp creates the folder and overwrites the six X characters in the string itself, so
    // pattern holds the real name afterwards.
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("race_sim: no temporary folder");
    path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code error;
    // The overload with an error code is used because a destructor should not throw; a folder that
    // cannot be removed is left behind without a message.
    std::filesystem::remove_all(path, error);
}

std::optional<std::string> ReadResourceFile(std::string_view name) {
    std::ifstream in(Engine::DataFolders::DefaultResources() / (std::string(name) + ".json"));
    // Only a failed open gives none. An empty file gives an empty string, which is left to the
    // parser to judge.
    if (!in) return std::nullopt;
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The base gets empty outlets, as Execute is overridden to store events instead.
Recorder::Recorder() : SendGenericAnalyticsEventCommand(Analytics::AnalyticsOutlets{}) {}
// Events pile up in sent until its reader clears it.
void Recorder::Execute(Analytics::AnalyticsEventData data) { sent.push_back(data.ToJson()); }

RaceWorld::RaceWorld(const Options& options, const std::filesystem::path& folder)
    : profile(std::make_shared<PlayerProfile>("Player")), recorder(std::make_shared<Recorder>()) {
    profile->SetCurrentLevel(10);
    provider = std::make_shared<RaceConfigurationProvider>(profile, std::make_shared<LiveOpsReadyState>(true), [] { return 0; }, folder);
    provider->SetRemoteConfiguration(std::make_shared<const RaceConfiguration>(options.race));
    auto behaviour = std::make_shared<Fixed<BotsBehaviorConfiguration>>(options.behaviour);
    auto beta = std::make_shared<CalculateBetaDistributionCommand>(behaviour);
    // The service is made after the command that steps through it; the command holds no owner.
    auto weak = std::make_shared<std::weak_ptr<RaceService>>();
    // The lambda shares the weak pointer's cell, which is still empty here and is set once the
    // service exists. Until then, or after the service is gone, lock gives null and the step is
    // skipped. A strong pointer could form a cycle, since the service is given this command too.
    auto promotion = std::make_shared<RaceBotsPromotionCommand>(behaviour, profile, [weak](int key) {
        if (auto service = weak->lock()) service->IncrementRacerPosition(key);
    });
    checkup = std::make_shared<RaceBotsCheckupCommand>(profile, provider, beta, promotion);
    RaceService::Collaborators with;
    with.profile = profile;
    with.configuration = provider;
    with.names = std::make_shared<Fixed<BotNamesConfiguration>>(options.names);
    with.behaviour = behaviour;
    with.generateBot = std::make_shared<GenerateBotCommand>(
        std::make_shared<GenerateBotNameCommand>(std::make_shared<Fixed<BotNamesGenerationConfiguration>>(options.templates)), behaviour,
        BuiltInAvatars());
    // The service gets the same beta and promotion objects that the check-up command was built
    // with, not second copies.
    with.beta = beta;
    with.promotion = promotion;
    with.checkup = checkup;
    with.analytics = RaceService::Analytics::Over(recorder, profile);
    with.folder = folder;
    service = std::make_shared<RaceService>(std::move(with));
    *weak = service;
}

} // namespace RaceSim
