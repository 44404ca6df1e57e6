#pragma once

#include <utility>

namespace SolVendar::Ads {

// The platform's form of a value that exists for iOS and Android; the system runs as Android.
struct PlatformHelper final {
    template <typename T>
    static T GetId(T /*ios*/, T android) {
        return android;
    }
    PlatformHelper() = delete;
};

} // namespace SolVendar::Ads
