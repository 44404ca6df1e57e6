#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Tasks/Task.h"
#include "packages/popups/Popups/Popup.h"

namespace SolVendar::Popups {

// The start-up popup manager, one per process (Instance).
// - RegisterPopup: by Name; a later popup of a registered name replaces the earlier in place.
// - IncrementAppStartCount: once per process; each registered popup that counts the start adds
//   1 to its entry of the count table (an entry of 0 is made first), one that resets drops to
//   0; then the whole table is saved as one JSON object under AppStartPerPopupPrefsKey.
// - ShowPopups(source): the names of the remote order in turn (a name listed twice twice);
//   an unregistered name is logged and skipped; a due popup's Show is awaited before the next
//   name. A popup that throws ends the walk and the task with its error; saved counts stay.
//   Lines from the Info level only.
class PopupManager {
public:
    static constexpr const char* AppStartPerPopupPrefsKey = "SVD_PopupManager_AppStartCount";
    using Entry = std::pair<std::string, int>;

    virtual ~PopupManager() = default;

    // Made and Init'ed on the first read with none.
    static PopupManager& Instance();
    static void SetInstance(std::unique_ptr<PopupManager> manager);
    // No instance, and the next one counts the application start again (tests).
    static void ResetForTests();

    // Reads the stored count table; an absent or unreadable one leaves the table empty.
    virtual void Init();
    void RegisterPopup(std::shared_ptr<Popup> popup);
    // IDFA, push permission, push retry and consent form, in that order.
    void RegisterStandardPopups();
    void IncrementAppStartCount();
    void IncrementGameStartCount() noexcept { ++gameStartCount; }
    Engine::Task<> ShowPopups(std::string source);

    // Every name of the table but "IDFA", then saved.
    void DebugSetAppStart(int newValue);
    // "IDFA" when the table has it, then saved.
    void DebugSetIdfaAppStart(int newValue);
    void DebugChangeGameStartCounter(int newValue) noexcept { gameStartCount = newValue; }

    int AppStartCount(const std::string& name) const;
    int GameStartCount() const noexcept { return gameStartCount; }
    bool AppStartIncremented() const noexcept { return appStartIncremented; }
    const std::vector<std::pair<std::string, std::shared_ptr<Popup>>>& RegisteredPopups() const noexcept { return registeredPopups; }
    std::shared_ptr<Popup> Find(const std::string& name) const;

protected:
    void Save() const;

    // In registration order (the order of the saved table's new entries).
    std::vector<std::pair<std::string, std::shared_ptr<Popup>>> registeredPopups;
    std::vector<Entry> appStartCountPerPopup;
    bool appStartIncremented = false;
    int gameStartCount = 0;

private:
    int& Count(const std::string& name);
};

// The debug menu's reach into the manager.
struct PopupManagerDebugHelper final {
    static void SetAppStartCount(int value) { PopupManager::Instance().DebugSetAppStart(value); }
    static void SetIdfaAppStartCount(int value) { PopupManager::Instance().DebugSetIdfaAppStart(value); }
    static void SetGameStartCount(int value) { PopupManager::Instance().DebugChangeGameStartCounter(value); }
};

} // namespace SolVendar::Popups
