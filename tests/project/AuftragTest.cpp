#include "ProjectTestSupport.h"

#include "platform/Encoding.h"
#include "platform/File.h"
#include "platform/MessageBox.h"
#include "platform/System.h"
#include "project/ArdolitPosition.h"
#include "project/Auftrag.h"
#include "project/PositionDescription.h"
#include "project/PositionOrder.h"
#include "project/ProjectError.h"
#include "project/WaermedehnungPosition.h"

#include <gtest/gtest.h>

#include <deque>
#include <sys/stat.h>

namespace {

CPosition* Named(const wchar_t* name, const wchar_t* nummer = L"") {
    auto* p = new CWaermedehnungPosition(name);
    p->SetNummer(nummer);
    return p;
}

std::vector<std::wstring> Names(const CPositionen& list) {
    std::vector<std::wstring> out;
    for (int i = 0; i < list.GetSize(); ++i)
        out.push_back(list.GetAt(i)->m_strName.str());
    return out;
}

std::wstring ThrownText(const std::function<void()>& f) {
    try {
        f();
    } catch (const CProjectError& e) {
        return e.GetText().str();
    }
    return L"(nothing thrown)";
}

// Answers the message boxes from a script and records their texts.
class ScriptedUser {
public:
    ScriptedUser() {
        m_previous = SetMessageBoxHandler([this](const CString& text, const CString&, UINT) {
            m_texts.push_back(text.str());
            if (m_answers.empty()) {
                ADD_FAILURE() << "unexpected message box";
                return IDNO;
            }
            int a = m_answers.front();
            m_answers.pop_front();
            return a;
        });
    }
    ~ScriptedUser() {
        SetMessageBoxHandler(m_previous);
        EXPECT_TRUE(m_answers.empty()) << "unanswered questions left";
    }
    void Answer(std::initializer_list<int> answers) { m_answers.insert(m_answers.end(), answers); }
    std::vector<std::wstring> m_texts;

private:
    std::deque<int> m_answers;
    MessageBoxHandler m_previous;
};

TEST(Positionen, AddSortsByNameIgnoringCase) {
    CPositionen list;
    list.Add(Named(L"b"));
    list.Add(Named(L"A"));
    list.Add(Named(L"c"));
    list.Add(Named(L"\u00C4pfel"));
    list.Add(Named(L"a1"));
    EXPECT_EQ(Names(list), (std::vector<std::wstring>{L"A", L"a1", L"b", L"c", L"\u00C4pfel"}));
}

TEST(Positionen, LookupIsExactAndMissingNamesThrow) {
    CPositionen list;
    list.Add(Named(L"Pos1"));
    list.Add(Named(L"Pos2"));
    list.Add(Named(L"Pos3"));
    EXPECT_TRUE(list.Contains(L"Pos1"));
    EXPECT_FALSE(list.Contains(L"pos1"));
    EXPECT_EQ(list.Find(L"Pos2")->m_strName, L"Pos2");
    EXPECT_EQ(ThrownText([&] { list.Find(L"pos1"); }), L"pos1:position not found");
    EXPECT_EQ(ThrownText([&] { list.Remove(L"x"); }), L"x:position not found");
    EXPECT_EQ(list.FindPositionByName(L"Pos3"), 2);
    list.Remove(L"Pos2");
    EXPECT_EQ(Names(list), (std::vector<std::wstring>{L"Pos1", L"Pos3"}));
    EXPECT_EQ(list.FindPositionByName(L"Pos2"), -1);
    list.Clear();
    EXPECT_EQ(list.GetSize(), 0);
}

TEST(Positionen, Orderings) {
    std::unique_ptr<CPosition> a(Named(L"abc", L"B2")), b(Named(L"ABD", L"a1"));
    EXPECT_TRUE(ComparePositionName(a.get(), b.get()));
    EXPECT_FALSE(ComparePositionName(b.get(), a.get()));
    // Numbers are compared case-sensitively by code value: "B" before "a".
    EXPECT_TRUE(ComparePositionNumber(a.get(), b.get()));
    a->m_Datum = COleDateTime(2024, 1, 1, 10, 0, 0);
    b->m_Datum = COleDateTime(2024, 1, 1, 9, 59, 59);
    EXPECT_TRUE(ComparePositionDate(b.get(), a.get()));
    EXPECT_FALSE(ComparePositionDate(a.get(), b.get()));
    EXPECT_FALSE(ComparePositionName(a.get(), a.get()));
}

class AuftragTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = TestAuftragDir();
        for (const CString& f : FindFiles(m_dir, L"*"))
            DeleteFile(m_dir + f);
    }
    // Writes a project file with the given positions.
    void WriteProject(const wchar_t* nummer, std::initializer_list<CPosition*> positions) {
        CAuftrag a;
        a.m_strAuftragsnummer = nummer;
        a.m_strFirma = L"Firma";
        for (CPosition* p : positions)
            a.m_Positionen.Add(p);
        a.WriteToFile(CAuftrag::GetProjectFilePath(nummer));
    }
    CString m_dir;
};

TEST_F(AuftragTest, ProjectFilePath) {
    EXPECT_EQ(CAuftrag::GetProjectFilePath(L"A 17"), m_dir + L"A 17.sjs");
}

TEST_F(AuftragTest, UnmodifiedCurrentPositionIsDroppedWithoutAQuestion) {
    ScriptedUser user;
    CAuftrag a;
    CPosition* p = Named(L"p");
    p->m_bModified = false;
    a.SetCurrentPosition(p, true);
    a.SetCurrentPosition(Named(L"q"), true); // p unmodified: no question
    EXPECT_EQ(a.GetCurrentPosition()->m_strName, L"q");
    EXPECT_EQ(a.m_Positionen.GetSize(), 0);
    a.SetCurrentPosition(Named(L"r"), false); // q modified, but no asking
    EXPECT_TRUE(user.m_texts.empty());
    EXPECT_EQ(a.m_Positionen.GetSize(), 0);
}

TEST_F(AuftragTest, ModifiedCurrentPositionIsOfferedForTheList) {
    ScriptedUser user;
    CAuftrag a;
    a.SetCurrentPosition(Named(L"p"), true);
    user.Answer({IDYES});
    CPosition* q = Named(L"q");
    a.SetCurrentPosition(q, true);
    EXPECT_EQ(user.m_texts.back(), L"Soll die Position 'p' gespeichert werden?");
    ASSERT_EQ(a.m_Positionen.GetSize(), 1);
    EXPECT_FALSE(a.m_Positionen.GetAt(0)->m_bModified);
    EXPECT_TRUE(a.m_bModified);
    EXPECT_EQ(a.GetCurrentPosition(), q);

    user.Answer({IDNO});
    a.CloseCurrentPosition();
    EXPECT_EQ(a.GetCurrentPosition(), nullptr);
    EXPECT_EQ(Names(a.m_Positionen), (std::vector<std::wstring>{L"p"}));
}

TEST_F(AuftragTest, SaveCurrentPositionOfAStoredName) {
    ScriptedUser user;
    CAuftrag a;
    a.m_Positionen.Add(Named(L"p", L"old"));
    CPosition* p = Named(L"p", L"new");
    a.SetCurrentPosition(p, false);

    user.Answer({IDNO});
    EXPECT_FALSE(a.SaveCurrentPosition());
    EXPECT_EQ(user.m_texts.back(),
              L"Sollen die \u00C4nderungen in der Position 'p' gespeichert werden?");
    EXPECT_EQ(a.m_Positionen.GetAt(0)->m_strNummer, L"old");
    EXPECT_FALSE(a.m_bModified);
    EXPECT_EQ(a.GetCurrentPosition(), p);

    user.Answer({IDYES});
    EXPECT_TRUE(a.SaveCurrentPosition());
    ASSERT_EQ(a.m_Positionen.GetSize(), 1);
    EXPECT_EQ(a.m_Positionen.GetAt(0), p);
    EXPECT_EQ(a.m_Positionen.GetAt(0)->m_strNummer, L"new");
    // The list owns it now; it is no longer the current position.
    EXPECT_EQ(a.GetCurrentPosition(), nullptr);
    a.SetCurrentPosition(Named(L"x"), true);
    EXPECT_EQ(a.m_Positionen.GetAt(0)->m_strName, L"p");
}

TEST_F(AuftragTest, SaveIfModifiedAsksOnce) {
    ScriptedUser user;
    CAuftrag a;
    a.m_strAuftragsnummer = L"Neu";
    a.SaveIfModified(); // unchanged: no question
    a.m_bModified = true;
    user.Answer({IDNO});
    a.SaveIfModified();
    EXPECT_EQ(user.m_texts.back(),
              L"Sollen die \u00C4nderungen im Auftrag 'Neu' gespeichert werden?");
    EXPECT_FALSE(a.m_bModified);
    a.SaveIfModified();
    EXPECT_EQ(user.m_texts.size(), 1u);
    EXPECT_FALSE(FileExists(CAuftrag::GetProjectFilePath(L"Neu")));

    a.m_bModified = true;
    a.m_Positionen.Add(Named(L"w"));
    user.Answer({IDYES});
    a.SaveIfModified();
    EXPECT_FALSE(a.m_bModified);
    CAuftrag r;
    r.ReadFromFile(CAuftrag::GetProjectFilePath(L"Neu"));
    EXPECT_EQ(Names(r.m_Positionen), (std::vector<std::wstring>{L"w"}));
}

TEST_F(AuftragTest, CloseWithAskingOffersPositionThenProject) {
    ScriptedUser user;
    CAuftrag a;
    a.m_strAuftragsnummer = L"C";
    a.m_strFirma = L"F";
    a.m_bModified = true;
    COleDateTime date = a.m_Datum;
    a.SetCurrentPosition(Named(L"p"), false);
    user.Answer({IDNO, IDNO});
    a.Close(true);
    ASSERT_EQ(user.m_texts.size(), 2u);
    EXPECT_EQ(user.m_texts[0], L"Soll die Position 'p' gespeichert werden?");
    EXPECT_EQ(user.m_texts[1], L"Sollen die \u00C4nderungen im Auftrag 'C' gespeichert werden?");
    EXPECT_FALSE(FileExists(CAuftrag::GetProjectFilePath(L"C")));
    EXPECT_EQ(a.GetCurrentPosition(), nullptr);
    EXPECT_EQ(a.m_Positionen.GetSize(), 0);
    EXPECT_TRUE(a.m_strAuftragsnummer.IsEmpty());
    EXPECT_TRUE(a.m_strFirma.IsEmpty());
    EXPECT_EQ(a.m_Datum, date);

    a.m_bModified = true;
    a.SetCurrentPosition(Named(L"q"), false);
    a.Close(false);
    EXPECT_EQ(a.GetCurrentPosition(), nullptr);
    EXPECT_TRUE(a.m_bModified);
}

TEST_F(AuftragTest, AStoredPositionIsWrittenIntoTheProjectFileAtOnce) {
    ScriptedUser user;
    CAuftrag a;
    a.m_strAuftragsnummer = L"W";
    a.m_strFirma = L"F";
    a.m_bModified = true;
    a.SetCurrentPosition(Named(L"p"), false);
    user.Answer({IDYES});
    a.Close(true);
    // The file holds the whole project, so the project is not offered again.
    ASSERT_EQ(user.m_texts.size(), 1u);
    EXPECT_FALSE(a.m_bModified);
    CAuftrag r;
    r.ReadFromFile(CAuftrag::GetProjectFilePath(L"W"));
    EXPECT_EQ(Names(r.m_Positionen), (std::vector<std::wstring>{L"p"}));
    EXPECT_EQ(r.m_strFirma, L"F");

    // The same through the "Änderungen" question of a stored name.
    r.m_Positionen.GetAt(0)->m_bModified = false;
    CPosition* changed = Named(L"p", L"neu");
    r.SetCurrentPosition(changed, false);
    user.Answer({IDYES});
    r.CloseCurrentPosition();
    CAuftrag again;
    again.ReadFromFile(CAuftrag::GetProjectFilePath(L"W"));
    ASSERT_EQ(again.m_Positionen.GetSize(), 1);
    EXPECT_EQ(again.m_Positionen.GetAt(0)->m_strNummer, L"neu");
}

TEST_F(AuftragTest, SavePositionToFileInsertsSorted) {
    WriteProject(L"P1", {Named(L"b"), Named(L"c")});
    ScriptedUser user;
    CAuftrag a;
    auto* p = new CArdolitPosition(L"");
    p->m_dFeldbreite2 = 120;
    a.SetCurrentPosition(p, false);
    EXPECT_TRUE(a.SavePositionToFile(L"P1", L"A", L"Nr 5"));
    EXPECT_TRUE(user.m_texts.empty());
    // The project object is empty again and has no current position.
    EXPECT_EQ(a.GetCurrentPosition(), nullptr);
    EXPECT_EQ(a.m_Positionen.GetSize(), 0);
    EXPECT_TRUE(a.m_strFirma.IsEmpty());

    CAuftrag r;
    r.ReadFromFile(CAuftrag::GetProjectFilePath(L"P1"));
    EXPECT_EQ(Names(r.m_Positionen), (std::vector<std::wstring>{L"A", L"b", L"c"}));
    EXPECT_EQ(r.m_strFirma, L"Firma");
    auto* q = dynamic_cast<CArdolitPosition*>(r.m_Positionen.GetAt(0));
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->m_strNummer, L"Nr 5");
    EXPECT_EQ(q->m_dFeldbreite2, 120.0);
}

TEST_F(AuftragTest, SavePositionToFileOverAnExistingName) {
    WriteProject(L"P2", {Named(L"x", L"alt"), Named(L"y")});
    CString path = CAuftrag::GetProjectFilePath(L"P2");
    Bytes before;
    ASSERT_TRUE(ReadWholeFile(path, before));

    ScriptedUser user;
    CAuftrag a;
    CPosition* p = Named(L"");
    a.SetCurrentPosition(p, false);
    user.Answer({IDNO});
    EXPECT_FALSE(a.SavePositionToFile(L"P2", L"x", L"neu"));
    EXPECT_EQ(user.m_texts.back(),
              L"Position 'x' existiert bereits. Soll die alte Position \u00FCberschrieben werden?");
    Bytes after;
    ASSERT_TRUE(ReadWholeFile(path, after));
    EXPECT_EQ(after, before);
    // The project stays loaded; the current position is kept.
    EXPECT_EQ(a.GetCurrentPosition(), p);
    EXPECT_EQ(Names(a.m_Positionen), (std::vector<std::wstring>{L"x", L"y"}));

    user.Answer({IDYES});
    EXPECT_TRUE(a.SavePositionToFile(L"P2", L"x", L"neu"));
    CAuftrag r;
    r.ReadFromFile(path);
    ASSERT_EQ(Names(r.m_Positionen), (std::vector<std::wstring>{L"x", L"y"}));
    EXPECT_EQ(r.m_Positionen.GetAt(0)->m_strNummer, L"neu");
}

TEST_F(AuftragTest, SavePositionToAnUnreadableFileWritesNothing) {
    CString path = CAuftrag::GetProjectFilePath(L"Bad");
    WriteProject(L"Bad", {Named(L"x")});
    Bytes damaged;
    ASSERT_TRUE(ReadWholeFile(path, damaged));
    damaged.resize(damaged.size() - 5);
    ASSERT_TRUE(WriteFileAtomically(path, damaged));

    ScriptedUser user;
    CAuftrag a;
    a.m_strProjektbezeichnung = L"Vorher";
    a.SetCurrentPosition(Named(L""), false);
    // Thrown with the text the user is shown.
    EXPECT_EQ(ThrownText([&] { a.SavePositionToFile(L"Bad", L"n", L""); }),
              L"Die Auftragsdatei '" + path.str() +
                  L"' ist besch\u00E4digt und kann nicht gelesen werden.");
    Bytes after;
    ASSERT_TRUE(ReadWholeFile(path, after));
    EXPECT_EQ(after, damaged);
    EXPECT_EQ(a.m_strProjektbezeichnung, L"Vorher");
    EXPECT_NE(a.GetCurrentPosition(), nullptr);
    EXPECT_EQ(ThrownText([&] { a.SavePositionToFile(L"Missing", L"n", L""); }),
              L"Die Auftragsdatei '" + CAuftrag::GetProjectFilePath(L"Missing").str() +
                  L"' wurde nicht gefunden.");
    EXPECT_FALSE(FileExists(CAuftrag::GetProjectFilePath(L"Missing")));
}

// A write-protected project file is refused (the caller reports it), not replaced; a
// writable one keeps its mode.
TEST_F(AuftragTest, SavePositionToAWriteProtectedFileIsRefused) {
    WriteProject(L"RO", {Named(L"x")});
    const CString path = CAuftrag::GetProjectFilePath(L"RO");
    const std::string file = WideToUtf8(path.str());
    ::chmod(file.c_str(), 0640);
    ScriptedUser user;
    {
        CAuftrag a;
        a.SetCurrentPosition(Named(L""), false);
        EXPECT_TRUE(a.SavePositionToFile(L"RO", L"y", L""));
    }
    struct stat st {};
    ::stat(file.c_str(), &st);
    EXPECT_EQ(st.st_mode & 07777, 0640u);

    Bytes before;
    ASSERT_TRUE(ReadWholeFile(path, before));
    ::chmod(file.c_str(), 0444);
    CAuftrag a;
    a.SetCurrentPosition(Named(L""), false);
    try {
        a.SavePositionToFile(L"RO", L"z", L"");
        ADD_FAILURE() << "written";
    } catch (const CFileException& e) {
        EXPECT_EQ(e.m_cause, CFileException::accessDenied);
    }
    Bytes after;
    ASSERT_TRUE(ReadWholeFile(path, after));
    EXPECT_EQ(after, before);
    ::chmod(file.c_str(), 0644);
}

TEST_F(AuftragTest, AuftragsnummerThatCannotNameAFileIsRefused) {
    const std::pair<const wchar_t*, bool> names[] = {
        {L"A-17 B", true}, {L"Auftrag.1", true}, {L"", false},     {L"   ", false},
        {L"a/b", false},   {L"a\\b", false},     {L"..", false},   {L"x..y", false},
        {L"a\tb", false},  {L"a\nb", false},     {L"\x7F", false}, {L"\u00C4rger", true}};
    for (auto [name, ok] : names)
        EXPECT_EQ(IsValidAuftragsnummer(name), ok) << CString(name).str().size();

    ScriptedUser user;
    CAuftrag a;
    a.SetCurrentPosition(Named(L""), false);
    user.Answer({IDOK});
    EXPECT_FALSE(a.SavePositionToFile(L"../escape", L"n", L""));
    EXPECT_NE(user.m_texts.back().find(L"'../escape'"), std::wstring::npos);
    EXPECT_FALSE(FileExists(m_dir + L"../escape.sjs"));

    a.m_strAuftragsnummer = L"";
    a.m_bModified = true;
    user.Answer({IDYES, IDOK});
    a.SaveIfModified();
    EXPECT_EQ(user.m_texts.size(), 3u);
    EXPECT_TRUE(a.m_bModified); // nothing was saved
    EXPECT_FALSE(FileExists(m_dir + L".sjs"));
}

TEST(PositionDescription, AsksThroughTheInstalledDialog) {
    CString out = L"unchanged";
    auto previous = SetPositionDescriptionHandler(nullptr);
    EXPECT_FALSE(AskPositionDescription(L"in", out));
    EXPECT_EQ(out, L"unchanged");
    SetPositionDescriptionHandler([](const CString& in, CString& o) {
        o = in + L" 2";
        return true;
    });
    EXPECT_TRUE(AskPositionDescription(L"Pos", out));
    EXPECT_EQ(out, L"Pos 2");
    SetPositionDescriptionHandler(previous);
}

TEST(CurrentAuftrag, IsOneObject) {
    EXPECT_EQ(&GetCurrentAuftrag(), &GetCurrentAuftrag());
    EXPECT_EQ(GetCurrentAuftrag().GetCurrentPosition(), nullptr);
}

} // namespace
