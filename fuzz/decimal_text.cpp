#include <optional>
#include <string>

#include "engine/Core/Decimal.h"
#include "engine/Core/Errors.h"
#include "fuzz/FuzzSupport.h"

// Decimal text: Parse and TryParse agree, Parse fails only with FormatError or
// OverflowError, and a value that reads is written as text that reads back to the
// same value and scale.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Engine::Decimal;
    const auto text = Fuzz::Text(data, size);
    std::optional<Decimal> parsed;
    try {
        parsed = Decimal::Parse(text);
    } catch (const Engine::FormatError&) {
    } catch (const Engine::OverflowError&) {
    }
    const std::optional<Decimal> tried = Decimal::TryParse(text);
    if (parsed.has_value() != tried.has_value() || (parsed && tried->GetBits() != parsed->GetBits()))
        Fuzz::Fail("Decimal::Parse and TryParse disagree");
    if (!parsed) return 0;
    const std::string written = parsed->ToString();
    const std::optional<Decimal> again = Decimal::TryParse(written);
    if (!again || again->GetBits() != parsed->GetBits())
        Fuzz::Fail("a written Decimal does not read back", written, again ? again->ToString() : "(none)");
    return 0;
}
