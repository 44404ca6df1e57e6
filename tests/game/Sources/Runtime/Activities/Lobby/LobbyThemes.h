/*
 * Supplies chapter themes and a scriptable theme command for lobby tests that run without
 * downloaded bundles. LobbyThemes builds a bundle in memory, serializes it and loads it back
 * through the engine, so a theme's templates are resolved as in a real bundle.
 * ScriptedThemeCommand then hands out these themes by key, at once, late or not at all, and
 * records what was asked and when.
 */
#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/App/FrameTime.h"
#include "engine/Assets/AssetBundle.h"
#include "engine/Assets/BundleFile.h"
#include "engine/Tasks/TaskCompletionSource.h"
#include "game/Sources/Runtime/Activities/Lobby/Chapters/ThemeComponents.h"
#include "game/Sources/Runtime/System/AssetBundle/ChapterAsset.h"
#include "game/Sources/Runtime/System/Audio/BackgroundMusicInputs.h"

namespace Client::Runtime::Testing {

// Chapter themes read through the real bundle reader: each a bundle "<key>" whose templates
// are named after the key ("LobbyBackground_<key>", "LevelBackground_<key>", "Island_<key>",
// "Hexidents_<key>" with `hexidents` HexidentViews "Hexident<k>" and a skeletal component).
struct LobbyThemes {
    std::map<std::string, std::shared_ptr<ChapterAsset>> themes;

    LobbyThemes() {
        // The record type and the theme components are registered before any Add, whose bundle
        // names them as plain type strings.
        ChapterAsset::RegisterRecordType();
        ThemeComponents::Register();
    }
    // The unload is static and covers all loaded bundles, also those loaded by others while this
    // object lives.
    ~LobbyThemes() { Engine::AssetBundle::UnloadAllAssetBundles(false); }

    // Adding a key again replaces its theme in the map. Throws when the bundle does not load, so a
    // broken fixture stops the test at its source.
    std::shared_ptr<ChapterAsset> Add(const std::string& key, int hexidents = 10) {
        using nlohmann::ordered_json;
        ordered_json population = {{"name", "Hexidents_" + key},
                                   {"components", ordered_json::array({{{"type", "ShowUpdatedHexidentsCommand"}}, {{"type", "SkeletonGraphic"}}})},
                                   {"children", ordered_json::array()}};
        // The views stand in a row one unit apart: k = 3 lies at (3, 1, 0). With `hexidents` 0 the
        // children stay an empty array.
        for (int k = 0; k < hexidents; ++k)
            population["children"].push_back({{"name", "Hexident" + std::to_string(k)},
                                              {"position", {static_cast<float>(k), 1.0f, 0.0f}},
                                              {"components", ordered_json::array({{{"type", "HexidentView"}}})}});
        Engine::BundleFile file;
        file.name = key;
        const auto add = [&file](Engine::BundleAssetKind kind, const std::string& name, const ordered_json& json) {
            const std::string text = json.dump();
            file.entries.push_back({kind, name, std::vector<std::uint8_t>(text.begin(), text.end())});
        };
        // The values are entry names inside this bundle, so they must match the names added below.
        // "Island" serves both as the chapter and as its cell.
        add(Engine::BundleAssetKind::Record, "Theme",
            {{"type", "ChapterAsset"}, {"BackgoundLobbyTemplate", "Lobby"}, {"BackgoundLevelTemplate", "Level"}, {"ChapterTemplate", "Island"},
             {"HexidentsPopulationTemplate", "Hexidents"}, {"ChapterCellTemplate", "Island"}});
        add(Engine::BundleAssetKind::Template, "Lobby", {{"name", "LobbyBackground_" + key}});
        add(Engine::BundleAssetKind::Template, "Level", {{"name", "LevelBackground_" + key}});
        add(Engine::BundleAssetKind::Template, "Island", {{"name", "Island_" + key}});
        add(Engine::BundleAssetKind::Template, "Hexidents", population);
        const std::vector<std::uint8_t> bytes = file.Serialize();
        const auto bundle = Engine::AssetBundle::LoadFromMemory(bytes, key);
        if (!bundle) throw std::runtime_error("the fixture theme " + key + " does not load");
        return themes[key] = bundle->LoadAsset<ChapterAsset>("Theme");
    }
};

// The theme command over fixture themes: a key listed in `failing` throws; a key listed in
// `held` waits until Release(key).
struct ScriptedThemeCommand final : IGetChapterAssetCommand {
    // Only a reference is kept: the themes must outlive the command, and themes added later are
    // found too.
    explicit ScriptedThemeCommand(const LobbyThemes& themes) : m_themes(themes) {}

    std::vector<std::string> asked;
    std::vector<float> times; // the frame time of each ask
    std::vector<std::string> failing;
    std::map<std::string, Engine::TaskCompletionSource<std::shared_ptr<ChapterAsset>>> held;

    // The ask is recorded before anything can fail, so broken keys appear in `asked` as well.
    // Failing is tested before held and throws straight from the call, not through the task. An
    // unknown key gives a null theme, and the cancellation token is ignored.
    Engine::Task<std::shared_ptr<ChapterAsset>> Execute(std::string key, Engine::CancellationToken) override {
        asked.push_back(key);
        times.push_back(Engine::FrameTime::Current().Time());
        for (const std::string& bad : failing)
            if (bad == key) throw std::runtime_error("the theme " + key + " is broken");
        if (auto found = held.find(key); found != held.end()) return found->second.Task();
        const auto theme = m_themes.themes.find(key);
        return Engine::Task<std::shared_ptr<ChapterAsset>>::FromResult(theme == m_themes.themes.end() ? nullptr : theme->second);
    }
    // The key must be in `held`, otherwise at() throws. The entry stays there, so a later ask for
    // the key gets the task already completed.
    void Release(const std::string& key) {
        const auto theme = m_themes.themes.find(key);
        held.at(key).SetResult(theme == m_themes.themes.end() ? nullptr : theme->second);
    }

private:
    const LobbyThemes& m_themes;
};

} // namespace Client::Runtime::Testing
