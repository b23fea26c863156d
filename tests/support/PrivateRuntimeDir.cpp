// Every test program runs with a runtime folder of its own, so that the instance marker of a
// running Kavero (or of another test) never gets in its way.
#include <cstdlib>
#include <dirent.h>
#include <string>
#include <unistd.h>

namespace {

class PrivateRuntimeDir {
public:
    PrivateRuntimeDir() {
        char templ[] = "/tmp/kvrunXXXXXX"; // mkdtemp: mode 0700
        if (const char* d = ::mkdtemp(templ)) {
            m_dir = d;
            ::setenv("XDG_RUNTIME_DIR", d, 1);
        }
    }
    ~PrivateRuntimeDir() {
        // Only the program that made it cleans up (not a forked child).
        if (m_dir.empty() || ::getpid() != m_owner)
            return;
        if (DIR* d = ::opendir(m_dir.c_str())) {
            while (dirent* e = ::readdir(d))
                if (std::string(e->d_name) != "." && std::string(e->d_name) != "..")
                    ::unlink((m_dir + "/" + e->d_name).c_str());
            ::closedir(d);
        }
        ::rmdir(m_dir.c_str());
    }
    PrivateRuntimeDir(const PrivateRuntimeDir&) = delete;
    PrivateRuntimeDir& operator=(const PrivateRuntimeDir&) = delete;

private:
    std::string m_dir;
    pid_t m_owner = ::getpid();
};

const PrivateRuntimeDir g_runtimeDir;

} // namespace
