/*
 * Satisfies the tag interface with log lines alone, so the push service can call its tag manager
 * without a provider behind it.
 */
#include "packages/pushnotifications/PushNotifications/DummyTagManager.h"

#include "packages/pushnotifications/PushNotifications/PushLogger.h"

namespace SolVendar::PushNotifications {

std::string DummyTagManager::GetTag(const std::string& tagName) {
    PushLogger::Log("Get tag: '" + tagName + "'");
    // The answer is the same even after a SetTag for this name.
    return {};
}

void DummyTagManager::SetTag(const std::string& tagName, const std::string&) { PushLogger::Log("Set tag: '" + tagName + "'"); }

void DummyTagManager::DeleteTag(const std::string& tagName) { PushLogger::Log("Delete tag: '" + tagName + "'"); }

void DummyTagManager::DeleteAllTags() { PushLogger::Log("Delete all tags"); }

} // namespace SolVendar::PushNotifications
