/*
 * Checks the string class and the error classes that carry a message. The tests hold that null, ""
 * and a default string are one empty state whose c_str is not null, that an index outside the text
 * throws, and that copies do not share storage. Several steps pass a string its own text, where
 * the source lies in the block being replaced.
 */
#include "KERN/Base/TQ_Error.h"
#include "KERN/Base/TQ_String.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Returns a copy, so the text outlives whatever object GetMessage hands back.
std::string MessageOf(const TQ_CE_Error& e) {
    return e.GetMessage().c_str();
}

TEST(TQString, EmptyFormsAreOneState) {
    TQ_C_String byDefault, fromNull(nullptr), fromEmpty("");
    for (const TQ_C_String* s : {&byDefault, &fromNull, &fromEmpty}) {
        EXPECT_EQ(s->GetLength(), 0);
        EXPECT_TRUE(s->IsEmpty());
        ASSERT_NE(s->c_str(), nullptr);
        EXPECT_STREQ(s->c_str(), "");
    }
    TQ_C_String copy(fromEmpty);
    EXPECT_TRUE(copy.IsEmpty());
    EXPECT_NE(copy.c_str(), nullptr);
}

// The length itself is already outside: index 3 of "abc" throws, so the terminator cannot be
// reached this way.
TEST(TQString, IndexOutsideTheTextThrows) {
    TQ_C_String empty, abc("abc");
    struct Case {
        const TQ_C_String* s;
        int i;
    } cases[] = {{&empty, 0}, {&empty, -1}, {&abc, -1}, {&abc, 3}, {&abc, 100}};
    for (const Case& c : cases) {
        try {
            (void)c.s->GetAt(c.i);
            // Records the failure without leaving the loop, so the remaining rows still run.
            ADD_FAILURE() << "index " << c.i << " did not throw";
        } catch (const TQ_CE_Error& e) {
            EXPECT_EQ(MessageOf(e), "invalid string operation!");
        }
        EXPECT_THROW((void)(*c.s)[c.i], TQ_CE_Error);
    }
    EXPECT_EQ(abc.GetAt(0), 'a');
    EXPECT_EQ(abc[2], 'c');
    EXPECT_STREQ(abc.c_str(), "abc");
}

// An empty needle is found at 0, but only in a text that is not empty; a null needle gives -1.
TEST(TQString, Find) {
    struct Case {
        const char* s;
        const char* needle;
        int expected;
    } cases[] = {
        {"abc", "", 0},       {"", "a", -1},       {"", "", -1},        {"abc", "x", -1},
        {"abc", nullptr, -1}, {"abcabc", "ca", 2}, {"abc", "abcd", -1}, {"abc", "c", 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TQ_C_String(c.s).Find(c.needle), c.expected)
            << '"' << c.s << "\" / " << (c.needle ? c.needle : "null");
}

// CompareNoCase returns true for equal texts, not an ordering as strcmp does. Each pair is checked
// both as a string and as a plain pointer.
TEST(TQString, Comparisons) {
    struct Case {
        const char* a;
        const char* b;
        bool exact;
        bool noCase;
    } cases[] = {
        {"", "", true, true},
        {nullptr, "", true, true},
        {"", "a", false, false},
        {"a", "", false, false},
        {"Layer0", "Layer0", true, true},
        {"Layer0", "LAYER0", false, true},
        {"abc", "abd", false, false},
        {"abc", "ab", false, false},
    };
    for (const Case& c : cases) {
        TQ_C_String a(c.a), b(c.b);
        std::string label = std::string(a.c_str()) + " / " + b.c_str();
        EXPECT_EQ(a == b, c.exact) << label;
        EXPECT_EQ(a == c.b, c.exact) << label;
        EXPECT_EQ(a.CompareNoCase(b), c.noCase) << label;
        EXPECT_EQ(a.CompareNoCase(c.b), c.noCase) << label;
    }
    // The cast selects the pointer overload; null equals the empty string.
    EXPECT_TRUE(TQ_C_String() == static_cast<const char*>(nullptr));
}

TEST(TQString, AppendAndConcat) {
    TQ_C_String ab("ab");
    ab += "";
    ab += static_cast<const char*>(nullptr);
    EXPECT_STREQ(ab.c_str(), "ab");

    TQ_C_String empty;
    empty += "";
    empty += TQ_C_String();
    EXPECT_TRUE(empty.IsEmpty());

    // The source is the string itself, so its text must still be readable after the block grows.
    ab += ab;
    EXPECT_STREQ(ab.c_str(), "abab");
    EXPECT_EQ(ab.GetLength(), 4);
    ab += ab.c_str() + 2; // a tail of its own block
    EXPECT_STREQ(ab.c_str(), "ababab");

    TQ_C_String font("txt");
    EXPECT_STREQ(TQ_StringConcat(font, TQ_C_String(".shx")).c_str(), "txt.shx");
    EXPECT_STREQ(TQ_StringConcatC(font, ".shx").c_str(), "txt.shx");
    EXPECT_STREQ(TQ_StringConcatC(font, nullptr).c_str(), "txt");
    // Joining returns a new string and leaves the operands alone.
    EXPECT_STREQ(font.c_str(), "txt");
}

TEST(TQString, AssignmentCopiesDeeply) {
    TQ_C_String a("first"), b;
    b = a;
    a = "second";
    EXPECT_STREQ(b.c_str(), "first");
    EXPECT_STREQ(a.c_str(), "second");
    b = b;
    EXPECT_STREQ(b.c_str(), "first");
    // The source starts inside the block being replaced, so it must be copied before that block is
    // released.
    b = b.c_str() + 1; // a tail of its own block
    EXPECT_STREQ(b.c_str(), "irst");
    b = static_cast<const char*>(nullptr);
    EXPECT_TRUE(b.IsEmpty());
    b = TQ_C_String();
    EXPECT_TRUE(b.IsEmpty());
}

// Changes the string in place; digits, the hyphen, the space and the dot stay as they are.
TEST(TQString, MakeUpper) {
    TQ_C_String s("Standard-1 txt.shx");
    s.MakeUpper();
    EXPECT_STREQ(s.c_str(), "STANDARD-1 TXT.SHX");
    TQ_C_String empty;
    empty.MakeUpper();
    EXPECT_TRUE(empty.IsEmpty());
}

TEST(TQError, GeomErrorIsAnErrorAndKeepsItsMessage) {
    try {
        // Caught by reference to the base class, so the message is read through the type most
        // callers would catch.
        throw TQ_CE_GeomError("Persist Unbounded Curve", "TQ_Line", 386);
    } catch (const TQ_CE_Error& e) {
        EXPECT_EQ(MessageOf(e), "Persist Unbounded Curve");
        return;
    }
    FAIL() << "not caught as TQ_CE_Error";
}

} // namespace
