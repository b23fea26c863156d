// Line loads, spans and support forces of the large lamella against hand-worked cases.
#include "modules/lamelle/LamelleFormulas.h"

#include "database/Datenbank.h"
#include "modules/lamelle/LamellaProfiles.h"
#include "platform/Encoding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

TEST(LamellaLineLoad, PartialFactorsByFixingAndCaseAndTheTiltedFace) {
    struct Case {
        int caseKind, tilt;
        bool rigid;
        double gamma;
    } cases[] = {
        // Movable: 1.6 whatever the tilt chosen before.
        {2, 3, false, 1.6},
        {1, 2, false, 1.6},
        {2, 0, false, 1.6},
        // Rigidly fixed, suction cases.
        {2, 0, true, 1.0},
        {2, 1, true, 1.0},
        {2, 2, true, 1.0},
        {2, 3, true, 1.5},
        // Rigidly fixed, pressure case.
        {1, 0, true, 1.0},
        {1, 1, true, 1.0},
        {1, 2, true, 1.2},
        {1, 3, true, 1.5},
        {1, 7, true, 1.6},
    };
    for (const Case& c : cases) {
        const TiltSetting tilt{c.tilt, c.rigid};
        // Vertical: the factored wind alone, q 0.5, c 0.8, b 0.25.
        EXPECT_NEAR(LamellaLineLoad(false, 0.5, 0.8, 0.03, 0.4, 0.25, c.caseKind, tilt),
                    c.gamma * 0.1, 1e-12)
            << c.caseKind << " " << c.tilt << " " << c.rigid;
    }
    // Horizontal at 45° rigid: ice and own weight act with cos 45° across the face.
    const double r = std::cos(45.0 * 3.14159265358979323846 / 180.0);
    EXPECT_NEAR(LamellaLineLoad(true, 0.5, 0.8, 0.03, 0.4, 0.25, 2, {3, true}),
                1.5 * 0.1 + r * 0.4 * 0.25 + r * 0.03, 1e-12);
    // Movable: the face is taken flat.
    EXPECT_NEAR(LamellaLineLoad(true, 0.5, 0.8, 0.03, 0.4, 0.25, 2, {3, false}),
                1.6 * 0.1 + 0.1 + 0.03, 1e-12);
    EXPECT_DOUBLE_EQ(TiltAngleDegrees({2, true}), 30.0);
    EXPECT_DOUBLE_EQ(TiltAngleDegrees({2, false}), 0.0);
    EXPECT_DOUBLE_EQ(TiltAngleDegrees({9, true}), 0.0);
}

TEST(LamellaSpans, HandWorkedCases) {
    // A lamella of A 10 cm² (g = 2.75 kg/m = 0.0275 kN/m), width 300 mm, Iy 50 cm⁴, Wy 10 cm³,
    // L/100, desired span 2 m. Wind q 0.5 kN/m², c 1.0.
    //  a: horizontal, movable: p = 1.6 * 0.5 * 0.3 + 0.0275 = 0.2675 kN/m;
    //     L1 = (50 * 8 / (0.2675 * 100 * 0.1488))^(1/3), L2 = (10 * 70.4 / 26.75)^0.5,
    //     L3 = (50 * 1 * 8 / (0.0275 * 14.88))^0.25; Lmin = L1;
    //     Fmin = sqrt((0.0275 Lmin / 2)² + (0.2675 Lmin / 2)²).
    //  b: horizontal, rigid at 30°, ice 0.38: the pressure case governs with 1.2:
    //     p = 1.2 * 0.15 + cos 30° (0.38 * 0.3 + 0.0275).
    //  c: vertical: p = 0.24, no L3, F = p L / 2.
    //  e: as a with f = 0.1 cm: the own-weight span governs (3.14 m).
    //  d: vertical, q 0.2, Iy 5000, Wy 30, L = 3 m: L2 = 14.83 m is the smallest.
    //  s: as c with Wy 5: L2 = (5 * 70.4 / 24)^0.5 = 3.83 m is the smallest, the stress
    //     governs the printed span.
    //  z: no wind on a vertical lamella: nothing spans, nothing bears.
    constexpr LamellaCase kFull = LamellaCase::fullLoadDeflection,
                          kOwnWeight = LamellaCase::ownWeightDeflection,
                          kStress = LamellaCase::stress;
    struct Case {
        const char* name;
        bool horizontal;
        double ice, f, Iy, Wy, L, p;
        int flag;
        double L1, L2, L3, governing, Lmin, Fmin, Fgeg;
        LamellaCase governs; // the case of Lmin, named by the sheet
    } cases[] = {
        {"a", true, 0.0, 1.0, 50, 10, 2.0, 0.2675, 0, 4.649195, 5.130084, 5.591536, 4.649195,
         4.649195, 0.625107, 0.268910, kFull},
        {"b", true, 0.38, 1.0, 50, 10, 2.0, 0.302543, 0, 4.462280, 4.823842, 5.591536, 4.462280,
         4.462280, 0.745195, 0.333997, kFull},
        {"c", false, 0.0, 1.0, 50, 10, 2.0, 0.24, 0, 4.820387, 5.416026, 0.0, 4.820387, 4.820387,
         0.578446, 0.24, kFull},
        {"s", false, 0.0, 1.0, 50, 5, 2.0, 0.24, 0, 4.820387, 3.829708, 0.0, 4.820387, 3.829708,
         0.459565, 0.24, kStress},
        {"e", true, 0.0, 0.1, 50, 10, 2.0, 0.2675, 1, 4.649195, 5.130084, 3.144352, 3.144352,
         3.144352, 0.422774, 0.268910, kOwnWeight},
        {"d", false, 0.0, 1.0, 5000, 30, 3.0, 0.096, 0, 30.366538, 14.832397, 0.0, 30.366538,
         14.832397, 0.711955, 0.144, kStress},
        {"z", false, 0.0, 1.0, 50, 10, 2.0, 0.0, 0, 0, 0, 0, 0, 0, 0, 0, kFull},
    };
    for (const Case& c : cases) {
        const double p = c.name[0] == 'b'
                             ? LamellaLineLoad(true, 0.5, 1.0, 0.0275, 0.38, 0.3, 1, {2, true})
                             : c.p;
        if (c.name[0] == 'b') {
            EXPECT_NEAR(p, c.p, 1e-6);
            EXPECT_GT(p, LamellaLineLoad(true, 0.5, 1.0, 0.0275, 0.38, 0.3, 2, {2, true}));
        }
        const LamellaSpans s =
            ComputeLamellaSpans(c.horizontal, 0.0275, 0.3, c.Iy, c.Wy, c.ice, 100, c.f, c.L, p);
        EXPECT_EQ(s.caseFlag, c.flag) << c.name;
        EXPECT_NEAR(s.L1, c.L1, 1e-5) << c.name;
        EXPECT_NEAR(s.L2, c.L2, 1e-5) << c.name;
        EXPECT_NEAR(s.L3, c.L3, 1e-5) << c.name;
        EXPECT_NEAR(s.governingDeflectionSpan, c.governing, 1e-5) << c.name;
        EXPECT_NEAR(s.Lmin, c.Lmin, 1e-5) << c.name;
        EXPECT_NEAR(s.Fmin, c.Fmin, 1e-5) << c.name;
        EXPECT_NEAR(s.Fgeg, c.Fgeg, 1e-5) << c.name;
        EXPECT_EQ(s.governingCase, c.governs) << c.name;
    }
}

TEST(LamellaSpans, ASectionWithoutStiffnessSpansNothingAndNoOwnWeightLeavesTheOtherSpans) {
    // No Iy: no deflection span, so no span at all, and no force at the smallest span.
    LamellaSpans s = ComputeLamellaSpans(true, 0.0275, 0.3, 0.0, 10, 0, 100, 1.0, 2.0, 0.2675);
    EXPECT_DOUBLE_EQ(s.L1, 0.0);
    EXPECT_DOUBLE_EQ(s.Lmin, 0.0);
    EXPECT_DOUBLE_EQ(s.Fmin, 0.0);
    EXPECT_GT(s.Fgeg, 0.0);
    // A horizontal lamella without own weight: no third span, the other two still limit.
    s = ComputeLamellaSpans(true, 0.0, 0.3, 50, 10, 0, 100, 1.0, 0.0, 0.24);
    EXPECT_DOUBLE_EQ(s.L3, 0.0);
    EXPECT_NEAR(s.Lmin, 4.820387, 1e-5);
    EXPECT_DOUBLE_EQ(s.Fgeg, 0.0);
    // Bad table data (negative values) give no span instead of a number that is none.
    s = ComputeLamellaSpans(true, 0.0275, 0.3, -5, -1, 0, 100, 1.0, 2.0, 0.2675);
    EXPECT_TRUE(std::isfinite(s.L1) && std::isfinite(s.L2) && std::isfinite(s.L3));
    EXPECT_DOUBLE_EQ(s.Lmin, 0.0);
}

TEST(LamellaHelpers, IceZonesOwnWeightAndLabels) {
    EXPECT_DOUBLE_EQ(IceLoadOfZone(0), 0.2);
    EXPECT_DOUBLE_EQ(IceLoadOfZone(1), 0.38);
    EXPECT_DOUBLE_EQ(IceLoadOfZone(2), 0.395);
    EXPECT_DOUBLE_EQ(IceLoadOfZone(3), 0.43);
    EXPECT_LT(IceLoadOfZone(4), 0.0);
    EXPECT_DOUBLE_EQ(LamellaOwnWeight(10.0), 2.75);
    EXPECT_EQ(LamellaAngleLabel(3), L"45°");
    EXPECT_EQ(LamellaAngleLabel(5), L"0°");
}

TEST(LamellaList, OrderedByWidthThenByArticleNumberOfTheSeriesOnly) {
    char dir[] = "/tmp/kv_lamellen_XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    {
        CDatenbank db;
        ASSERT_TRUE(db.CreateProfileDb(CString(Utf8ToWide(std::string(dir) + "/profdata.dat"))));
        const struct {
            const wchar_t *serie, *art;
            double width;
        } rows[] = {{L"Lamelle", L"GL-400B", 400},
                    {L"Fassade 50", L"F-1", 100},
                    {L"Lamelle", L"GL-400A", 400},
                    {L"Lamelle", L"GL-200", 200}};
        for (const auto& r : rows) {
            db.BlankRecord();
            db.SetString(L"SERIE", r.serie);
            db.SetString(L"ARTIKELNR", r.art);
            db.SetDouble(L"PH", r.width);
            db.SetDouble(L"AE", 10.0);
            ASSERT_TRUE(db.Append());
        }
        const std::vector<LamellaProfile> list = ReadLamellaProfiles(&db, L"Lamelle");
        ASSERT_EQ(list.size(), 3u);
        EXPECT_EQ(list[0].artikelNr, L"GL-200");
        // Equal widths: the article number decides, not the order of the table.
        EXPECT_EQ(list[1].artikelNr, L"GL-400A");
        EXPECT_EQ(list[2].artikelNr, L"GL-400B");
        EXPECT_DOUBLE_EQ(list[2].width, 400.0);
        EXPECT_EQ(LamellaComboText(list[0]), L"GL-200 / 200 mm");
    }
    std::filesystem::remove_all(dir);
}
