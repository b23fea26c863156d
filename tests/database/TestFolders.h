/*
 * Moves the places a test reads and writes into a new directory under /tmp and removes that
 * directory afterwards. SetUp creates the folders first, then points the environment variables and
 * the module path at them, and last installs a message box handler that answers IDOK and collects
 * the texts in messages. A derived fixture that overrides SetUp has to call this one before it
 * uses ProgramDir or WriteSeriesNames, because both build on m_root.
 */
#pragma once
// A private program folder, user folder, registry and series names for one test.
#include "core/Locals.h"
#include "platform/Encoding.h"
#include "platform/MessageBox.h"
#include "platform/System.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

class FolderTest : public testing::Test {
protected:
    void SetUp() override {
        char templ[] = "/tmp/kv_profdata_XXXXXX";
        ASSERT_NE(mkdtemp(templ), nullptr);
        m_root = templ;
        for (const char* d : {"/bin", "/home", "/config", "/xdgdirs", "/data", "/appdata"})
            std::filesystem::create_directories(m_root + d);
        setenv("HOME", (m_root + "/home").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (m_root + "/config").c_str(), 1);
        setenv("XDG_CONFIG_DIRS", (m_root + "/xdgdirs").c_str(), 1);
        setenv("XDG_DATA_HOME", (m_root + "/data").c_str(), 1);
        setenv("APPDATA", (m_root + "/appdata").c_str(), 1);
        OverrideModuleFileName(W(m_root + "/bin/Kavero"));
        // The handler captures this, so it must not outlive the fixture; TearDown puts the former
        // one back.
        m_oldHandler = SetMessageBoxHandler([this](const CString& text, const CString&, UINT) {
            messages.push_back(text.str());
            return IDOK;
        });
    }
    void TearDown() override {
        SetMessageBoxHandler(m_oldHandler);
        OverrideModuleFileName(CString());
        std::filesystem::remove_all(m_root);
    }

    static CString W(const std::string& s) { return CString(Utf8ToWide(s)); }
    std::string ProgramDir() const { return m_root + "/bin/"; }
    // The user-data folder of the maker's edition.
    std::string UserDir() const { return m_root + "/appdata/orvela/kavero/"; }

    // Writes "profiles.ini" of a language (UTF-16 with byte-order mark) and empties the
    // text catalogue's cache.
    void WriteSeriesNames(const std::string& language, const std::map<int, std::wstring>& names) {
        // The text is one [MAIN] section with lines such as 14="Fassade 50", where the key is the
        // series id.
        std::wstring text = L"[MAIN]\r\n";
        for (const auto& [id, name] : names)
            text += std::to_wstring(id) + L"=\"" + name + L"\"\r\n";
        // FF FE is the byte-order mark of UTF-16 with the low byte first, matching WideToUtf16LE.
        std::vector<uint8_t> bytes = {0xFF, 0xFE};
        std::vector<uint8_t> body = WideToUtf16LE(text);
        bytes.insert(bytes.end(), body.begin(), body.end());
        std::string dir = ProgramDir() + "profiles/" + language;
        std::filesystem::create_directories(dir);
        WriteBytes(dir + "/profiles.ini", bytes);
        locals::CLocals::Instance().SetLanguage(L"DE");
    }

    static void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
        // Replaces an existing file completely, so no rest of longer former content stays behind.
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    }

    std::string m_root;
    std::vector<std::wstring> messages;

private:
    MessageBoxHandler m_oldHandler;
};
