#include "engine/App/Application.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>

#include "engine/App/Runtime.h"
#include "engine/Core/Log.h"

extern char** environ;

namespace Engine {

namespace {

bool IsWebUrl(std::string_view url) {
    auto colon = url.find(':');
    if (colon == std::string_view::npos) return false;
    std::string scheme(url.substr(0, colon));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
    if (scheme != "http" && scheme != "https") return false;
    if (url.substr(colon + 1, 2) != "//" || url.size() <= colon + 3) return false;
    return std::none_of(url.begin(), url.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; });
}

} // namespace

void LogUrlOpener::Open(const std::string& url) { Log::Info("OpenURL (headless, not opened): {}", url); }

int SpawnProcess(const std::string& program, const std::vector<std::string>& arguments) {
    std::vector<std::string> storage;
    storage.reserve(arguments.size() + 1);
    storage.push_back(program);
    storage.insert(storage.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& argument : storage) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    int result = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
    if (result != 0) {
        Log::Error("Cannot start '{}': {}.", program, std::strerror(result));
        return -1;
    }
    return static_cast<int>(pid);
}

void SystemUrlOpener::Open(const std::string& url) {
    int pid = SpawnProcess("xdg-open", {url});
    if (pid <= 0) return;
    // Reap the handler without blocking the frame.
    std::thread([pid] {
        int status = 0;
        while (waitpid(static_cast<pid_t>(pid), &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
}

Application::Application(bool headless, std::filesystem::path persistentDataPath, std::filesystem::path resourcesPath)
    : m_headless(headless),
      m_persistentDataPath(std::move(persistentDataPath)),
      m_resourcesPath(std::move(resourcesPath)) {}

Application& Application::Current() { return Runtime::Current().App(); }

bool Application::OpenURL(std::string_view url) {
    if (!IsWebUrl(url)) {
        Log::Warning("OpenURL refused a URL that is not http or https.");
        return false;
    }
    if (m_urlOpener) m_urlOpener->Open(std::string(url));
    return true;
}

void Application::SetUrlOpener(std::shared_ptr<IUrlOpener> opener) {
    m_urlOpener = opener ? std::move(opener) : std::make_shared<LogUrlOpener>();
}

void Application::NotifyFocus(bool focused) { m_pending.push_back({false, focused}); }

void Application::NotifyPause(bool paused) { m_pending.push_back({true, paused}); }

} // namespace Engine
