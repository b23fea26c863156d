/*
 * Gives a test a folder tree of its own and points the process environment at it while the object
 * lives. Set and Unset note the value they find before they change it, and the destructor puts
 * those values back before it deletes the folder. The environment is shared by the whole process,
 * so homes that overlap must end in reverse order of creation.
 */
#pragma once
// A private home for one test: HOME, XDG folders and APPDATA point into a fresh temporary
// folder, restored afterwards.
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

class ScopedTestHome {
public:
    ScopedTestHome() {
        char templ[] = "/tmp/kvtestXXXXXX";
        const char* d = ::mkdtemp(templ);
        root = d ? d : "/tmp";
        Set("HOME", root + "/home");
        Set("XDG_CONFIG_HOME", root + "/home/.config");
        Set("XDG_CONFIG_DIRS", root + "/etc/xdg");
        Set("XDG_DATA_HOME", root + "/home/.local/share");
        Unset("APPDATA");
        Run("mkdir -p '" + root + "/home/.config' '" + root + "/etc/xdg' '" + root +
            "/home/.local/share'");
    }
    ~ScopedTestHome() {
        for (auto it = saved.rbegin(); it != saved.rend(); ++it) {
            if (it->had)
                ::setenv(it->name.c_str(), it->value.c_str(), 1);
            else
                ::unsetenv(it->name.c_str());
        }
        // Without a folder from mkdtemp, root is plain /tmp, which lacks this prefix and so is not
        // deleted.
        if (root.rfind("/tmp/kvtest", 0) == 0)
            Run("rm -rf '" + root + "'");
    }
    ScopedTestHome(const ScopedTestHome&) = delete;
    ScopedTestHome& operator=(const ScopedTestHome&) = delete;

    void Set(const std::string& name, const std::string& value) {
        Remember(name);
        ::setenv(name.c_str(), value.c_str(), 1);
    }
    void Unset(const std::string& name) {
        Remember(name);
        ::unsetenv(name.c_str());
    }
    static void Run(const std::string& cmd) {
        if (std::system(cmd.c_str()) != 0) {
        }
    }
    static void WriteFile(const std::string& path, const std::string& bytes) {
        std::ofstream f(path, std::ios::binary);
        f << bytes;
    }
    static std::string ReadFile(const std::string& path) {
        std::ifstream f(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }

    std::string root;

private:
    struct Saved {
        std::string name, value;
        bool had;
    };
    // Keeps the first value per name: HOME found as /a, then set to /b and /c, goes back to /a.
    // The flag had tells an unset variable from an empty one.
    void Remember(const std::string& name) {
        for (const auto& s : saved)
            if (s.name == name)
                return;
        const char* v = std::getenv(name.c_str());
        saved.push_back({name, v ? v : "", v != nullptr});
    }
    std::vector<Saved> saved;
};
