// The module titles of the wizard: which position each factory makes, and the module tree's
// items against the factories.
#include "ProjDlgTestSupport.h"

#include "core/Helpers.h"
#include "platform/Resources.h"
#include "project/Position.h"
#include "project/RiegelGlaslastPosition.h"
#include "wizard/ModuleTree.h"
#include "wizard/PositionFactories.h"

#include <set>

namespace {

using ModuleTables = ProjDlgTest;

// Ids stand here in place of texts, since the factory table is keyed by the loaded title.
struct FactoryCase {
    unsigned titleId;
    const char* className;
    unsigned programTitleId; // the title the made position carries
};

// Two titles, 33450 and 33658, make the same class, and the position made under 33658 carries the
// program title 33450. The number of factories is therefore greater than the number of classes.
const FactoryCase kFactoryCases[] = {
    {33654, "CPfostenFTWindsoganprallPosition", 33654},
    {33653, "CRiegelFTWindsoganprallPosition", 33653},
    {33656, "CPfostenLFWindsoganprallPosition", 33656},
    {33655, "CRiegelLFWindsoganprallPosition", 33655},
    {33450, "CRiegelGlaslastPosition", 33450},
    {33658, "CRiegelGlaslastPosition", 33450},
    {33452, "CZweifeldtraegerWinsogAnprallPosition", 33452},
    {33456, "CStatischeWertePosition", 33456},
    {33453, "CZweifeldtraegerLFPosition", 33453},
    {33454, "CSchraegdachPosition", 33454},
    {33455, "CWaermedehnungPosition", 33455},
    {61474, "CLamellePosition", 61474},
    {61495, "CArdolitPosition", 61495},
};

TEST_F(ModuleTables, EachTitleMakesANamedCurrentPositionOfItsClass) {
    const PositionFactoryTable table = MakePositionFactoryTable();
    // Together with the lookups below this makes the comparison complete: a factory added without
    // a case here changes the size.
    EXPECT_EQ(table.size(), std::size(kFactoryCases));
    for (const FactoryCase& c : kFactoryCases) {
        SCOPED_TRACE(c.titleId);
        auto it = table.find(LoadResString(c.titleId));
        ASSERT_NE(it, table.end());
        it->second.create(L"P1");
        CPosition* p = GetCurrentAuftrag().GetCurrentPosition();
        ASSERT_NE(p, nullptr);
        EXPECT_STREQ(p->GetRuntimeClass()->m_lpszClassName, c.className);
        EXPECT_EQ(p->m_strName, L"P1");
        EXPECT_EQ(p->m_strProgramm, LoadResString(c.programTitleId));
        EXPECT_EQ(it->second.programTitle, LoadResString(c.programTitleId));
        EXPECT_TRUE(p->m_bModified);
        // Drops the position without saving. It is marked as modified, so making the next one
        // would otherwise ask about it, and messages could not stay empty.
        GetCurrentAuftrag().Close(false);
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(ModuleTables, OnlyTheVerticalFacadeGlassLoadSetsThePitchTo90) {
    const PositionFactoryTable table = MakePositionFactoryTable();
    const std::wstring vertical = LoadResString(33658);
    // The trailing blank belongs to the key. It must not be trimmed in the resources or in the
    // lookup, as the count of 0 for the trimmed title shows.
    ASSERT_EQ(vertical.back(), L' ');
    table.at(vertical).create(L"V");
    auto* v = static_cast<CRiegelGlaslastPosition*>(GetCurrentAuftrag().GetCurrentPosition());
    EXPECT_DOUBLE_EQ(v->m_dDachneigung, 90.0);
    // The title without its trailing blank is no module.
    EXPECT_EQ(table.count(vertical.substr(0, vertical.size() - 1)), 0u);

    table.at(LoadResString(33450)).create(L"R");
    auto* r = static_cast<CRiegelGlaslastPosition*>(GetCurrentAuftrag().GetCurrentPosition());
    // Compares with a freshly built position and not with a fixed number, so a changed default
    // does not break the check.
    EXPECT_DOUBLE_EQ(r->m_dDachneigung, CRiegelGlaslastPosition(L"x").m_dDachneigung);
}

TEST_F(ModuleTables, AModifiedPreviousPositionIsOfferedBeforeTheNewOneIsMade) {
    const PositionFactoryTable table = MakePositionFactoryTable();
    table.at(LoadResString(33455)).create(L"alt");
    // Prepared before the second create call, because that one finds the modified position "alt"
    // and asks about it. The first had no predecessor.
    answers = {IDYES};
    table.at(LoadResString(33456)).create(L"neu");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], L"Soll die Position 'alt' gespeichert werden?");
    CAuftrag& a = GetCurrentAuftrag();
    // The answer yes stores the old position under its name, and only the new one is current
    // afterwards.
    EXPECT_TRUE(a.m_Positionen.Contains(L"alt"));
    EXPECT_EQ(a.GetCurrentPosition()->m_strName, L"neu");
}

// Every module of the tree has a factory and every factory a module; folders carry no
// title; the titles follow the loaded language.
TEST_F(ModuleTables, TheTreeModulesAreExactlyTheFactoryTitles) {
    // The empty entry runs the checks with the resources that are loaded already, the others with
    // a language library on top.
    for (const char* lib : {"", "/KaveroENU.dll", "/KaveroFRA.dll"}) {
        SCOPED_TRACE(lib);
        if (*lib) {
            ASSERT_TRUE(LoadResourceLibrary(CString((std::string(KV_PROGRAM_DIR) + lib).c_str())));
        }
        // Built again for each language, because the keys are texts of the language loaded at that
        // moment.
        const PositionFactoryTable table = MakePositionFactoryTable();
        std::set<std::wstring> leaves;
        const auto& entries = GetModuleTreeEntries();
        for (size_t i = 0; i < entries.size(); ++i) {
            const ModuleTreeEntry& e = entries[i];
            // A parent stands before its children, so the tree can be built in one pass. Entry 0
            // must therefore have a negative parent, which marks the top level.
            EXPECT_LT(e.parent, static_cast<int>(i));
            bool hasChildren = false;
            for (const ModuleTreeEntry& other : entries)
                hasChildren = hasChildren || other.parent == static_cast<int>(i);
            // Holds both ways: an item without children needs a title, and one with children must
            // not have any.
            EXPECT_EQ(e.titleId == 0, hasChildren) << i;
            EXPECT_FALSE(LoadResString(e.textId).empty()) << i;
            if (e.titleId) {
                EXPECT_TRUE(table.count(LoadResString(e.titleId))) << i;
                leaves.insert(LoadResString(e.titleId));
            }
        }
        // Each leaf title was found in the table, so equal sizes mean that no factory lacks a
        // module.
        EXPECT_EQ(leaves.size(), table.size());
        // Restores the default resources, so that the next round and later tests do not read texts
        // of this language.
        ResetResourceModule();
    }
}

} // namespace
