#include <cstdint>
#include <string>

#include "editor/REST/LevelEditorErrorResponse.h"
#include "editor/REST/LoadLevelsResponse.h"
#include "editor/REST/UploadLevelResponse.h"
#include "engine/Json/Json.h"
#include "fuzz/FuzzSupport.h"

// An answer of the level-layout service, read as each of its three records the way the
// client reads it (strictly, nesting bounded): reading never throws anything but
// FormatError, what reads writes back stably, and the error text answers for every record.
namespace {

template <typename Record>
Record ReadLeniently(const nlohmann::ordered_json& json) {
    try {
        return json.get<Record>();
    } catch (const std::exception& error) {
        Fuzz::Fail("reading an answer threw", json.dump(), error.what()); // records keep defaults for bad values
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto parsed = Engine::TryParseJson(Fuzz::Text(data, size));
    if (!parsed.Value) return 0;
    using namespace Client::LevelEditor;

    const auto list = ReadLeniently<LoadLevelsResponse>(*parsed.Value);
    Fuzz::CheckRewrite(list);
    (void)Fuzz::CheckStrictRead(*parsed.Value, list);

    const auto upload = ReadLeniently<UploadLevelResponse>(*parsed.Value);
    Fuzz::CheckRewrite(upload);
    (void)Fuzz::CheckStrictRead(*parsed.Value, upload);

    const auto error = ReadLeniently<LevelEditorErrorResponse>(*parsed.Value);
    Fuzz::CheckRewrite(error);
    (void)Fuzz::CheckStrictRead(*parsed.Value, error);
    const std::optional<std::string> text = error.GetMetaErrors();
    if (text && text->empty()) Fuzz::Fail("an error text is empty", parsed.Value->dump());
    return 0;
}
