#pragma once

#include <string>

namespace SolVendar::PushNotifications {

// Tags of the installation at the push provider.
class ITagManager {
public:
    virtual ~ITagManager() = default;
    virtual void Init() = 0;
    virtual std::string GetTag(const std::string& tagName) = 0;
    virtual void SetTag(const std::string& tagName, const std::string& tagValue) = 0;
    virtual void DeleteTag(const std::string& tagName) = 0;
    virtual void DeleteAllTags() = 0;
};

} // namespace SolVendar::PushNotifications
