#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/Assets/Hash128.h"
#include "engine/Json/Json.h"
#include "fuzz/FuzzSupport.h"
#include "packages/assetbundles/AssetBundles/AssetBundleManifest.h"
#include "packages/assetbundles/AssetBundles/Internal/AssetBundleConfig.h"

// Bundle manifests and the init call's bundle list: any text reads or is refused, never
// crashes; a manifest that reads holds a hash the hash type takes, and a list that reads is
// written back to the same list.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = Fuzz::Text(data, size);
    std::string error;
    if (const auto manifest = SolVendar::AssetBundles::ParseManifestText(text, error)) {
        const auto hash = Engine::Hash128::Parse(manifest->Hash);
        if (!hash || hash->ToString() != manifest->Hash) Fuzz::Fail("a read manifest holds no usable hash", manifest->Hash);
    }
    if (const auto json = Fuzz::ParseJson(text)) {
        if (const auto config = SolVendar::AssetBundles::Internal::AssetBundleConfig::FromJson(*json)) {
            const auto again = SolVendar::AssetBundles::Internal::AssetBundleConfig::FromJson(config->ToJson());
            if (!again || again->ToJson() != config->ToJson()) Fuzz::Fail("a bundle list does not read back", config->ToJson().dump());
        }
    }
    return 0;
}
