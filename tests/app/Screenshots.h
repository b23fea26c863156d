#pragma once
// Where window tests put their screenshots: $KV_SCREENSHOT_DIR when set, else the folder given.
#include <cstdlib>
#include <string>

inline std::string ScreenshotPath(const std::string& fallbackFolder, const std::string& name) {
    const char* dir = std::getenv("KV_SCREENSHOT_DIR");
    return (dir && *dir ? std::string(dir) : fallbackFolder) + "/" + name;
}
