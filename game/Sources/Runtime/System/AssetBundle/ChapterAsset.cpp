/*
 * Builds a ChapterAsset from its bundle record and reports which templates it lacks.
 * RegisterRecordType gives Read to the registry under the record type's name; Read then looks up
 * each field's asset name and asks the resolver for the template or clip.
 */
#include "game/Sources/Runtime/System/AssetBundle/ChapterAsset.h"

#include <set>

#include "engine/Assets/AssetRecordRegistry.h"
#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"

namespace Client::Runtime {
namespace {

// An absent field and a JSON null both give an empty name, meaning that no asset was named. Any
// other non-text value throws, which ends Read before it returns an asset.
std::string NameIn(const Engine::Json& record, const char* field) {
    const auto value = record.find(field);
    if (value == record.end() || value->is_null()) return {};
    if (!value->is_string()) throw Engine::FormatError(std::string("\"") + field + "\" must name an asset");
    return value->get<std::string>();
}

// Only logs: a null result is passed on, so a name the bundle lacks leaves the field empty and
// reading continues. An empty name gives no warning.
template <typename T>
std::shared_ptr<T> Find(const std::string& name, const char* field, std::shared_ptr<T> found) {
    if (!name.empty() && !found) Engine::Log::Warning("ChapterAsset: {} names \"{}\", which the bundle does not hold", field, name);
    return found;
}

std::shared_ptr<Engine::Object> Read(const Engine::Json& record, const Engine::AssetResolver& resolver) {
    auto asset = std::make_shared<ChapterAsset>();
    const auto templateOf = [&](const char* field) {
        const std::string name = NameIn(record, field);
        return Find(name, field, name.empty() ? nullptr : resolver.Template(name));
    };
    const auto clipOf = [&](const char* field) {
        const std::string name = NameIn(record, field);
        return Find(name, field, name.empty() ? nullptr : resolver.Clip(name));
    };
    // These strings are the record's keys and must match the bundle data letter for letter. A
    // changed one would read as an absent field, silently leaving the member null.
    asset->BackgoundLobbyTemplate = templateOf("BackgoundLobbyTemplate");
    asset->BackgoundLevelTemplate = templateOf("BackgoundLevelTemplate");
    asset->ChapterTemplate = templateOf("ChapterTemplate");
    asset->HexidentsPopulationTemplate = templateOf("HexidentsPopulationTemplate");
    asset->ChapterCellTemplate = templateOf("ChapterCellTemplate");
    asset->LobbyAmbientSoundEffect = clipOf("LobbyAmbientSoundEffect");
    asset->GameFieldSoundEffect = clipOf("GameFieldSoundEffect");
    return asset;
}

} // namespace

AssetInfo ChapterAsset::GetAssetInfo() const {
    AssetInfo info;
    // One missing template is enough to make IsValid return false, since that only asks whether
    // Errors is empty.
    const auto check = [&info](const std::shared_ptr<Engine::ObjectTemplate>& value, const char* field) {
        if (!value) info.Errors.push_back(std::string(field) + " equals null. ");
    };
    check(BackgoundLobbyTemplate, "BackgoundLobbyTemplate");
    check(BackgoundLevelTemplate, "BackgoundLevelTemplate");
    check(ChapterTemplate, "ChapterTemplate");
    check(HexidentsPopulationTemplate, "HexidentsPopulationTemplate");
    check(ChapterCellTemplate, "ChapterCellTemplate");
    return info;
}

void ChapterAsset::RegisterRecordType(Engine::AssetRecordRegistry* registry) {
    Engine::AssetRecordRegistry& target = registry ? *registry : Engine::AssetRecordRegistry::Default();
    // The check is made per registry, so registering with one does not stop a later call from
    // registering with another.
    if (!target.Contains(RecordType)) target.Register(RecordType, Read);
}

} // namespace Client::Runtime
