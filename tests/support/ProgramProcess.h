#pragma once
// Starts a copy of the built program as its own process, in a private program folder and
// home, and waits for its end.
#include "tests/support/TestEnv.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

class ProgramProcess {
public:
    // A fresh copy of the program folder (settings and data files of the program are
    // written there and in the private home only).
    ProgramProcess() {
        folder = home.root + "/bin";
        ScopedTestHome::Run("cp -r '" KV_PROGRAM_DIR "' '" + folder + "'");
        home.Set("XDG_RUNTIME_DIR", home.root);
    }
    ~ProgramProcess() { Kill(); }
    ProgramProcess(const ProgramProcess&) = delete;
    ProgramProcess& operator=(const ProgramProcess&) = delete;

    // Starts the program with the extra environment; the output goes to log.txt.
    void Start(const std::vector<std::pair<std::string, std::string>>& env) {
        const std::string exe = folder + "/Kavero";
        const std::string log = home.root + "/log.txt";
        pid = ::fork();
        if (pid == 0) {
            for (const auto& [name, value] : env)
                ::setenv(name.c_str(), value.c_str(), 1);
            if (::chdir(home.root.c_str()) != 0)
                ::_exit(126);
            if (!std::freopen(log.c_str(), "w", stdout) || !std::freopen(log.c_str(), "a", stderr))
                ::_exit(126);
            ::execl(exe.c_str(), exe.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
    }

    bool Running() {
        if (pid <= 0)
            return false;
        int status = 0;
        const pid_t r = ::waitpid(pid, &status, WNOHANG);
        if (r == 0)
            return true;
        pid = -1;
        code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return false;
    }

    // The exit code (128 + signal when killed by one), or -1 when it did not end in time.
    int Wait(int seconds) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (Running()) {
            if (std::chrono::steady_clock::now() > end) {
                Kill();
                return -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return code;
    }

    void Kill() {
        if (pid > 0) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
            pid = -1;
        }
    }

    std::string Log() const { return ScopedTestHome::ReadFile(home.root + "/log.txt"); }

    ScopedTestHome home;
    std::string folder;

private:
    pid_t pid = -1;
    int code = -1;
};
