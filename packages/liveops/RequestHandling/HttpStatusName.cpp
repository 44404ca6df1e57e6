/*
 * Maps an HTTP status code to a readable name by searching a fixed table, and falls back to the
 * number as text.
 */
#include "packages/liveops/RequestHandling/HttpStatusName.h"

#include <string_view>
#include <utility>

namespace SolVendar::LiveOpsSdk {

std::string HttpStatusName(std::int32_t status) {
    // The names are literals viewed in place, so no string is allocated until a match is returned.
    // Some differ from the usual reason phrases: 300 is "Ambiguous", 301 "Moved" and 302
    // "Redirect".
    static constexpr std::pair<std::int32_t, std::string_view> kNames[] = {
        {100, "Continue"}, {101, "SwitchingProtocols"}, {200, "OK"}, {201, "Created"}, {202, "Accepted"},
        {203, "NonAuthoritativeInformation"}, {204, "NoContent"}, {205, "ResetContent"}, {206, "PartialContent"},
        {300, "Ambiguous"}, {301, "Moved"}, {302, "Redirect"}, {303, "RedirectMethod"}, {304, "NotModified"},
        {305, "UseProxy"}, {307, "TemporaryRedirect"}, {308, "PermanentRedirect"}, {400, "BadRequest"},
        {401, "Unauthorized"}, {402, "PaymentRequired"}, {403, "Forbidden"}, {404, "NotFound"},
        {405, "MethodNotAllowed"}, {406, "NotAcceptable"}, {407, "ProxyAuthenticationRequired"},
        {408, "RequestTimeout"}, {409, "Conflict"}, {410, "Gone"}, {411, "LengthRequired"},
        {412, "PreconditionFailed"}, {413, "RequestEntityTooLarge"}, {414, "RequestUriTooLong"},
        {415, "UnsupportedMediaType"}, {416, "RequestedRangeNotSatisfiable"}, {417, "ExpectationFailed"},
        {421, "MisdirectedRequest"}, {422, "UnprocessableEntity"}, {426, "UpgradeRequired"},
        {428, "PreconditionRequired"}, {429, "TooManyRequests"}, {431, "RequestHeaderFieldsTooLarge"},
        {500, "InternalServerError"}, {501, "NotImplemented"}, {502, "BadGateway"}, {503, "ServiceUnavailable"},
        {504, "GatewayTimeout"}, {505, "HttpVersionNotSupported"}, {511, "NetworkAuthenticationRequired"},
    };
    // A linear scan that returns at the first match, so a code listed twice would yield its
    // earlier name. The order of the entries has no other effect.
    for (const auto& [code, name] : kNames)
        if (code == status) return std::string(name);
    // Codes outside the table still give usable text: 418 becomes "418" and 0 becomes "0".
    return std::to_string(status);
}

} // namespace SolVendar::LiveOpsSdk
