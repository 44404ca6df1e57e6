/*
 * Supplies the prepare commands with their configuration and texts, and turns an absent
 * configuration or an empty list into an error whose message says what was lacking.
 */
#include "game/Sources/Runtime/System/Notifications/NotificationTexts.h"

#include "engine/Core/Errors.h"
#include "engine/Math/Random.h"
#include "game/Sources/Runtime/Configuration/FeatureConfigurationProviders.h"

namespace Client::Runtime::NotificationTexts {

// The result refers into the caller's list, so it holds only while that list lives unchanged.
const std::string& PickOne(const std::vector<std::string>& texts, std::string_view listName) {
    if (texts.empty()) {
        std::string message = "The notifications configuration has no text in ";
        message.append(listName).append(".");
        throw Engine::InvalidOperationError(message);
    }
    if (texts.size() == 1) return texts.front();
    return texts[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(texts.size())))];
}

std::string ReplacePlaceholder(std::string_view text, std::string_view value) {
    constexpr std::string_view placeholder = "{0}";
    std::string result;
    std::size_t from = 0;
    // For "Hi {0}!" and "Bob", the match at 3 appends "Hi " and "Bob", then the search resumes at
    // 6. Only the source text is searched, so a "{0}" inside the value stays as it is.
    for (std::size_t at = text.find(placeholder); at != std::string_view::npos; at = text.find(placeholder, from)) {
        result.append(text.substr(from, at - from)).append(value);
        from = at + placeholder.size();
    }
    result.append(text.substr(from));
    return result;
}

std::shared_ptr<const NotificationsConfiguration> Configuration(const std::shared_ptr<NotificationsConfigurationProvider>& provider,
                                                                std::string_view command) {
    // A null provider and a provider that returns null end in the same error below.
    std::shared_ptr<const NotificationsConfiguration> configuration = provider ? provider->Configuration() : nullptr;
    if (!configuration) {
        std::string message(command);
        message.append(": no notifications configuration is available.");
        throw Engine::InvalidOperationError(message);
    }
    return configuration;
}

} // namespace Client::Runtime::NotificationTexts
