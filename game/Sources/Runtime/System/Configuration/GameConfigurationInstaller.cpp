/*
 * Loads the level, order and chapter records from JSON files in a data folder, falling back to
 * built-in resources, and binds them together with the configuration providers. InstallBindings
 * reads the loading settings first, because they decide whether LoadLevelFiles may use the stored
 * levels and order at all. A built-in copy that is used is also written to the folder, so a later
 * start can read it from there. Levels and order are checked as a pair, since an order is of use
 * only with levels that carry its ids. The providers are bound only after all three records, and
 * an absent order or chapters record ends the installation early.
 */
#include "game/Sources/Runtime/System/Configuration/GameConfigurationInstaller.h"

#include <memory>
#include <string>
#include <unordered_set>

#include "engine/App/Application.h"
#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Io/AtomicFile.h"
#include "engine/Json/Json.h"
#include "engine/Storage/Resources.h"
#include "game/Sources/Runtime/Configuration/AdBreakConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/Chapters/ZorvikGameChapterLevelManager.h"
#include "game/Sources/Runtime/Configuration/DailyChallengeConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/DailyChallengeExtensions.h"
#include "game/Sources/Runtime/Configuration/DailyChallengeLevelChoice.h"
#include "game/Sources/Runtime/Configuration/DownloadedConfigurations.h"
#include "game/Sources/Runtime/Configuration/FeatureConfigurationProviders.h"
#include "game/Sources/Runtime/Configuration/Features/DailyRewardsConfiguration.h"
#include "game/Sources/Runtime/Configuration/Features/LiveOpsReadyState.h"
#include "game/Sources/Runtime/Configuration/Features/RaceConfiguration.h"
#include "game/Sources/Runtime/Configuration/Features/StreaksConfiguration.h"
#include "game/Sources/Runtime/Configuration/GameConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/GenericLevelConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/HandConfigurationProviders.h"
#include "game/Sources/Runtime/Configuration/HapticsConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/AssetBundle/ChapterAssetStates.h"

namespace Client::Runtime {

namespace fs = std::filesystem;

namespace {

// The resource name has no extension while the stored file has one. Both constants concern the
// levels record; the other records carry their own ResourceName and FileName.
constexpr std::string_view LevelsResourceName = "LevelsConfiguration";
constexpr std::string_view LevelsFileName = "LevelsConfiguration.json";

// The persistent file's text; none when it is missing or can't be read (logged).
std::optional<std::string> ReadPersistent(const fs::path& path) {
    // There are three outcomes: a missing file returns none without a log entry, a file that
    // exists but fails to read returns none with an error, and otherwise the text is returned.
    // Callers see the first two as the same and fall back to the built-in copy.
    Engine::FileReadResult file = Engine::AtomicFile::Read(path);
    if (file.Missing()) return std::nullopt;
    if (!file.Ok()) {
        Engine::Log::Error("{} can't be read ({}); the built-in copy is used", path.string(), file.error);
        return std::nullopt;
    }
    // The content is a member of a local, so without the explicit move the whole file text would
    // be copied into the result.
    return std::move(file.content);
}

// A failed write is logged and nothing more: the caller already holds the parsed record and goes
// on with it, so a full disk or read-only folder doesn't stop the game from getting its levels.
void WriteCopy(const fs::path& path, std::string_view text) {
    if (const Engine::FileWriteResult written = Engine::AtomicFile::Write(path, text); !written)
        Engine::Log::Error("The built-in copy can't be written to {}: {}", path.string(), written.error);
}

// The built-in resource parsed, then written to the persistent path. None, logged as
// "Failed to load JSON file: <file>", when it is missing or can't be read.
template <typename T, typename Parse>
std::optional<T> CopyBuiltIn(std::string_view resource, std::string_view fileName, const fs::path& path, Parse parse) {
    const std::optional<std::string> text = Engine::Resources::LoadText(resource);
    // A missing resource and one that doesn't parse both end up as an empty optional here, so the
    // single check below covers both.
    std::optional<T> parsed = text ? parse(*text) : std::nullopt;
    if (!parsed) {
        Engine::Log::Error("Failed to load JSON file: {}", fileName);
        return std::nullopt;
    }
    // The write comes after the parse has succeeded, so built-in text that can't be parsed never
    // replaces what is stored at the path. The raw text is written, not the record turned back
    // into JSON.
    WriteCopy(path, *text);
    return parsed;
}

// The persistent record, or none (the reason logged) when it is missing or can't be read.
template <typename T, typename Parse>
std::optional<T> ReadRecord(const fs::path& path, Parse parse) {
    const std::optional<std::string> text = ReadPersistent(path);
    if (!text) return std::nullopt;
    std::optional<T> parsed = parse(*text);
    // Only a file that was read but didn't parse is reported here, as ReadPersistent has already
    // logged a failed read. This function doesn't write anything itself; the overwriting happens
    // when the caller reacts to the empty result with a built-in copy.
    if (!parsed) Engine::Log::Error("{} can't be read; the built-in copy is used and written over it", path.string());
    return parsed;
}

std::optional<LevelsOrderConfiguration> CopyBuiltInOrder(const fs::path& folder) {
    return CopyBuiltIn<LevelsOrderConfiguration>(LevelsOrderConfiguration::ResourceName, LevelsOrderConfiguration::FileName,
                                                 folder / LevelsOrderConfiguration::FileName,
                                                 &LevelsOrderConfiguration::Parse);
}

// The first id of the order that no level has; none when every id has a level.
std::optional<std::string> FirstMissingLevel(const LevelsConfiguration& levels, const LevelsOrderConfiguration& order) {
    std::unordered_set<std::string> ids;
    // A level without an id can't go into the string set, so its presence is tracked apart. An
    // order entry without an id then counts as matched when at least one level has none either.
    bool nullId = false;
    // When the record has no list, the set stays empty and the very first order entry is reported
    // as missing.
    if (levels.Levels)
        for (const auto& level : *levels.Levels) {
            if (!level) continue;
            if (level->Id()) ids.insert(*level->Id());
            else nullId = true;
        }
    for (const auto& [id, override] : order.Levels) {
        // With levels "a", "b" and one without an id, the order "a", null, "c" passes the first
        // two entries and returns "c". With the level "a" alone, the order "a", null returns
        // "<null>", a text meant for the log and not an id to look up.
        if (id ? !ids.contains(*id) : !nullId) return id.value_or("<null>");
    }
    return std::nullopt;
}

// Binds one plain provider over the context's registry.
template <typename Provider, typename... Contracts>
void BindOverRegistry(Engine::DiContainer& container) {
    // The lambda captures nothing and takes the registry from the container passed to it.
    // TryResolve is used because the registry is optional, so Provider must accept a null pointer
    // in its constructor.
    container.Bind<Provider, Contracts...>()
        .FromMethod([](Engine::DiContainer& c) {
            return std::make_shared<Provider>(c.TryResolve<DownloadedConfigurations>());
        })
        .AsSingle();
}

// The providers read the downloads registered in the run's DownloadedConfigurations when one
// is bound; without it they stand alone and serve their built-in resources. The snapshot
// providers keep their files in `folder`.
void BindProviders(Engine::DiContainer& container, const fs::path& folder) {
    // The folder is captured by value in this and the other snapshot factories, so they don't
    // depend on the reference parameter, which may no longer be valid when a factory runs.
    container.Bind<StreaksConfigurationProvider>()
        .FromMethod([folder](Engine::DiContainer& c) {
            return std::make_shared<StreaksConfigurationProvider>(c.Resolve<PlayerProfile>(),
                                                                  c.TryResolve<LiveOpsReadyState>(), folder);
        })
        .AsSingle();
    container.Bind<RaceConfigurationProvider>()
        .FromMethod([folder](Engine::DiContainer& c) {
            std::shared_ptr<GameConfigurationProvider> game = c.Resolve<GameConfigurationProvider>();
            // The race provider gets a function instead of a number, so the unlock level is looked
            // up in the game configuration at each call and not frozen at construction. The
            // captured pointer keeps the game provider alive as long as the function exists.
            // Without a configuration the level is 0.
            RaceConfigurationProvider::UnlockLevel unlockLevel = [game] {
                const std::shared_ptr<const GameConfiguration> configuration = game->Configuration();
                return configuration ? configuration->RaceUnlockLevel : 0;
            };
            return std::make_shared<RaceConfigurationProvider>(
                c.Resolve<PlayerProfile>(), c.TryResolve<LiveOpsReadyState>(), std::move(unlockLevel), folder);
        })
        .AsSingle();
    container.Bind<InvisibleHandsConfigurationProvider, IConfigurationProvider<InvisibleHandsConfiguration>>()
        .FromMethod([](Engine::DiContainer& c) {
            // The stack-generation contract resolved here is bound further down in this function,
            // so this factory must not run before all the bindings are made. The contract is
            // required, while the downloads are optional.
            return std::make_shared<InvisibleHandsConfigurationProvider>(
                c.Resolve<IConfigurationProvider<StackGenerationConfiguration>>(), c.TryResolve<DownloadedConfigurations>());
        })
        .AsSingle();
    BindOverRegistry<BankStackInjectionsConfigurationProvider,
                     IConfigurationProvider<BankStackInjectionsConfiguration>>(container);
    BindOverRegistry<WeeklyQuestsConfigurationProvider>(container);
    container.Bind<DailyRewardsConfigurationProvider>()
        .FromMethod([folder](Engine::DiContainer& c) {
            return std::make_shared<DailyRewardsConfigurationProvider>(c.Resolve<PlayerProfile>(), folder,
                                                                       c.TryResolve<DownloadedConfigurations>());
        })
        .AsSingle();
    BindOverRegistry<GameConfigurationProvider>(container);
    BindOverRegistry<CellUnlockScoreTableConfigurationProvider>(container);
    BindOverRegistry<StackGenerationConfigurationProvider,
                     IConfigurationProvider<StackGenerationConfiguration>>(container);
    BindOverRegistry<NotificationsConfigurationProvider>(container);
    container.Bind<GenericLevelConfigurationProvider>().AsSingle();
    container.Bind<AdBreakConfigurationProvider>()
        .FromMethod([](Engine::DiContainer& c) {
            return std::make_shared<AdBreakConfigurationProvider>(c.TryResolve<DownloadedConfigurations>(),
                                                                  AdBreakConfigurationProvider::PlatformRemoteValue());
        })
        .AsSingle();
    // The ad break's scene-loading state joins here with the ad-break dispatcher.
    BindOverRegistry<AnalyticsConfigurationProvider>(container);
    BindOverRegistry<BotNamesConfigurationProvider>(container);
    BindOverRegistry<BotNamesGenerationConfigurationProvider>(container);
    BindOverRegistry<BotsBehaviorConfigurationProvider>(container);
    BindOverRegistry<RateUsConfigurationProvider>(container);
    BindOverRegistry<DailyChallengeConfigurationProvider>(container);
    BindOverRegistry<DailyChallengeGeneralConfigurationProvider>(container);
    // The game field's daily-challenge level, over the two daily-challenge providers.
    container.Bind<DailyChallengeLevelChoice, IDailyChallengeLevelChoice>()
        .FromMethod([](Engine::DiContainer& c) {
            // The two daily-challenge providers are required and must be bound, which the lines
            // just above do. The profile and the date state may be absent, and
            // DailyChallengeLevelChoice then receives null for them.
            return std::make_shared<DailyChallengeLevelChoice>(
                c.Resolve<DailyChallengeConfigurationProvider>(), c.Resolve<DailyChallengeGeneralConfigurationProvider>(),
                c.TryResolve<PlayerProfile>(), c.TryResolve<DailyChallengeDateState>());
        })
        .AsSingle();
    BindOverRegistry<WinnersWheelConfigurationProvider>(container);
    HapticsConfigurationProvider::BindOnce(container);
    BindOverRegistry<GameplayMechanicsConfigurationProvider>(container);
}

} // namespace

// Follows the same steps as CopyBuiltIn. The file name serves only the error message; where the
// copy is stored depends on the path argument alone.
std::optional<LevelsConfiguration> GameConfigurationInstaller::LoadResourcesLevels(std::string_view levelsConfigurationFileName,
                                                                                   const fs::path& levelsPersistentDataPath) {
    const std::optional<std::string> text = Engine::Resources::LoadText(LevelsResourceName);
    std::optional<LevelsConfiguration> levels = text ? LevelsConfiguration::Create(*text) : std::nullopt;
    if (!levels) {
        Engine::Log::Error("Failed to load JSON file: {}", levelsConfigurationFileName);
        return std::nullopt;
    }
    WriteCopy(levelsPersistentDataPath, *text);
    return levels;
}

LevelsLoadingConfiguration GameConfigurationInstaller::ReadLevelsLoadingConfiguration() {
    const std::optional<std::string> text = Engine::Resources::LoadText(LevelsLoadingConfiguration::ResourceName);
    const std::optional<nlohmann::ordered_json> json =
        text ? Engine::ParseJson(*text, LevelsLoadingConfiguration::ResourceName) : std::nullopt;
    // Valid JSON that isn't an object, such as an array, is treated like a missing resource, so
    // the conversion below only ever sees an object.
    if (!json || !json->is_object()) {
        Engine::Log::Error("Failed to load JSON file: {}", LevelsLoadingConfiguration::ResourceName);
        return {};
    }
    return json->get<LevelsLoadingConfiguration>();
}

GameConfigurationInstaller::LevelFiles GameConfigurationInstaller::LoadLevelFiles(const fs::path& folder,
                                                                                 const LevelsLoadingConfiguration& loading) {
    LevelFiles files;
    const fs::path levelsPath = folder / LevelsFileName;
    const fs::path orderPath = folder / LevelsOrderConfiguration::FileName;
    const fs::path chaptersPath = folder / ChaptersConfiguration::FileName;

    // The two flags record where each half of the pair came from. The consistency check needs them
    // to tell whether loading the built-in pair could still change anything.
    bool levelsBuiltIn = false;
    // With UseLocalLevelsOnly the stored file isn't even opened, so the record stays empty and the
    // next check loads the built-in one, which also replaces the stored file.
    if (!loading.UseLocalLevelsOnly) files.Levels = ReadRecord<LevelsConfiguration>(levelsPath, &LevelsConfiguration::Create);
    if (!files.Levels) {
        files.Levels = LoadResourcesLevels(LevelsFileName, levelsPath);
        levelsBuiltIn = true;
    }

    bool orderBuiltIn = false;
    if (!loading.UseLocalLevelsOnly) files.Order = ReadRecord<LevelsOrderConfiguration>(orderPath, &LevelsOrderConfiguration::Parse);
    if (!files.Order) {
        files.Order = CopyBuiltInOrder(folder);
        orderBuiltIn = true;
        // Without an order there is nothing to check the levels against, and the installer stops
        // binding at this point anyway, so the chapters aren't read.
        if (!files.Order) return files;
    }

    // The check needs both records. If even the built-in levels failed to load, it is skipped and
    // the order is kept as read.
    if (files.Levels) {
        if (const auto missing = FirstMissingLevel(*files.Levels, *files.Order)) {
            // When both halves are already built-in, loading them again would give the same pair,
            // so the mismatch is only logged and the pair is kept.
            if (levelsBuiltIn && orderBuiltIn) {
                Engine::Log::Error("The built-in levels order names the level {}, which the built-in levels lack", *missing);
            } else {
                Engine::Log::Error("{} names the level {}, which {} lacks; the built-in levels and order are used",
                                   LevelsOrderConfiguration::FileName, *missing, LevelsFileName);
                // Both halves are replaced even if only one was stored. For example, a stored
                // levels file with "a" and "b" beside a missing order file gets the built-in
                // order; if that names "c", the built-in levels are loaded too, and the stored
                // levels file is overwritten.
                files.Levels = LoadResourcesLevels(LevelsFileName, levelsPath);
                files.Order = CopyBuiltInOrder(folder);
                if (!files.Order) return files;
                if (files.Levels)
                    if (const auto again = FirstMissingLevel(*files.Levels, *files.Order))
                        Engine::Log::Error("The built-in levels order names the level {}, which the built-in levels lack",
                                           *again);
            }
        }
    }

    // The chapters don't depend on UseLocalLevelsOnly: a readable stored file is used whatever
    // that setting says. They aren't compared with the levels or the order either.
    files.Chapters = ReadRecord<ChaptersConfiguration>(chaptersPath, &ChaptersConfiguration::Parse);
    if (!files.Chapters)
        files.Chapters = CopyBuiltIn<ChaptersConfiguration>(ChaptersConfiguration::ResourceName, ChaptersConfiguration::FileName,
                                                            chaptersPath, &ChaptersConfiguration::Parse);
    return files;
}

void GameConfigurationInstaller::InstallBindings(Engine::DiContainer& container) {
    // A folder given to the constructor wins, and the application is asked for its path only
    // without one. The same folder later goes to the snapshot providers.
    const fs::path folder = m_folder ? *m_folder : Engine::Application::Current().PersistentDataPath();
    const LevelsLoadingConfiguration loading = ReadLevelsLoadingConfiguration();
    LevelFiles files = LoadLevelFiles(folder, loading);

    // A levels record is bound in every case, empty if need be, so resolving LevelsConfiguration
    // works even when loading failed. Code that uses it must therefore allow for a record without
    // a list.
    container.Bind<LevelsConfiguration>().FromInstance(
        std::make_shared<LevelsConfiguration>(files.Levels ? std::move(*files.Levels) : LevelsConfiguration{}));
    // From here on a missing record leaves all later bindings out, including the providers and the
    // loading settings. Code that can run in such a container has to use TryResolve for them.
    if (!files.Order) return;
    container.Bind<LevelsOrderConfiguration>().FromInstance(std::make_shared<LevelsOrderConfiguration>(std::move(*files.Order)));
    if (!files.Chapters) return;
    container.Bind<ChaptersConfiguration>().FromInstance(std::make_shared<ChaptersConfiguration>(std::move(*files.Chapters)));

    container.Bind<FirstChapterState>().AsSingle();
    container.Bind<FirstLocalChapterState>().AsSingle();
    // A CurrentChapterState that the container already has is kept, so whoever installs earlier
    // can supply their own.
    if (!container.HasBinding<CurrentChapterState>()) container.Bind<CurrentChapterState>().AsSingle();
    container.Bind<SharedChaptersAssetsState>().AsSingle();
    BindProviders(container, folder);
    container.Bind<LevelsLoadingConfiguration>().FromInstance(std::make_shared<LevelsLoadingConfiguration>(loading));
}

} // namespace Client::Runtime
