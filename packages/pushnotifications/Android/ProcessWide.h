#pragma once

#include <memory>
#include <mutex>

namespace SolVendar::PushNotifications {

// A device service the process has once: the one set, else a fresh Default made on the
// first read after none was set.
template <typename Interface, typename Default>
class ProcessWide final {
public:
    static std::shared_ptr<Interface> Get() {
        std::lock_guard lock(s_mutex);
        if (!s_current) s_current = std::make_shared<Default>();
        return s_current;
    }
    static void Set(std::shared_ptr<Interface> current) {
        std::lock_guard lock(s_mutex);
        s_current = std::move(current);
    }

private:
    static inline std::mutex s_mutex;
    static inline std::shared_ptr<Interface> s_current;
};

} // namespace SolVendar::PushNotifications
