/*
 * Isolates each test by pointing the module file name into the test's own home and by emptying the
 * shared current project both before and after it. Message boxes are recorded only if
 * m_recordMessages is still true when SetUp runs. A fixture that overrides SetUp calls this one
 * before it writes series names or databases.
 */
#pragma once
// A private program folder, user folder and registry for one test, with a message-box
// handler that records every text and answers from a queue.
#include "../support/TestEnv.h"
#include "core/Locals.h"
#include "platform/Encoding.h"
#include "platform/MessageBox.h"
#include "platform/System.h"
#include "project/Auftrag.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

class ProjDlgTest : public testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(m_home.root + "/bin");
        OverrideModuleFileName(W(m_home.root + "/bin/Kavero"));
        GetCurrentAuftrag().Close(false);
        GetCurrentAuftrag().m_bModified = false;
        if (!m_recordMessages)
            return;
        // The lambda captures this, so TearDown must put the old handler back before the fixture
        // is destroyed.
        m_oldHandler = SetMessageBoxHandler([this](const CString& text, const CString&, UINT type) {
            messages.push_back(text.str());
            if (!answers.empty()) {
                int a = answers.front();
                answers.pop_front();
                return a;
            }
            // With the queue empty, a yes/no question is answered No and any other box OK.
            return (type & MB_TYPEMASK) == MB_YESNO ? IDNO : IDOK;
        });
    }
    void TearDown() override {
        GetCurrentAuftrag().Close(false);
        GetCurrentAuftrag().m_bModified = false;
        if (m_recordMessages)
            SetMessageBoxHandler(m_oldHandler);
        OverrideModuleFileName(CString());
    }

    static CString W(const std::string& s) { return CString(Utf8ToWide(s)); }
    static std::string U(const CString& s) { return WideToUtf8(s.str()); }

    std::string ProgramDir() const { return m_home.root + "/bin/"; }
    std::string UserDir() const { return m_home.root + "/home/.local/share/orvela/kavero/"; }
    std::string AuftragDir() const { return UserDir() + "Auftrag/"; }

    // "profiles.ini" of a language (UTF-16 with byte-order mark); the catalogue is reloaded.
    void WriteSeriesNames(const std::string& language, const std::map<int, std::wstring>& names) {
        std::wstring text = L"[MAIN]\r\n";
        for (const auto& [id, name] : names)
            text += std::to_wstring(id) + L"=\"" + name + L"\"\r\n";
        std::vector<uint8_t> bytes = {0xFF, 0xFE};
        std::vector<uint8_t> body = WideToUtf16LE(text);
        bytes.insert(bytes.end(), body.begin(), body.end());
        const std::string dir = ProgramDir() + "profiles/" + language;
        std::filesystem::create_directories(dir);
        // Building the string from iterators keeps the zero bytes of the UTF-16 text, which a C
        // string would end at.
        ScopedTestHome::WriteFile(dir + "/profiles.ini", std::string(bytes.begin(), bytes.end()));
        // This must follow the write, as the reload reads the file just stored.
        locals::CLocals::Instance().SetLanguage(L"DE");
    }

    // Window tests answer the real message boxes through the scripted user.
    bool m_recordMessages = true;
    ScopedTestHome m_home;
    std::vector<std::wstring> messages;
    std::deque<int> answers;

private:
    MessageBoxHandler m_oldHandler;
};
