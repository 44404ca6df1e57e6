#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Core/Event.h"

namespace Engine {

// Starts the desktop's handler for a URL that Application::OpenURL accepted.
class IUrlOpener {
public:
    virtual ~IUrlOpener() = default;
    virtual void Open(const std::string& url) = 0;
    // Open, and whether the URL reached something that opens it (false: nothing could start,
    // logged); by default whatever Open does counts as opened.
    virtual bool TryOpen(const std::string& url) {
        Open(url);
        return true;
    }
};

// Only logs the URL (headless runs).
class LogUrlOpener final : public IUrlOpener {
public:
    void Open(const std::string& url) override;
};

// Starts `program` (searched on PATH unless it holds a slash) with `arguments`, each one argv
// entry, without a shell. Returns the child's process id, or -1 (logged) when it cannot start.
int SpawnProcess(const std::string& program, const std::vector<std::string>& arguments);

// Runs `xdg-open <url>` without a shell: the URL is one argument of its own. TryOpen is false
// when xdg-open cannot start (not installed, say).
class SystemUrlOpener final : public IUrlOpener {
public:
    void Open(const std::string& url) override;
    bool TryOpen(const std::string& url) override;
};

// The application as components see it: frame rate, focus and pause, quitting, folders and
// URLs. Focus and pause changes reported by the platform are applied in the pause-and-focus
// phase of the frame: the state changes, every awakened behaviour on an active object gets
// OnApplicationFocus / OnApplicationPause, then the event is raised. A report that repeats
// the current state is ignored, except the first focus report, which is always delivered (a
// window gaining focus when it opens tells the behaviours so).
class Application final {
public:
    Application(bool headless, std::filesystem::path persistentDataPath, std::filesystem::path resourcesPath);

    static Application& Current();

    // Frames per second the real loop aims at; 0 or less runs as fast as it can.
    int TargetFrameRate() const noexcept { return m_targetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond) noexcept { m_targetFrameRate = framesPerSecond; }

    bool IsFocused() const noexcept { return m_focused; }
    bool IsPaused() const noexcept { return m_paused; }
    bool IsHeadless() const noexcept { return m_headless; }

    // Asks the loop to end after this frame: OnApplicationQuit reaches every awakened
    // behaviour on an active object and Quitting is raised in the frame's last phase.
    void Quit() noexcept { m_quitRequested = true; }
    bool IsQuitRequested() const noexcept { return m_quitRequested; }

    const std::filesystem::path& PersistentDataPath() const noexcept { return m_persistentDataPath; }
    const std::filesystem::path& ResourcesPath() const noexcept { return m_resourcesPath; }

    // Accepts http and https URLs and "mailto:" links to one address with an optional subject
    // and body (percent-encoded; no other header, so no second address), schemes in any case,
    // no control characters; hands them to the URL opener. Anything else is refused with a
    // warning. True when accepted and handed to an opener that could start.
    bool OpenURL(std::string_view url);
    void SetUrlOpener(std::shared_ptr<IUrlOpener> opener);

    // Reports from the platform, applied in the next pause-and-focus phase.
    void NotifyFocus(bool focused);
    void NotifyPause(bool paused);

    Event<bool> FocusChanged;
    Event<bool> PauseChanged;
    Event<> Quitting;

private:
    friend class Runtime;

    struct Change {
        bool isPause;
        bool value;
    };

    int m_targetFrameRate = -1;
    bool m_focused = true;
    bool m_focusReported = false;
    bool m_paused = false;
    bool m_headless;
    bool m_quitRequested = false;
    bool m_quitSent = false;
    std::filesystem::path m_persistentDataPath;
    std::filesystem::path m_resourcesPath;
    std::shared_ptr<IUrlOpener> m_urlOpener;
    std::vector<Change> m_pending;
};

} // namespace Engine
