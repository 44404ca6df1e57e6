#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Assets/Hash128.h"
#include "engine/Scenes/Object.h"

namespace Engine {

class AssetRecordRegistry;

// The record "AssetBundleManifest" of a manifest bundle: the bundle names in order, each
// with its content hash.
// Record: {"type": "AssetBundleManifest", "bundles": [{"name": a bundle name, "hash": 32
// hexadecimal digits}]}; a missing or malformed member, an empty name or a name listed twice
// fails the record. Names are kept as written: whoever uses one as a file or cache name checks it.
class AssetBundleManifest final : public Object {
public:
    struct Entry {
        std::string name;
        Hash128 hash;
    };

    explicit AssetBundleManifest(std::vector<Entry> entries);

    std::vector<std::string> GetAllAssetBundles() const;
    // The zero hash for a name the manifest does not list.
    Hash128 GetAssetBundleHash(std::string_view name) const;
    const std::vector<Entry>& Entries() const noexcept { return m_entries; }

    // The record's JSON form.
    static std::string ToRecordJson(const std::vector<Entry>& entries);
    // Registers the record type with `registry` once; later calls do nothing.
    static void RegisterRecordType(AssetRecordRegistry& registry);

protected:
    void DestroyNow() override { MarkDestroyed(); }

private:
    std::vector<Entry> m_entries;
};

} // namespace Engine
