#include "engine/Assets/AssetBundleManifest.h"

#include <set>

#include "engine/Assets/AssetRecordRegistry.h"
#include "engine/Core/Errors.h"
#include "engine/Json/Json.h"

namespace Engine {

AssetBundleManifest::AssetBundleManifest(std::vector<Entry> entries) : Object("AssetBundleManifest"), m_entries(std::move(entries)) {}

std::vector<std::string> AssetBundleManifest::GetAllAssetBundles() const {
    std::vector<std::string> names;
    names.reserve(m_entries.size());
    for (const Entry& entry : m_entries) names.push_back(entry.name);
    return names;
}

Hash128 AssetBundleManifest::GetAssetBundleHash(std::string_view name) const {
    for (const Entry& entry : m_entries)
        if (entry.name == name) return entry.hash;
    return {};
}

std::string AssetBundleManifest::ToRecordJson(const std::vector<Entry>& entries) {
    Json bundles = Json::array();
    for (const Entry& entry : entries) bundles.push_back({{"name", entry.name}, {"hash", entry.hash.ToString()}});
    return Json{{"type", "AssetBundleManifest"}, {"bundles", bundles}}.dump();
}

void AssetBundleManifest::RegisterRecordType(AssetRecordRegistry& registry) {
    if (registry.Contains("AssetBundleManifest")) return;
    registry.Register("AssetBundleManifest", [](const Json& record, const AssetResolver&) -> std::shared_ptr<Object> {
        const auto bundles = record.find("bundles");
        if (bundles == record.end() || !bundles->is_array()) throw FormatError("\"bundles\" must be an array");
        std::vector<Entry> entries;
        std::set<std::string, std::less<>> seen;
        for (const Json& bundle : *bundles) {
            if (!bundle.is_object()) throw FormatError("a bundle entry must be an object");
            const auto name = bundle.find("name");
            const auto hash = bundle.find("hash");
            if (name == bundle.end() || !name->is_string() || name->get_ref<const std::string&>().empty())
                throw FormatError("a bundle entry needs a \"name\"");
            if (hash == bundle.end() || !hash->is_string()) throw FormatError("a bundle entry needs a \"hash\"");
            const auto parsed = Hash128::Parse(hash->get_ref<const std::string&>());
            if (!parsed) throw FormatError("\"hash\" must be 32 hexadecimal digits");
            if (!seen.insert(name->get<std::string>()).second) throw FormatError("the bundle \"" + name->get<std::string>() + "\" is listed twice");
            entries.push_back({name->get<std::string>(), *parsed});
        }
        return std::make_shared<AssetBundleManifest>(std::move(entries));
    });
}

} // namespace Engine
