#pragma once

#include "packages/pushnotifications/PushNotifications/ITagManager.h"

namespace SolVendar::PushNotifications {

// Stores nothing: each operation only logs its name and the tag's ("Set tag: 'level'"; the
// value is never logged); GetTag answers the empty text.
class DummyTagManager final : public ITagManager {
public:
    void Init() override {}
    std::string GetTag(const std::string& tagName) override;
    void SetTag(const std::string& tagName, const std::string& tagValue) override;
    void DeleteTag(const std::string& tagName) override;
    void DeleteAllTags() override;
};

} // namespace SolVendar::PushNotifications
