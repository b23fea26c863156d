/*
 * Holds the common behaviour of a steel profile item: loading and saving its fields, and deriving
 * section values from its outline. The getters build the contour, pass it to
 * ComputeSectionElements, which works in mm, and scale the result to cm units. Nothing is cached,
 * so each call recomputes from the current fields, and code needing several values should take
 * them from one result. Read and Write must keep the same field order.
 */
#include "steel/Item.h"

#include "core/Helpers.h"
#include "platform/Encoding.h"
#include "platform/File.h"
#include "steel/MosItems.h"
#include "steel/MosPicture.h"

#include "KERN/GEOM2/TQ_Extent.h"
#include "KERN/GEOM2/TQ_Line.h"

#include <cmath>
#include <cstring>

namespace mos {

namespace {

constexpr unsigned kDefaultArticleNumber = 61571;
constexpr unsigned kLabelViewWidth = 61598;
constexpr unsigned kUnitMm = 61599;
constexpr unsigned kLabelFlange = 61600;
constexpr unsigned kLabelWeb = 61601;

int32_t ReadInt(CFile& file) {
    uint8_t b[4];
    ReadItemBytes(file, b, 4);
    // Least significant byte first: 2C 01 00 00 gives 300. The top byte is widened to unsigned
    // before the shift so that it can't overflow a signed int.
    return static_cast<int32_t>(b[0] | (b[1] << 8) | (b[2] << 16) | (uint32_t(b[3]) << 24));
}

void WriteInt(CFile& file, int32_t v) {
    uint32_t u = static_cast<uint32_t>(v);
    uint8_t b[4] = {uint8_t(u), uint8_t(u >> 8), uint8_t(u >> 16), uint8_t(u >> 24)};
    file.Write(b, 4);
}

// The article number: byte length, then UTF-16LE units. An odd length or one beyond the
// file is refused before anything is allocated.
std::wstring ReadArticleNumber(CFile& file) {
    int32_t n = ReadInt(file);
    if (n < 0 || (n & 1) != 0 || static_cast<ULONGLONG>(n) > file.GetLength() - file.GetPosition())
        throw ESerializeReadError();
    std::vector<uint8_t> buf(static_cast<size_t>(n));
    if (n > 0)
        ReadItemBytes(file, buf.data(), static_cast<uint32_t>(n));
    std::wstring s = Utf16LEToWide(buf.data(), buf.size());
    // Cuts at the first terminator; without one, find returns npos and the whole text is kept.
    return s.substr(0, s.find(L'\0'));
}

} // namespace

// The contour is taken by value because it is moved here; the caller's copy stays in place. An
// empty contour gives a default result.
SectionElements ComputeSectionElements(ContourList contour) {
    SectionElements s;
    if (contour.empty())
        return s;
    TQ_C_Extent all;
    for (const auto& pc : contour)
        pc.AddToExtent(all);
    // Puts the lower-left corner of the whole outline at the origin, so centroids and extents are
    // distances from its left and bottom edges.
    TQ_C_Vec3 shift(-all.min.x, -all.min.y, -all.min.z);
    for (auto& pc : contour)
        pc.Move(shift);

    struct Element {
        double a, xc, yc, ixOwn, iyOwn;
    };
    std::vector<Element> elements;
    TQ_C_Extent boxes;
    double sumA = 0.0, sumAx = 0.0, sumAy = 0.0;
    for (const auto& pc : contour) {
        TQ_C_Extent box;
        pc.AddToExtent(box);
        boxes.Add(box);
        Element e;
        e.a = pc.GetArea();
        // The middle of the bounding box serves as the centroid of a piece, which holds for
        // axis-parallel rectangles and full circles.
        TQ_C_Vec3 c = TQ_C_Line(box.min, box.max).PointAt(0.5);
        e.xc = c.x;
        e.yc = c.y;
        double w = box.max.x - box.min.x;
        double g = box.max.y - box.min.y;
        // A poly-curve of one element is taken as a full circle of radius w / 2, anything else as
        // a rectangle of w by g. A new kind of outline piece would need its own case.
        if (pc.GetElementCount() == 1) {
            e.ixOwn = e.iyOwn = std::pow(w * 0.5, 4) * 0.78539816339745;
        } else {
            e.ixOwn = w * g * g * g * 0.08333333333333333;
            e.iyOwn = g * w * w * w * 0.08333333333333333;
        }
        sumA += e.a;
        sumAx += e.a * e.xc;
        sumAy += e.a * e.yc;
        elements.push_back(e);
    }
    s.area = sumA;
    // Without a noticeable area the sums stay undivided, which avoids a division by zero.
    s.centroidX = sumA > 1e-6 ? sumAx / sumA : sumAx;
    s.centroidY = sumA > 1e-6 ? sumAy / sumA : sumAy;
    // Parallel-axis theorem; it needs the common centroid, hence the second pass. Two 10 x 10
    // squares centred at y = 5 and 25 have it at 15, so ix is 2 · (100 · 10² + 833.3) = 21666.7
    // mm⁴.
    for (const auto& e : elements) {
        s.ix += e.a * (s.centroidY - e.yc) * (s.centroidY - e.yc) + e.ixOwn;
        s.iy += e.a * (s.centroidX - e.xc) * (s.centroidX - e.xc) + e.iyOwn;
    }
    s.minX = boxes.min.x;
    s.minY = boxes.min.y;
    s.maxX = boxes.max.x;
    s.maxY = boxes.max.y;
    return s;
}

namespace {

// The smaller modulus of the two extreme fibres (cm³ from cm⁴ and mm); a fibre on the
// centroid gives no modulus.
double SmallerModulus(double iCm4, double lo, double hi, double centroid) {
    // The factor 0.1 turns mm into cm. For 100 cm⁴, edges 0 and 100 and centroid 40, the distances
    // are 6 and 4 cm and the result is 16.7 cm³.
    double d1 = std::fabs(hi - centroid) * 0.1;
    double d2 = std::fabs(lo - centroid) * 0.1;
    bool has1 = d1 > 0.0, has2 = d2 > 0.0;
    if (!has1 && !has2)
        return 0.0;
    if (!has1)
        return iCm4 / d2;
    if (!has2)
        return iCm4 / d1;
    return std::min(iCm4 / d1, iCm4 / d2);
}

} // namespace

CItem::CItem() : m_articleNumber(LoadResString(kDefaultArticleNumber)) {}

// Everything is read into locals and checked before the first member is set, so a refused record
// leaves the item as it was.
void CItem::Read(CFile& file) {
    std::wstring article = ReadArticleNumber(file);
    uint8_t b[8];
    ReadItemBytes(file, b, 8);
    double depth;
    std::memcpy(&depth, b, 8);
    int32_t width = ReadInt(file);
    int32_t material = ReadInt(file);
    int32_t flange = ReadInt(file);
    int32_t web = ReadInt(file);
    if (!std::isfinite(depth) || depth <= 0.0 || width < 0 || width > 1 || material < 0 ||
        material > 3 || flange < 0 || flange > 9 || web < 0 || web > 9)
        throw ESerializeReadError();
    m_articleNumber = article;
    m_depth = depth;
    m_widthIndex = width;
    m_material = material;
    m_flangeIndex = flange;
    m_webIndex = web;
}

void CItem::Write(CFile& file) const {
    WriteWString(file, m_articleNumber);
    uint8_t b[8];
    // The depth is stored as the raw bytes of the double, which Read copies back the same way.
    std::memcpy(b, &m_depth, 8);
    file.Write(b, 8);
    WriteInt(file, m_widthIndex);
    WriteInt(file, m_material);
    WriteInt(file, m_flangeIndex);
    WriteInt(file, m_webIndex);
}

bool CItem::IsSteel() const {
    return m_material == 0 || m_material == 1;
}

double CItem::GetViewWidth() const {
    switch (m_widthIndex) {
    case 0:
        return 50.0;
    case 1:
        return 60.0;
    default:
        return 0.0;
    }
}

bool CItem::IsStainless() const {
    int m = GetMaterial();
    return m == 2 || m == 3;
}

double CItem::GetIx() const {
    return ComputeSectionElements(BuildContour()).ix * 0.0001;
}

double CItem::GetIy() const {
    return ComputeSectionElements(BuildContour()).iy * 0.0001;
}

double CItem::GetWx() const {
    SectionElements s = ComputeSectionElements(BuildContour());
    return SmallerModulus(s.ix * 0.0001, s.minY, s.maxY, s.centroidY);
}

double CItem::GetWy() const {
    SectionElements s = ComputeSectionElements(BuildContour());
    return SmallerModulus(s.iy * 0.0001, s.minX, s.maxX, s.centroidX);
}

double CItem::GetSlenderness(const double& lengthCm) const {
    double a = GetArea();
    // Written as a negation so that a NaN area also returns 0. With Ix 400 cm⁴ and area 16 cm² the
    // radius of gyration is 5 cm, and a length of 300 cm gives 60.
    if (!(a > 1e-6))
        return 0.0;
    return lengthCm / std::sqrt(GetIx() / a);
}

// The base item has no buckling check: it reports false and leaves the output argument untouched.
bool CItem::CheckFlexuralBuckling(const CProfilInput&, double&) const {
    return false;
}

bool CItem::CheckLateralTorsionalBuckling(const CProfilInput&, double&) const {
    return false;
}

double CItem::GetArea() const {
    return ComputeSectionElements(BuildContour()).area * 0.01;
}

double CItem::GetMass(double lengthMm) const {
    // Area in cm² times length in mm: 10 cm² over 1000 mm gives 7.9.
    return GetArea() * lengthMm * 0.00079;
}

double CItem::GetCentroidX() const {
    return ComputeSectionElements(BuildContour()).centroidX;
}

double CItem::GetCentroidY() const {
    return ComputeSectionElements(BuildContour()).centroidY;
}

CWinBmpEx* CItem::RenderPicture(int width, int height) const {
    return RenderMosPicture(*this, width, height);
}

// The item must have been created with new, and no pointer to it may be used afterwards.
void CItem::Destroy() {
    delete this;
}

double CItem::GetFlangeThickness() const {
    return PlateThicknessMm(GetFlangeIndex());
}

double CItem::GetWebThickness() const {
    return PlateThicknessMm(GetWebIndex());
}

int CItem::GetMaxFlangeIndex() const {
    return IsStainless() ? 9 : 8;
}

PropertyList CItem::GetPropertyList() const {
    std::wstring unit = L" " + LoadResString(kUnitMm);
    // Captures the unit text by reference, so the lambda must not outlive this call.
    auto value = [&](double v) { return L" " + FormatDouble(v) + unit; };
    return {{LoadResString(kLabelViewWidth), value(GetViewWidth())},
            {LoadResString(kLabelFlange), value(GetFlangeThickness())},
            {LoadResString(kLabelWeb), value(GetWebThickness())}};
}

} // namespace mos
