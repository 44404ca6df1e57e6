#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Core/Errors.h"
#include "game/Sources/Runtime/Configuration/NotificationsConfiguration.h"

namespace Client::Runtime {

class NotificationsConfigurationProvider;

// Helpers of the prepare commands.
namespace NotificationTexts {

// One text of the list, each with equal chance through the engine's random source (one draw;
// none for a list of one).
// An empty list raises InvalidOperationError naming the list; nothing is read outside it.
const std::string& PickOne(const std::vector<std::string>& texts, std::string_view listName);

// The text with every literal "{0}" replaced by `value`. Nothing else is read as a format:
// other braces and placeholders stay as they are.
std::string ReplacePlaceholder(std::string_view text, std::string_view value);

// The provider's configuration; InvalidOperationError when there is no provider or it serves none.
std::shared_ptr<const NotificationsConfiguration> Configuration(const std::shared_ptr<NotificationsConfigurationProvider>& provider,
                                                                std::string_view command);

// The command's dependency; InvalidOperationError naming the command and the missing part.
template <typename T>
T& Required(const std::shared_ptr<T>& part, std::string_view command, std::string_view what) {
    if (!part) {
        std::string message(command);
        message.append(": no ").append(what).append(" is available.");
        throw Engine::InvalidOperationError(message);
    }
    return *part;
}

} // namespace NotificationTexts
} // namespace Client::Runtime
