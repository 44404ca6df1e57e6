/*
 * Picks the level a scene will play, prepares a private copy of it and binds that copy with its
 * matching hand tuning. Choose first fills the members from the container, then takes a level
 * according to the game mode, lets a debug daily-challenge level replace it, fills in the generic
 * settings and finally selects the tuning. The result is kept, so InstallBindings can bind a
 * choice made earlier and chooses only when there is none. The other methods read members that
 * Resolve fills, so they must not be called before it has run.
 */
#include "game/Sources/Runtime/System/Configuration/LevelConfigurationInstaller.h"

#include <string>

#include "engine/App/Application.h"
#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "engine/Core/RuntimeLocals.h"
#include "engine/Di/DiContainer.h"
#include "engine/Io/AtomicFile.h"
#include "game/Sources/Runtime/Configuration/Board/ChipConstants.h"
#include "game/Sources/Runtime/Configuration/DebugLoadLevelId.h"
#include "game/Sources/Runtime/Configuration/GenericLevelConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/HandConfigurationProviders.h"
#include "game/Sources/Runtime/Configuration/IDailyChallengeLevelChoice.h"
#include "game/Sources/Runtime/Configuration/InvisibleHandsConfiguration.h"
#include "game/Sources/Runtime/Configuration/LevelConfigurationExtensions.h"
#include "game/Sources/Runtime/Configuration/OverrideLevelConfigurationExtension.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/State/GameModeState.h"

namespace Client::Runtime {

namespace {

bool HasText(const std::optional<std::string>& value) { return value && !value->empty(); }

// Returns the first match when several levels share an id. A level without an id never matches,
// because an empty optional isn't equal to a string, and null entries are skipped.
std::shared_ptr<const LevelConfiguration> FindById(const LevelsConfiguration& levels, const std::string& id) {
    if (levels.Levels)
        for (const auto& level : *levels.Levels)
            if (level && level->Id() == id) return level;
    return nullptr;
}

} // namespace

std::shared_ptr<const LevelsConfiguration> DebugDailyChallengeLevels::Get(const std::filesystem::path& file) {
    // Once a load has succeeded, the stored record is returned whatever path is passed, so later
    // changes to the file aren't seen through this holder.
    if (m_levels) return m_levels;
    const Engine::FileReadResult read = Engine::AtomicFile::Read(file);
    if (read.Missing()) {
        Engine::Log::Error("Can't load DailyChallengesLevelsConfiguration. Wrong file location.");
        return nullptr;
    }
    // A file that exists but can't be read takes the same way out as one that doesn't parse.
    // Nothing is stored in either case, which is what lets the next call try again.
    std::optional<LevelsConfiguration> levels = read.Ok() ? LevelsConfiguration::Create(read.content) : std::nullopt;
    if (!levels) {
        Engine::Log::Error("DailyChallengesLevelsConfiguration is null!");
        return nullptr;
    }
    m_levels = std::make_shared<const LevelsConfiguration>(std::move(*levels));
    return m_levels;
}

// Resolve is used for what the level choice can't do without, and TryResolve for what may be
// absent. Each member fetched with TryResolve can be null and has to be checked before use.
void LevelConfigurationInstaller::Resolve(Engine::DiContainer& container) {
    m_playerProfile = container.TryResolve<PlayerProfile>();
    m_levels = container.Resolve<LevelsConfiguration>();
    m_order = container.Resolve<LevelsOrderConfiguration>();
    m_gameMode = container.Resolve<GameModeState>();
    m_dailyChallenge = container.TryResolve<IDailyChallengeLevelChoice>();
    m_generic = container.Resolve<GenericLevelConfigurationProvider>();
    m_invisibleHands = container.TryResolve<IConfigurationProvider<InvisibleHandsConfiguration>>();
    // When no loading settings are bound, m_loading keeps the value it has.
    if (const auto loading = container.TryResolve<LevelsLoadingConfiguration>()) m_loading = *loading;
    m_debugLevelId = container.TryResolve<DebugLoadLevelId>();
    m_debugDailyChallengeLevelId = container.TryResolve<DebugDailyChallengeLoadLevelId>();
    // A folder or holder passed to the constructor is left alone; only unset ones are filled in,
    // so calling this again doesn't replace them.
    if (!m_dataFolder) m_dataFolder = Engine::Application::Current().PersistentDataPath();
    if (!m_debugLevels) m_debugLevels = Engine::RuntimeLocals::Current().Get<DebugDailyChallengeLevels>();
}

std::shared_ptr<const LevelConfiguration> LevelConfigurationInstaller::JourneyLevelAt(int currentLevel) {
    try {
        return LevelConfigurationExtensions::LevelConfiguration(*m_levels, *m_order, currentLevel);
    } catch (const Engine::ArgumentOutOfRangeError& error) {
        // An empty order has no level to fall back on, and the computation below would give the
        // index -1, so the original error is passed on.
        if (m_order->Levels.empty()) throw;
        // With 50 levels in the order, an index of 50 or 73 becomes 49, and -3 becomes 0.
        const int played = currentLevel < 0 ? 0 : static_cast<int>(m_order->Levels.size()) - 1;
        Engine::Log::Error("{} The level at index {} is played.", error.what(), played);
        return LevelConfigurationExtensions::LevelConfiguration(*m_levels, *m_order, played);
    }
}

std::shared_ptr<LevelConfiguration> LevelConfigurationInstaller::GetRegularLevelConfiguration() {
    std::shared_ptr<const LevelConfiguration> chosen;
    std::optional<std::string> debugId = m_debugLevelId ? m_debugLevelId->Value() : std::nullopt;
    // Text in debugId implies that m_debugLevelId isn't null, so the pointer can be used inside
    // this branch without another check.
    if (m_loading.UseLocalLevelsOnly && HasText(debugId)) {
        chosen = LevelConfigurationExtensions::DebugLevelConfiguration(*m_levels, debugId);
        m_debugLevelId->SetValue(std::nullopt);
    } else {
        // The profile is required only on this path, which is why Resolve accepts its absence and
        // a debug level can be played without one.
        if (!m_playerProfile) throw Engine::InvalidOperationError("The journey level needs the player profile.");
        chosen = JourneyLevelAt(m_playerProfile->CurrentLevel());
    }
    if (!chosen) throw Engine::InvalidOperationError("There is no level to play: the levels configuration is empty.");

    // Works on a copy of the colors. A level with colors a and b, 5 target gems and 1 target heart
    // gem ends up with a, b, the gem chip and the heart-gem chip; a target of 0 adds nothing.
    std::vector<Chip> colors = chosen->Colors();
    if (chosen->TargetGems() > 0) colors.push_back(ChipConstants::GemChipId);
    if (chosen->TargetStarGems() > 0) colors.push_back(ChipConstants::StarGemChipId);
    if (chosen->TargetHeartGems() > 0) colors.push_back(ChipConstants::HeartGemChipId);
    auto level = std::make_shared<LevelConfiguration>(*chosen, std::move(colors));

    if (!m_order->Contains(level->Id()))
        Engine::Log::Error("No level with Id {} in Level Orders Configuration", level->Id().value_or("<null>"));
    return level;
}

std::shared_ptr<const LevelConfiguration> LevelConfigurationInstaller::GetDebugDailyChallengeLevelConfiguration() {
    const std::optional<std::string> id =
        m_debugDailyChallengeLevelId ? m_debugDailyChallengeLevelId->Value() : std::nullopt;
    if (!m_loading.UseLocalDailyChallengeLevelsOnly || !HasText(id)) return nullptr;
    const auto levels = m_debugLevels->Get(*m_dataFolder / DailyChallengeLevelsConst::DailyChallengesLevelsConfigurationPath);
    if (!levels) return nullptr;
    // The id is cleared only after the levels have loaded, so a missing file leaves it in place
    // for another attempt. It is cleared before the search, so an unknown id is tried just once.
    // The local copy in id remains usable for the search and the log.
    m_debugDailyChallengeLevelId->SetValue(std::nullopt);
    auto level = FindById(*levels, *id);
    if (!level) Engine::Log::Error("No daily challenge level with id {} in DailyChallengesLevelsConfiguration; the level chosen before is played", *id);
    return level;
}

const LevelConfigurationInstaller::Choice& LevelConfigurationInstaller::Choose(Engine::DiContainer& container) {
    Resolve(container);

    std::shared_ptr<const LevelConfiguration> chosen;
    const GameMode mode = m_gameMode->Value();
    if (mode == GameMode::Journey) {
        chosen = GetRegularLevelConfiguration();
    } else if (mode == GameMode::DailyChallenge) {
        if (!m_dailyChallenge) throw Engine::InvalidOperationError("The daily-challenge level choice is not bound.");
        chosen = m_dailyChallenge->GetLevelConfiguration();
        if (!chosen) throw Engine::InvalidOperationError("There is no daily-challenge level for the chosen day.");
    } else {
        throw Engine::ArgumentOutOfRangeError("The game mode " + std::to_string(static_cast<int>(mode)) +
                                              " is neither Journey nor DailyChallenge.");
    }
    // The debug level is looked up after the mode's own choice, so an error there, such as no
    // level for the chosen day, is raised before any debug level is considered.
    if (auto debug = GetDebugDailyChallengeLevelConfiguration()) chosen = std::move(debug);

    // A copy, so that filling the settings leaves the loaded records as they are.
    auto level = std::make_shared<LevelConfiguration>(*chosen);
    // The settings must be filled in before the tuning is chosen, because ChooseTuning reads
    // InvisibleHand and ScaleBRC from this level and either may come from the generic settings.
    OverrideLevelConfigurationExtension::UpdateFrom(*level, m_generic->Get());
    auto tuning = ChooseTuning(*level);
    // The choice is stored only once everything has succeeded, so an exception on the way leaves
    // an earlier choice as it was. The returned reference shows the new content after another call
    // to Choose.
    m_choice = Choice{std::move(level), std::move(tuning)};
    return *m_choice;
}

void LevelConfigurationInstaller::InstallBindings(Engine::DiContainer& container) {
    if (!m_choice) Choose(container);
    container.Bind<LevelConfiguration>().FromInstance(m_choice->Level);
    // Without a tuning the type stays unbound, instead of being bound to null.
    if (m_choice->Tuning) container.Bind<InvisibleHandConfiguration>().FromInstance(m_choice->Tuning);
}

std::shared_ptr<InvisibleHandConfiguration> LevelConfigurationInstaller::ChooseTuning(const LevelConfiguration& level) {
    // A provider that isn't bound and one that returns no configuration are handled alike.
    const std::shared_ptr<const InvisibleHandsConfiguration> hands = m_invisibleHands ? m_invisibleHands->Get() : nullptr;
    if (!hands) {
        Engine::Log::Error("Failed to Parse JSON file: InvisibleHandConfiguration.json");
        return nullptr;
    }
    const InvisibleHandConfiguration* entry = hands->Choose(level.InvisibleHand());
    if (!entry) {
        // This check must come before front() below, which is undefined on an empty list.
        if (hands->InvisibleHands.empty()) {
            Engine::Log::Error("The invisible-hand configuration holds no tuning; level {} has none",
                               level.Id().value_or("<null>"));
            return nullptr;
        }
        Engine::Log::Error("The invisible hand \"{}\" of level {} names no tuning of the {}; the first is used",
                           level.InvisibleHand().value_or("<null>"), level.Id().value_or("<null>"),
                           hands->InvisibleHands.size());
        entry = &hands->InvisibleHands.front().second;
    }
    // The entry points into the record held by hands, so a scaled copy is made before that pointer
    // goes out of scope; the loaded tunings stay as they are for other levels.
    return std::make_shared<InvisibleHandConfiguration>(entry->ScaledForLevel(level.ScaleBRC()));
}

} // namespace Client::Runtime
