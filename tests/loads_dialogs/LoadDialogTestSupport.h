#pragma once
// Shared setting of the load-dialog window tests: a private home, the point as decimal
// separator, German resources, and the default load set of a country.
#include "loads/LastDatManager.h"
#include "platform/Locale.h"
#include "platform/Resources.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

class LoadDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetDecimalSeparator(L'.');
        ResetResourceModule();
        CLastDatManager::Instance().SetArea(0);
    }
    void TearDown() override {
        SetDecimalSeparator(L'.');
        ResetResourceModule();
        CLastDatManager::Instance().SetArea(0);
    }
    ScopedTestHome m_home;
};

// Where the screenshots go: $KV_SCREENSHOT_DIR when set, else /tmp.
inline std::string LoadDialogShot(const std::string& name) {
    const char* dir = std::getenv("KV_SCREENSHOT_DIR");
    return (dir && *dir ? std::string(dir) : std::string("/tmp")) + "/loaddlg_" + name + ".png";
}
