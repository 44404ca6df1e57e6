#include <cstddef>
#include <cstdint>

#include "engine/Assets/AssetComponentRegistry.h"
#include "engine/Assets/AssetResolver.h"
#include "engine/Assets/EngineAssetComponents.h"
#include "engine/Assets/ObjectTemplate.h"
#include "engine/Core/Errors.h"
#include "fuzz/FuzzSupport.h"
#include "packages/liveops/Popup/PopupComponents/PopupComponentTypes.h"

// A creative's popup template description (downloaded): it reads with the popup component
// types and the engine's own (its canvas, rectangles, images, labels, buttons) or fails with
// FormatError only, whatever the components' fields hold.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Engine::AssetComponentRegistry& registry = []() -> Engine::AssetComponentRegistry& {
        static Engine::AssetComponentRegistry made;
        Engine::EngineAssetComponents::RegisterInto(made);
        SolVendar::LiveOpsSdk::PopupComponentTypes::Register(&made);
        return made;
    }();
    const auto json = Fuzz::ParseJson(Fuzz::Text(data, size));
    if (!json) return 0;
    try {
        (void)Engine::ObjectTemplate::Read("popup", *json, Engine::EmptyAssetResolver{}, registry);
    } catch (const Engine::FormatError&) {
    } catch (const std::exception& error) {
        Fuzz::Fail("reading a popup template threw something other than FormatError", error.what());
    }
    return 0;
}
