#include "engine/Json/Json.h"

namespace Engine {

std::optional<Json> ParseJson(std::string_view text, std::string_view context) {
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const std::exception& error) {
        Log::Error("Json: {} is not valid JSON: {}", context, error.what());
        return std::nullopt;
    }
}

std::string DumpJson(const Json& value, int indent) {
    return value.dump(indent, ' ', false, Json::error_handler_t::replace);
}

namespace JsonDetail {

void LogConversionFailure(std::string_view context, const std::exception& error) {
    Log::Error("Json: {} could not be read: {}", context, error.what());
}

Decimal DecimalFromNumber(double value) { return Decimal::FromDouble(value); }

} // namespace JsonDetail

} // namespace Engine
