#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Json/FastJsonText.h"
#include "engine/Json/Json.h"
#include "engine/Json/JsonObjectText.h"
#include "fuzz/FuzzSupport.h"
#include "tests/engine/Json/JsonObjectTextCheck.h"

// Objects held as their text, against nlohmann's value of the same text: a text taken as
// compact is exactly DumpJson's text of its value, CompactObjectText gives that text, and a
// document parsed with its "payload" objects as text is the reference value otherwise.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = Fuzz::Text(data, size);
    const Engine::JsonParseResult reference = Engine::TryParseJson(text);
    const bool object = reference.Value && reference.Value->is_object();
    if (Engine::JsonDetail::IsCompactObjectText(text)) {
        if (!object) Fuzz::Fail("a text taken as a compact object is none", text);
        if (Engine::DumpJson(*reference.Value) != text) Fuzz::Fail("a text taken as compact is written otherwise", text);
    }
    if (const std::optional<Engine::Json> compact = Engine::CompactObjectText(text)) {
        if (!object) Fuzz::Fail("an object text made of what is no object", text);
        if (Engine::ObjectTextOf(*compact) != std::optional<std::string_view>(Engine::DumpJson(*reference.Value)))
            Fuzz::Fail("an object text differs from DumpJson's", text);
    }
    const Engine::JsonParseResult quick = Engine::TryParseJsonWithObjectTexts(text, "payload");
    if (quick.Value.has_value() != reference.Value.has_value() || quick.Error != reference.Error)
        Fuzz::Fail("parsing with object texts accepts or refuses otherwise", text);
    if (quick.Value) {
        const bool quickly = Engine::JsonDetail::ParseQuickly(text, Engine::MaxJsonDepth).has_value();
        const std::string difference = Engine::Testing::ObjectTextDifference(*quick.Value, *reference.Value, quickly ? "payload" : "");
        if (!difference.empty()) Fuzz::Fail("parsing with object texts gives another value", difference);
    }
    return 0;
}
