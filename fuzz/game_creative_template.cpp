/*
 * Turns the input into JSON, reads it as an object template against a component registry, then
 * instantiates the template and destroys the copy at once. The registry, the folder and the
 * runtime are static, built for the first input and shared by those that follow. A FormatError
 * ends the run quietly, while another standard exception, from the reading or the making, goes to
 * Fuzz::Fail.
 */
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "engine/App/Runtime.h"
#include "engine/Assets/AssetComponentRegistry.h"
#include "engine/Assets/AssetResolver.h"
#include "engine/Assets/EngineAssetComponents.h"
#include "engine/Assets/ObjectTemplate.h"
#include "engine/Core/Errors.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Storage/MemorySettingsStore.h"
#include "fuzz/FuzzSupport.h"
#include "game/Sources/Runtime/Activities/PiggyBank/Templates/PiggyBankTemplateTypes.h"
#include "game/Sources/Runtime/Activities/SpecialOffer/Templates/SpecialOfferTemplateTypes.h"
#include "packages/liveops/Popup/PopupComponents/PopupComponentTypes.h"

// A piggy-bank or lasting-offer creative's template (downloaded): it reads with the game's
// parts, their "TemplateLinks" and the client's and engine's types, or fails with FormatError
// only; what reads is made and woken (its links set, its button calls bound) and destroyed
// without an exception.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The reference stays valid after the lambda returns because the registry inside it is static.
    // The four registrations therefore run once per process, not once per input.
    static Engine::AssetComponentRegistry& registry = []() -> Engine::AssetComponentRegistry& {
        static Engine::AssetComponentRegistry made;
        Engine::EngineAssetComponents::RegisterInto(made);
        SolVendar::LiveOpsSdk::PopupComponentTypes::Register(&made);
        Client::Runtime::PiggyBankTemplateTypes::Register(&made);
        Client::Runtime::SpecialOfferTemplateTypes::Register(&made);
        return made;
    }();
    // The process id in the name keeps fuzzers running side by side out of each other's folder.
    static const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("hex-fuzz-creative-template-" + std::to_string(::getpid()));
    static Engine::Runtime& runtime = []() -> Engine::Runtime& {
        static Engine::Runtime made(Engine::RuntimeOptions{true, folder, {}, std::make_shared<Engine::MemorySettingsStore>()});
        made.Scenes().CreateScene("Fuzz");
        return made;
    }();
    const auto json = Fuzz::ParseJson(Fuzz::Text(data, size));
    if (!json) return 0;
    std::shared_ptr<Engine::ObjectTemplate> read;
    try {
        read = Engine::ObjectTemplate::Read("popup", *json, Engine::EmptyAssetResolver{}, registry);
    } catch (const Engine::FormatError&) {
        return 0;
    } catch (const std::exception& error) {
        Fuzz::Fail("reading a creative template threw something other than FormatError", error.what());
    }
    try {
        Engine::GameObject& copy = read->Instantiate();
        // Destroying inside the same try makes a throw from teardown count as a failure too, and
        // keeps copies from piling up in the runtime that later inputs share.
        Engine::Object::DestroyImmediate(&copy);
    } catch (const std::exception& error) {
        Fuzz::Fail("making a creative template that reads threw", error.what());
    }
    (void)runtime;
    return 0;
}
