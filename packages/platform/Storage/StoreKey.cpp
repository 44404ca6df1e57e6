/*
 * Turns a store key into a file path, and refuses keys that fail the resource name check. FilePath
 * throws on a refused key, so callers that must not throw ask IsValid first and use LogRefused.
 */
#include "packages/platform/Storage/StoreKey.h"

#include <string>

#include "engine/Core/Errors.h"
#include "engine/Storage/Resources.h"
#include "packages/platform/Logging/Logs.h"

namespace SolVendar {
namespace {

// Shows a NUL byte as the two characters \0, so it stays visible in messages.
std::string Quoted(std::string_view key) {
    std::string text = "\"";
    for (char c : key) {
        if (c == '\0')
            text.append("\\0");
        else
            text.push_back(c);
    }
    text.push_back('"');
    return text;
}

} // namespace

bool StoreKey::IsValid(std::string_view key) noexcept { return Engine::Resources::IsValidName(key); }

std::filesystem::path StoreKey::FilePath(const std::filesystem::path& folder, std::string_view key) {
    if (!IsValid(key)) {
        std::string message = "The storage key ";
        message.append(Quoted(key));
        message.append(" is refused: it must be plain segments separated by \"/\".");
        throw Engine::ArgumentError(message);
    }
    // The suffix is appended, not swapped for an existing extension: "a/b.c" becomes "a/b.c.json".
    std::string name(key);
    name.append(".json");
    // An absolute right-hand path would replace the folder in this join, so the key check has to
    // come before it.
    return folder / name;
}

void StoreKey::LogRefused(std::string_view key) {
    if (auto* logger = Solvendar::Logging::Logs().Error()) {
        std::string line = "[SVDSDK] Refused storage key ";
        line.append(Quoted(key));
        logger->Log(line);
    }
}

} // namespace SolVendar
