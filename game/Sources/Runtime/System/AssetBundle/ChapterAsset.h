#pragma once

#include <memory>
#include <string>

#include "engine/Assets/ObjectTemplate.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Scenes/Object.h"
#include "game/Sources/Runtime/System/AssetBundle/AssetInfo.h"

namespace Engine {
class AssetRecordRegistry;
}

namespace Client::Runtime {

// A chapter's theme, the one asset of its bundle that matters: its lobby and level
// backgrounds, its island, its hexidents, its board cell and two ambient clips.
//
// In a bundle it is the record {"type": "ChapterAsset", "<field>": "<asset name>", ...}
// whose fields name the bundle's own templates and clips; a field left out, or naming no
// asset of that kind, stays empty (logged as a warning). A field that is no text fails the
// bundle's load.
class ChapterAsset final : public Engine::Object, public IAssetBundleReportFullInfo {
public:
    static constexpr const char* RecordType = "ChapterAsset";

    ChapterAsset() : Object(RecordType) {}

    std::shared_ptr<Engine::ObjectTemplate> BackgoundLobbyTemplate;
    std::shared_ptr<Engine::ObjectTemplate> BackgoundLevelTemplate;
    std::shared_ptr<Engine::ObjectTemplate> ChapterTemplate;
    std::shared_ptr<Engine::ObjectTemplate> HexidentsPopulationTemplate;
    std::shared_ptr<Engine::ObjectTemplate> ChapterCellTemplate;
    std::shared_ptr<Engine::AudioClip> LobbyAmbientSoundEffect;
    std::shared_ptr<Engine::AudioClip> GameFieldSoundEffect;

    // One "<field> equals null. " line per missing template, in field order; the clips are
    // not checked.
    AssetInfo GetAssetInfo() const override;
    AssetInfo Info() const override { return GetAssetInfo(); }
    bool IsValid() const override { return GetAssetInfo().Errors.empty(); }

    // Registers the record type with `registry` (the default one when null) once; later calls do
    // nothing. The lobby components its templates may name are registered by the lobby
    // (ThemeComponents::Register, called with the game's scene table).
    static void RegisterRecordType(Engine::AssetRecordRegistry* registry = nullptr);

protected:
    void DestroyNow() override { MarkDestroyed(); }
};

} // namespace Client::Runtime
