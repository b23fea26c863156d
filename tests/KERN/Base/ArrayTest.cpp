/*
 * Checks a growable array whose block gets longer by a fixed step, from construction through
 * insertion and removal to copying and freeing. Make builds an array by appending to an empty one,
 * and Items turns its contents into a vector for comparison. The tests read count, capacity, data
 * and grow directly, because the capacity and a null data pointer are part of what they pin down.
 * The last test repeats the main points for the parameter array.
 */
#include "KERN/Base/TQ_Array.h"
#include "KERN/Base/TQ_ParamArray.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using IntArray = TQ_C_Array<int>;

// An empty array has null data and count 0, which gives an empty range.
std::vector<int> Items(const IntArray& a) {
    return {a.data, a.data + a.count};
}

// Starts empty, so the capacity is made of whole steps: three items by 2 give 4, by 128 give 128.
IntArray Make(std::vector<int> items, std::uint16_t grow = 128) {
    IntArray a(0, grow);
    for (int v : items)
        EXPECT_TRUE(a.Append(v));
    return a;
}

// Capacity is the initial size plus as many whole steps as needed: 3 by 2 with three appends goes
// 3, 5, 5, 7.
TEST(TQArray, CapacityGrowsLinearlyByTheStep) {
    struct Case {
        std::uint32_t initial;
        std::uint16_t grow;
        int appended;
        std::uint32_t capacity;
    } cases[] = {
        {0, 128, 1, 128}, {0, 128, 128, 128}, {0, 128, 129, 256}, {0, 128, 257, 384},
        {0, 1, 5, 5},     {3, 2, 1, 5},       {3, 2, 3, 7},       {0, 100, 201, 300},
    };
    for (const Case& c : cases) {
        IntArray a(c.initial, c.grow);
        EXPECT_EQ(a.count, c.initial);
        for (std::uint32_t i = 0; i < c.initial; ++i)
            EXPECT_EQ(a.data[i], 0);
        for (int i = 0; i < c.appended; ++i)
            ASSERT_TRUE(a.Append(i));
        EXPECT_EQ(a.count, c.initial + c.appended);
        EXPECT_EQ(a.capacity, c.capacity) << c.initial << " + " << c.appended << " by " << c.grow;
        EXPECT_EQ(a.data[a.count - 1], c.appended - 1);
    }
}

TEST(TQArray, ZeroGrowStepRefusesInsertionIntoAFullBlock) {
    IntArray none(0, 0);
    EXPECT_FALSE(none.Append(1));
    EXPECT_EQ(none.count, 0u);
    EXPECT_EQ(none.data, nullptr);

    IntArray two(2, 0);
    // Index 1 is valid here; the refusal comes from the full block that may not grow.
    EXPECT_FALSE(two.InsertAt(1, 7));
    EXPECT_EQ(Items(two), (std::vector<int>{0, 0}));
    EXPECT_EQ(two.capacity, 2u);
    ASSERT_TRUE(two.RemoveAt(0));
    EXPECT_TRUE(two.Append(7)); // room left by the removal
    EXPECT_EQ(Items(two), (std::vector<int>{0, 7}));
}

// An index equal to count appends, a larger one is refused. The capacity goes 4, 4, 6, 6 over the
// three insertions.
TEST(TQArray, InsertAt) {
    IntArray a = Make({1, 2, 3}, 2);
    EXPECT_FALSE(a.InsertAt(4, 9));
    EXPECT_TRUE(a.InsertAt(0, 0));
    EXPECT_TRUE(a.InsertAt(2, 5));
    EXPECT_TRUE(a.InsertAt(a.count, 4));
    EXPECT_EQ(Items(a), (std::vector<int>{0, 1, 5, 2, 3, 4}));
    EXPECT_EQ(a.capacity, 6u);
    // An element of the array itself, appended while the block moves.
    EXPECT_TRUE(a.Append(a.data[2]));
    EXPECT_EQ(a.capacity, 8u);
    EXPECT_EQ(a.data[6], 5);
}

// A range must fit completely or nothing happens: first 3 with n 3 would end at 6 of 5, so it is
// not clipped.
TEST(TQArray, RemoveRange) {
    struct Case {
        std::uint32_t first, n;
        std::vector<int> left;
    } cases[] = {
        {1, 2, {1, 4, 5}},
        {0, 1, {2, 3, 4, 5}},
        {4, 1, {1, 2, 3, 4}},
        {3, 3, {1, 2, 3, 4, 5}},
        {5, 1, {1, 2, 3, 4, 5}},
        {2, 0, {1, 2, 3, 4, 5}},
        {0, 4, {5}},
    };
    for (const Case& c : cases) {
        IntArray a = Make({1, 2, 3, 4, 5});
        a.RemoveRange(c.first, c.n);
        EXPECT_EQ(Items(a), c.left) << c.first << "/" << c.n;
        EXPECT_EQ(a.capacity, 128u);
    }
    IntArray all = Make({1, 2, 3, 4, 5});
    all.RemoveRange(0, 5);
    EXPECT_EQ(all.count, 0u);
    EXPECT_EQ(all.capacity, 0u);
    EXPECT_EQ(all.data, nullptr);
    // The step outlives the block, so the next append can allocate again.
    EXPECT_EQ(all.grow, 128u);
    EXPECT_TRUE(all.Append(3));
    EXPECT_EQ(all.capacity, 128u);
}

TEST(TQArray, RemoveAtOneByOneReleasesTheBlockWithTheLast) {
    IntArray a = Make({1, 2, 3});
    EXPECT_FALSE(a.RemoveAt(3));
    EXPECT_TRUE(a.RemoveAt(1));
    EXPECT_EQ(Items(a), (std::vector<int>{1, 3}));
    EXPECT_TRUE(a.RemoveAt(0));
    EXPECT_EQ(a.capacity, 128u);
    EXPECT_TRUE(a.RemoveAt(0));
    EXPECT_EQ(a.data, nullptr);
    EXPECT_EQ(a.capacity, 0u);
    EXPECT_FALSE(a.RemoveAt(0));
}

TEST(TQArray, CopiesAreDeep) {
    IntArray a = Make({1, 2, 3}, 7);
    IntArray b(a);
    EXPECT_EQ(b.capacity, 7u);
    EXPECT_EQ(b.grow, 7u);
    EXPECT_NE(b.data, a.data);
    a.data[0] = 9;
    EXPECT_EQ(Items(b), (std::vector<int>{1, 2, 3}));
    IntArray c = Make({5});
    c = a;
    EXPECT_EQ(Items(c), (std::vector<int>{9, 2, 3}));
    // Self-assignment must not release the block before it is read.
    c = c;
    EXPECT_EQ(Items(c), (std::vector<int>{9, 2, 3}));
    IntArray empty(0, 5);
    // The step is taken over too, 5 in place of 7.
    c = empty;
    EXPECT_EQ(c.count, 0u);
    EXPECT_EQ(c.data, nullptr);
    EXPECT_EQ(c.grow, 5u);

    a.Free();
    EXPECT_EQ(a.data, nullptr);
    EXPECT_EQ(a.count, 0u);
    EXPECT_EQ(a.capacity, 0u);
    EXPECT_EQ(a.grow, 7u);
}

TEST(TQParamArray, InitAndInsert) {
    TQ_C_ParamArray p;
    p.TQ_ParamArray_Init(2, 128);
    EXPECT_EQ(p.count, 2u);
    EXPECT_TRUE(p.TQ_ParamArray_InsertAt(1, 0.5));
    EXPECT_FALSE(p.TQ_ParamArray_InsertAt(5, 0.5));
    EXPECT_EQ(p.count, 3u);
    // The block of 2 was full, so one step of 128 was added.
    EXPECT_EQ(p.capacity, 130u);
    EXPECT_EQ(p.data[1], 0.5);
    p.TQ_ParamArray_Init(0, 128);
    EXPECT_EQ(p.count, 0u);
    EXPECT_EQ(p.data, nullptr);
}

} // namespace
