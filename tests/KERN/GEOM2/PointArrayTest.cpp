/*
 * Checks the growable arrays of points and of intersection records: how their capacity grows and
 * is released, what removing and inserting leave behind, and that copies are independent. Points
 * builds an array by appending and Xs reads the x values back, so contents can be compared as
 * plain vectors.
 */
#include "KERN/GEOM2/TQ_IntersectRecord.h"
#include "KERN/GEOM2/TQ_PointArray.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<double> Xs(const TQ_C_PointArray& a) {
    std::vector<double> xs;
    for (std::uint32_t i = 0; i < a.count; ++i)
        xs.push_back(a.data[i].x);
    return xs;
}

TQ_C_PointArray Points(std::vector<double> xs) {
    TQ_C_PointArray a;
    a.TQ_PointArray_Init(0, 128);
    for (double x : xs)
        a.TQ_PointArray_Append(TQ_C_Vec3(x, 0, 0));
    return a;
}

TEST(TQPointArray, NewArraysStartWithTheFlagClear) {
    TQ_C_PointArray byDefault, sized(3, 128);
    EXPECT_EQ(byDefault.flag, 0);
    EXPECT_EQ(sized.flag, 0);
    for (std::uint32_t i = 0; i < sized.count; ++i) {
        EXPECT_EQ(sized.data[i].x, 0.0);
        EXPECT_EQ(sized.data[i].z, 0.0);
    }
    // The source's flag is set first, so a clear flag in the copy shows that the copy constructor
    // does not carry it over.
    sized.flag = 1;
    TQ_C_PointArray copy(sized);
    EXPECT_EQ(copy.flag, 0);
    // Re-initialising, copying into and editing an array leave its flag alone.
    copy.flag = 1;
    copy.TQ_PointArray_Copy(byDefault);
    copy.TQ_PointArray_Init(2, 128);
    copy.TQ_PointArray_Append(TQ_C_Vec3(1, 1, 1));
    copy.TQ_PointArray_RemoveAt(0);
    EXPECT_EQ(copy.flag, 1);
}

TEST(TQPointArray, CapacityAfterGrowthAndRelease) {
    TQ_C_PointArray a;
    a.TQ_PointArray_Init(0, 128);
    // 128 points fill the capacity exactly; the next one raises it to 256 and lands at index 128.
    for (int i = 0; i < 128; ++i)
        ASSERT_TRUE(a.TQ_PointArray_Append(TQ_C_Vec3(i, 0, 0)));
    EXPECT_EQ(a.capacity, 128u);
    ASSERT_TRUE(a.TQ_PointArray_Append(TQ_C_Vec3(128, 0, 0)));
    EXPECT_EQ(a.capacity, 256u);
    EXPECT_EQ(a.data[128].x, 128.0);
    EXPECT_FALSE(a.TQ_PointArray_InsertAt(a.count + 1, TQ_C_Vec3()));
    EXPECT_FALSE(a.TQ_PointArray_RemoveAt(a.count));
    // Stops at one point because capacity stays at 256 only while something is left; removing the
    // last point releases the storage.
    while (a.count > 1) {
        ASSERT_TRUE(a.TQ_PointArray_RemoveAt(a.count - 1));
        EXPECT_EQ(a.capacity, 256u);
    }
    ASSERT_TRUE(a.TQ_PointArray_RemoveAt(0));
    EXPECT_EQ(a.data, nullptr);
    EXPECT_EQ(a.capacity, 0u);
}

TEST(TQPointArray, RemovingRanges) {
    TQ_C_PointArray a = Points({1, 2, 3, 4, 5});
    // The arguments are a start index and a number of points, so (1, 2) drops the values 2 and 3.
    a.TQ_PointArray_RemoveRange(1, 2);
    EXPECT_EQ(Xs(a), (std::vector<double>{1, 4, 5}));
    EXPECT_EQ(a.capacity, 128u);

    TQ_C_PointArray b = Points({1, 2, 3, 4, 5});
    b.TQ_PointArray_RemoveRange(0, 5);
    EXPECT_EQ(b.count, 0u);
    EXPECT_EQ(b.data, nullptr);

    TQ_C_PointArray one = Points({7});
    EXPECT_TRUE(one.TQ_PointArray_RemoveAt(0));
    EXPECT_EQ(one.count, 0u);

    TQ_C_PointArray c = Points({1, 2, 3});
    TQ_C_PointArray d;
    d.TQ_PointArray_Assign(c);
    // Changing the source after the assignment shows that d has storage of its own.
    c.data[0].x = 9;
    EXPECT_EQ(Xs(d), (std::vector<double>{1, 2, 3}));
    d.TQ_PointArray_InsertAt(1, TQ_C_Vec3(1.5, 0, 0));
    EXPECT_EQ(Xs(d), (std::vector<double>{1, 1.5, 2, 3}));
}

TEST(TQIntersectRecords, InitZeroesAndRangeRemovalCloses) {
    TQ_C_IntersectRecordArray r;
    r.TQ_IntersectRecords_Init(3, 128);
    ASSERT_EQ(r.count, 3u);
    for (std::uint32_t i = 0; i < r.count; ++i) {
        EXPECT_EQ(r.data[i].curve, nullptr);
        EXPECT_EQ(r.data[i].param, 0.0);
        EXPECT_EQ(r.data[i].point.y, 0.0);
        // Each record is marked with its old index, so the 1.0 found in front after the removal
        // proves that the rest moved down.
        r.data[i].param = i;
    }
    r.TQ_IntersectRecords_RemoveRange(0, 1);
    ASSERT_EQ(r.count, 2u);
    EXPECT_EQ(r.data[0].param, 1.0);
    EXPECT_EQ(r.capacity, 3u);
    r.TQ_IntersectRecords_RemoveRange(0, 2);
    EXPECT_EQ(r.data, nullptr);
}

} // namespace
