#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <unistd.h>

#include "fuzz/FuzzSupport.h"
#include "packages/platform/Json/JSON.h"

// The platform JSON helper's readers: text and file readers never throw and give the default
// for what they cannot read; what the text reader reads is written back as text that reads
// to the same value.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto text = Fuzz::Text(data, size);
    using Json = nlohmann::ordered_json;
    const Json read = SolVendar::JSON::DeserializeWithExplicitDefaultValue<Json>(text, Json("default"));
    const Json again = SolVendar::JSON::DeserializeWithExplicitDefaultValue<Json>(SolVendar::JSON::Serialize(read), Json("other"));
    if (again != read) Fuzz::Fail("a value the helper read does not read back from its own text");
    (void)SolVendar::JSON::DeserializeWithExplicitDefaultValue<std::map<std::string, int>>(text, {});

    static const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("hex-fuzz-json-" + std::to_string(::getpid()) + ".json");
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
    }
    (void)SolVendar::JSON::DeserializeFromFile<std::map<std::string, double>>(file, {});
    (void)SolVendar::JSON::ReadEncryptedFile(file);
    return 0;
}
