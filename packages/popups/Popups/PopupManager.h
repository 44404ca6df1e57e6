#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Tasks/Task.h"

namespace SolVendar::Popups {

// A start-up popup, known to the manager by its name.
class Popup {
public:
    virtual ~Popup() = default;
    virtual std::string Name() const = 0;
    // Whether the popup wants to be shown now, given the stored application starts counted
    // for it and the games started in this process.
    virtual bool IsDue(int appStarts, int gameStarts) const = 0;
    // Shows the popup; completes when it is closed.
    virtual Engine::Task<> Show(std::string source) = 0;
};

// The platform's one start-up popup manager.
// - RegisterPopup: by name; a popup of a registered name replaces the older one in its place.
// - IncrementAppStartCount: the first call of the process adds 1 to the stored start count of
//   every popup registered then ("SVD_PopupManager_AppStarts_<name>") and saves; later calls
//   do nothing.
// - IncrementGameStartCount: the games started in this process, in memory.
// - ShowPopups(source): the popups due when it starts, one after another (each closed before
//   the next opens), in the order of the remote "popups_order" list; registered names the
//   list does not name follow in their registration order. A popup that throws ends the task
//   with that error.
class PopupManager final {
public:
    static constexpr const char* AppStartsKeyPrefix = "SVD_PopupManager_AppStarts_";
    static constexpr const char* OrderKey = "popups_order";

    static PopupManager& Instance();
    // A fresh manager, and the next IncrementAppStartCount counts again (tests).
    static void ResetForTests();

    void RegisterPopup(std::shared_ptr<Popup> popup);
    void IncrementAppStartCount();
    void IncrementGameStartCount() noexcept { ++m_gameStarts; }
    Engine::Task<> ShowPopups(std::string source);

    int GameStartCount() const noexcept { return m_gameStarts; }
    int AppStartCount(std::string_view name) const;
    const std::vector<std::shared_ptr<Popup>>& Popups() const noexcept { return m_popups; }

private:
    std::vector<std::shared_ptr<Popup>> DuePopupsInOrder() const;

    std::vector<std::shared_ptr<Popup>> m_popups;
    int m_gameStarts = 0;
    static inline bool s_appStartCounted = false;
};

// The stand-ins of the platform's start-up popups: each records the sources it was shown with
// and closes at once; Due (default true) says whether it is due.
class RecordingPopup : public Popup {
public:
    explicit RecordingPopup(std::string name) : m_name(std::move(name)) {}
    std::string Name() const override { return m_name; }
    bool IsDue(int, int) const override { return Due; }
    Engine::Task<> Show(std::string source) override;

    bool Due = true;
    std::vector<std::string> ShownWith;

private:
    std::string m_name;
};

class GDPRPopup final : public RecordingPopup {
public:
    GDPRPopup() : RecordingPopup("GDPR") {}
};
class PushNotificationsPopup final : public RecordingPopup {
public:
    PushNotificationsPopup() : RecordingPopup("Allow_Notifications") {}
};
class IDFAPopup final : public RecordingPopup {
public:
    IDFAPopup() : RecordingPopup("IDFA") {}
};
class GoogleCMPPopup final : public RecordingPopup {
public:
    GoogleCMPPopup() : RecordingPopup("Google_CMP") {}
};

} // namespace SolVendar::Popups
