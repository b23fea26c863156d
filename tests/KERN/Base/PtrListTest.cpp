/*
 * Checks a doubly linked list of untyped pointers: adding at the ends, inserting beside a node,
 * and removing by node or from the ends. Nearly every step goes through Walk, which compares the
 * forward links, the back links, the tail, the count and the GetNext iteration, so a single wrong
 * link fails even when the data looks right.
 */
#include "KERN/Base/TQ_PtrList.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The data from head to tail, after checking the links both ways and the count.
std::vector<void*> Walk(const TQ_C_PtrList& list) {
    std::vector<void*> forward;
    const TQ_C_PtrList::Node* prev = nullptr;
    for (const TQ_C_PtrList::Node* n = list.head; n; n = n->next) {
        EXPECT_EQ(n->prev, prev);
        forward.push_back(n->data);
        prev = n;
    }
    // After the loop prev is the last node reached, or null for an empty list.
    EXPECT_EQ(list.tail, prev);
    EXPECT_EQ(list.GetCount(), forward.size());
    if (list.GetCount() == 0) {
        EXPECT_EQ(list.head, nullptr);
        EXPECT_EQ(list.tail, nullptr);
    }
    std::vector<void*> iterated;
    // GetNext returns the data at pos and moves pos on, becoming null after the tail.
    TQ_C_PtrList::Node* pos = list.head;
    while (pos)
        iterated.push_back(list.GetNext(pos));
    EXPECT_EQ(iterated, forward);
    return forward;
}

class PtrListTest : public ::testing::Test {
protected:
    // The addresses of these members are the list's data; the list does not own them.
    int a = 1, b = 2, c = 3, d = 4;
    TQ_C_PtrList list;
};

TEST_F(PtrListTest, NullDataIsRefusedAtTheEnds) {
    EXPECT_EQ(list.AddHead(nullptr), nullptr);
    EXPECT_EQ(list.AddTail(nullptr), nullptr);
    // A null node means the head here, where null data is refused as in AddHead.
    EXPECT_EQ(list.InsertBefore(nullptr, nullptr), nullptr);
    EXPECT_TRUE(Walk(list).empty());
    EXPECT_EQ(list.RemoveHead(), nullptr);
    EXPECT_EQ(list.RemoveTail(), nullptr);
    EXPECT_EQ(list.RemoveAt(nullptr), nullptr);
    EXPECT_EQ(list.GetHead(), nullptr);
    TQ_C_PtrList::Node* pos = nullptr;
    EXPECT_EQ(list.GetNext(pos), nullptr);
}

TEST_F(PtrListTest, InsertionPlaces) {
    TQ_C_PtrList::Node* nb = list.AddTail(&b);
    TQ_C_PtrList::Node* na = list.AddHead(&a);
    TQ_C_PtrList::Node* nd = list.AddTail(&d);
    ASSERT_TRUE(na && nb && nd);
    EXPECT_EQ(list.GetData(nb), &b);
    EXPECT_EQ(list.GetHead(), &a);
    EXPECT_NE(list.InsertAfter(nb, &c), nullptr);
    EXPECT_EQ(Walk(list), (std::vector<void*>{&a, &b, &c, &d}));

    // A middle node takes even null data; the ends and a null node fall back to head or tail.
    TQ_C_PtrList::Node* nullNode = list.InsertBefore(nb, nullptr);
    ASSERT_NE(nullNode, nullptr);
    EXPECT_EQ(Walk(list), (std::vector<void*>{&a, nullptr, &b, &c, &d}));
    // na is still the head and nd the tail, so these four calls add two nodes in front, c before
    // d, and two behind, a before b.
    list.InsertBefore(na, &d);
    list.InsertBefore(nullptr, &c);
    list.InsertAfter(nd, &a);
    list.InsertAfter(nullptr, &b);
    EXPECT_EQ(Walk(list), (std::vector<void*>{&c, &d, &a, nullptr, &b, &c, &d, &a, &b}));
    // Inserting after the tail counts as adding at the end, so null is refused and the count stays
    // 9.
    EXPECT_EQ(list.InsertAfter(list.tail, nullptr), nullptr);
    EXPECT_EQ(list.GetCount(), 9u);
}

TEST_F(PtrListTest, RemovalKeepsTheLinks) {
    TQ_C_PtrList::Node* na = list.AddTail(&a);
    TQ_C_PtrList::Node* nb = list.AddTail(&b);
    list.AddTail(&c);
    list.AddTail(&d);
    EXPECT_EQ(list.RemoveAt(nb), &b);
    EXPECT_EQ(Walk(list), (std::vector<void*>{&a, &c, &d}));
    EXPECT_EQ(list.RemoveHead(), &a);
    EXPECT_EQ(list.RemoveTail(), &d);
    EXPECT_EQ(Walk(list), (std::vector<void*>{&c}));
    EXPECT_EQ(list.RemoveTail(), &c);
    EXPECT_TRUE(Walk(list).empty());

    // Removing the sole node by position has to clear both head and tail.
    na = list.AddTail(&a);
    EXPECT_EQ(list.RemoveAt(na), &a);
    EXPECT_TRUE(Walk(list).empty());

    list.AddTail(&a);
    list.AddTail(&b);
    list.RemoveAll();
    EXPECT_TRUE(Walk(list).empty());
    EXPECT_EQ(a + b, 3); // the data is left alone
}

} // namespace
