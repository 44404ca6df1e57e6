#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "engine/App/Runtime.h"
#include "engine/Storage/MemorySettingsStore.h"
#include "fuzz/FuzzSupport.h"
#include "packages/platform/Json/JSON.h"
#include "packages/platform/RemoteConfig/RemoteConfig.h"
#include "packages/platform/Storage/Storage.h"

// The remote configuration's layers from outside text: the input is the local overrides text,
// a NUL, the saved downloaded-layer file, a NUL, then one lookup path per line. Loading never
// fails on a bad saved file, and no reader throws on any path.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("hex-fuzz-remote-config-" + std::to_string(::getpid()));
    static Engine::Runtime runtime(
        Engine::RuntimeOptions{true, folder, {}, std::make_shared<Engine::MemorySettingsStore>()});

    std::string_view text = Fuzz::Text(data, size);
    const std::size_t first = text.find('\0');
    const std::string_view overrides = text.substr(0, first);
    std::string_view rest = first == std::string_view::npos ? std::string_view() : text.substr(first + 1);
    const std::size_t second = rest.find('\0');
    const std::string_view saved = rest.substr(0, second);
    std::string_view paths = second == std::string_view::npos ? std::string_view() : rest.substr(second + 1);

    SolVendar::JSON::WriteFile(SolVendar::Storage::Lifetime().FilePathForKey(SolVendar::RemoteConfig::RemoteConfig::SimpleStorageKey),
                               saved);
    SolVendar::RemoteConfig::RemoteConfig config;
    config.DefaultValuesProvider =
        std::make_shared<SolVendar::RemoteConfig::DictionaryDefaultValuesProvider>(nlohmann::ordered_json::object());
    try {
        config.SetLocalOverrides(overrides);
    } catch (const Engine::Error&) {
        // Malformed overrides are the caller's error.
    }
    while (!paths.empty()) {
        const std::size_t end = paths.find('\n');
        const std::string_view path = paths.substr(0, end);
        (void)config.GetBoolWithExplicitDefaultValue(path, true);
        (void)config.GetIntWithExplicitDefaultValue(path, 5);
        (void)config.GetLongWithExplicitDefaultValue(path, 5);
        (void)config.GetFloatWithExplicitDefaultValue(path, 5.0f);
        (void)config.GetStringWithExplicitDefaultValue(path, "default");
        (void)config.GetObject<nlohmann::ordered_json>(path);
        (void)config.GetObjectsArray<int>(path);
        if (end == std::string_view::npos) break;
        paths.remove_prefix(end + 1);
    }
    return 0;
}
