#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

extern char** environ;

namespace Hexgame::Testing {

// How a child is started: its environment is this process's without `unset` and with `set`
// ("NAME=value", replacing an inherited NAME); its standard output and error go to
// `outputFile` when one is named, else into a pipe the parent reads (standard error to
// /dev/null with `discardErrors`).
struct ChildOptions {
    std::vector<std::string> unset;
    std::vector<std::string> set;
    std::string outputFile;
    bool discardErrors = false;
};

// A finished child: its exit code (-1 when it was killed or did not exit normally, or could
// not be started) and what it wrote to the pipe.
struct ChildOutcome {
    int exitCode = -1;
    std::string output;
    bool timedOut = false;
};

// One child process, run from an executable and its arguments (no shell between).
class ChildProcess {
public:
    ChildProcess() = default;
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess() { Stop(); }

    // False (with the reason in Error()) when the process cannot be made.
    bool Start(const std::string& executable, const std::vector<std::string>& arguments, const ChildOptions& options = {}) {
        Stop();
        m_error.clear();
        std::vector<std::string> argumentList{executable};
        argumentList.insert(argumentList.end(), arguments.begin(), arguments.end());
        std::vector<std::string> environment = Environment(options);
        int ends[2] = {-1, -1};
        const bool piped = options.outputFile.empty();
        if (piped && ::pipe2(ends, O_CLOEXEC) != 0) return Fail("pipe", errno);
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        if (piped) {
            posix_spawn_file_actions_adddup2(&files, ends[1], 1);
            if (options.discardErrors)
                posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
            else
                posix_spawn_file_actions_adddup2(&files, ends[1], 2);
        } else {
            posix_spawn_file_actions_addopen(&files, 1, options.outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            posix_spawn_file_actions_adddup2(&files, 1, 2);
        }
        const std::vector<char*> argv = Pointers(argumentList);
        const std::vector<char*> envp = Pointers(environment);
        const int spawned = ::posix_spawn(&m_pid, argv[0], &files, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&files);
        if (piped) ::close(ends[1]);
        if (spawned != 0) {
            m_pid = -1;
            if (piped) ::close(ends[0]);
            return Fail("cannot start " + executable, spawned);
        }
        m_pipe = piped ? ends[0] : -1;
        return true;
    }

    // Reads the pipe until it closes, then waits for the exit; past `limit` the child is killed
    // and the outcome says so, with what it wrote until then.
    ChildOutcome Wait(std::chrono::milliseconds limit) {
        using Clock = std::chrono::steady_clock;
        const Clock::time_point deadline = Clock::now() + limit;
        const auto left = [&] {
            return std::max<long long>(0, std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count());
        };
        ChildOutcome outcome;
        while (m_pipe >= 0 && left() > 0) {
            pollfd readable{m_pipe, POLLIN, 0};
            const int ready = ::poll(&readable, 1, static_cast<int>(std::min<long long>(left(), 1000)));
            if (ready < 0 && errno != EINTR) break;
            if (ready <= 0) continue;
            char buffer[4096];
            const ssize_t n = ::read(m_pipe, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) ClosePipe();
            else outcome.output.append(buffer, static_cast<std::size_t>(n));
        }
        while (m_pid > 0) {
            if (const int code = Reaped(); code != Running) {
                outcome.exitCode = code;
                break;
            }
            if (left() == 0) {
                Kill();
                outcome.timedOut = true;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ClosePipe();
        return outcome;
    }

    // SIGTERM (hexgame takes it as a quit request), then up to `grace` for the exit; its exit
    // code, or -1 when it had to be killed, did not exit normally or was not running.
    int Stop(std::chrono::milliseconds grace = std::chrono::seconds(10)) {
        int code = -1;
        if (m_pid > 0) {
            ::kill(m_pid, SIGTERM);
            const auto deadline = std::chrono::steady_clock::now() + grace;
            while ((code = Reaped()) == Running && std::chrono::steady_clock::now() < deadline)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            if (code == Running) {
                Kill();
                code = -1;
            }
        }
        ClosePipe();
        return code;
    }

    pid_t Pid() const { return m_pid; }
    const std::string& Error() const { return m_error; }

private:
    static constexpr int Running = -2;

    static std::vector<std::string> Environment(const ChildOptions& options) {
        const auto named = [](const std::vector<std::string>& names, std::string_view entry, bool assignments) {
            const std::string_view name = entry.substr(0, entry.find('='));
            return std::any_of(names.begin(), names.end(), [&](const std::string& n) {
                return (assignments ? std::string_view(n).substr(0, n.find('=')) : std::string_view(n)) == name;
            });
        };
        std::vector<std::string> environment;
        for (char** e = environ; e && *e; ++e)
            if (!named(options.unset, *e, false) && !named(options.set, *e, true)) environment.emplace_back(*e);
        environment.insert(environment.end(), options.set.begin(), options.set.end());
        return environment;
    }
    static std::vector<char*> Pointers(std::vector<std::string>& strings) {
        std::vector<char*> pointers;
        for (std::string& s : strings) pointers.push_back(s.data());
        pointers.push_back(nullptr);
        return pointers;
    }

    // The exit code once the child has ended (-1 unless it exited normally), else Running.
    int Reaped() {
        int status = 0;
        const pid_t got = ::waitpid(m_pid, &status, WNOHANG);
        if (got == 0 || (got < 0 && errno == EINTR)) return Running;
        m_pid = -1;
        return got > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    void Kill() {
        ::kill(m_pid, SIGKILL);
        while (::waitpid(m_pid, nullptr, 0) < 0 && errno == EINTR) {
        }
        m_pid = -1;
    }
    void ClosePipe() {
        if (m_pipe >= 0) ::close(m_pipe);
        m_pipe = -1;
    }
    bool Fail(const std::string& what, int error) {
        m_error = what + ": " + std::strerror(error);
        return false;
    }

    pid_t m_pid = -1;
    int m_pipe = -1;
    std::string m_error;
};

// Runs `executable` with `arguments` to its end, or kills it after `limit`; a child that cannot
// be started has exit code -1 and the reason as its output.
inline ChildOutcome RunChild(const std::string& executable, const std::vector<std::string>& arguments,
                             const ChildOptions& options = {}, std::chrono::milliseconds limit = std::chrono::minutes(2)) {
    ChildProcess child;
    if (!child.Start(executable, arguments, options)) return {-1, child.Error(), false};
    return child.Wait(limit);
}

// hexgame run headless and on its own: no display, none of the developer's service overrides.
inline ChildOptions HeadlessHexgameOptions() {
    ChildOptions options;
    options.unset = {"DISPLAY", "WAYLAND_DISPLAY", "HEXGAME_GAME_SERVER_URL", "HEXGAME_LIVEOPS_URL", "HEXGAME_TEST_ADS", "HEXGAME_STORE_SCRIPT", "HEXGAME_PUSH_TOKEN_URL", "HEXGAME_CONSENT_REQUIRED"};
    return options;
}

} // namespace Hexgame::Testing
