#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace Hexgame::Testing {

// hexgame as its own process in the window of the X server of DISPLAY (dummy audio, the
// software renderer), its standard output and error in one file; stopped as the desktop would.
struct WindowedGame {
    pid_t pid = -1;

    WindowedGame() = default;
    WindowedGame(const WindowedGame&) = delete;
    WindowedGame& operator=(const WindowedGame&) = delete;
    ~WindowedGame() { Stop(); }

    // Starts `executable` with `arguments`; false when the process cannot be made.
    bool Start(const std::string& executable, std::vector<std::string> arguments, const std::string& output) {
        arguments.insert(arguments.begin(), executable);
        std::vector<char*> argv;
        for (std::string& a : arguments) argv.push_back(a.data());
        argv.push_back(nullptr);
        std::vector<std::string> env = {"SDL_AUDIODRIVER=dummy", "SDL_RENDER_DRIVER=software"};
        for (char** e = environ; *e; ++e) env.emplace_back(*e);
        std::vector<char*> envp;
        for (std::string& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_adddup2(&files, 1, 2);
        const bool started = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), envp.data()) == 0;
        posix_spawn_file_actions_destroy(&files);
        if (!started) pid = -1;
        return started;
    }

    // SIGTERM (the game takes it as a quit request), then up to 10 s for the exit; its exit
    // code, or -1 when it had to be killed or did not exit normally.
    int Stop() {
        using namespace std::chrono_literals;
        if (pid <= 0) return -1;
        ::kill(pid, SIGTERM);
        int status = 0;
        for (int i = 0; i < 500; ++i) {
            if (::waitpid(pid, &status, WNOHANG) == pid) {
                pid = -1;
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            std::this_thread::sleep_for(20ms);
        }
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
        pid = -1;
        return -1;
    }
};

} // namespace Hexgame::Testing
