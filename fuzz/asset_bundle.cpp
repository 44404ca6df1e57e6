#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/Assets/AssetBundle.h"
#include "engine/Assets/BundleFile.h"
#include "fuzz/FuzzSupport.h"
#include "game/Sources/Runtime/Activities/Lobby/Chapters/ThemeComponents.h"
#include "game/Sources/Runtime/System/AssetBundle/ChapterAsset.h"

// Bundle files (downloaded chapter themes): any bytes load or fail with a logged error, never
// crash; a bundle that loads lists exactly the entries its file holds, in order, and unloads.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool registered = [] {
        Client::Runtime::ChapterAsset::RegisterRecordType();
        Client::Runtime::ThemeComponents::Register();
        return true;
    }();
    (void)registered;
    (void)Fuzz::Text(data, size);
    const std::span<const std::uint8_t> bytes(data, size);
    auto bundle = Engine::AssetBundle::LoadFromMemory(bytes, "fuzz");
    Engine::BundleFile file;
    std::string error;
    const bool parsed = Engine::BundleFile::Parse(bytes, file, error);
    if (bundle && !parsed) Fuzz::Fail("a bundle loaded from a file that does not parse", error);
    if (bundle) {
        const auto names = bundle->GetAllAssetNames();
        if (names.size() != file.entries.size()) Fuzz::Fail("a loaded bundle lost entries", file.name);
        for (std::size_t i = 0; i < names.size(); ++i)
            if (names[i] != file.entries[i].name) Fuzz::Fail("a loaded bundle reordered its entries", names[i]);
        bundle->Unload(true);
    }
    if (!Engine::AssetBundle::GetAllLoadedAssetBundles().empty()) Fuzz::Fail("a bundle stayed loaded", "");
    return 0;
}
