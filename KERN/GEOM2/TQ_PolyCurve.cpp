/*
 * Joins bounded curves end to end and answers geometric questions about them as if they were one
 * curve. Work is passed to the elements in chain order. Calls that take a parameter go through
 * FromGlobalParam, which turns a fraction of the total length into an element and a place on it;
 * ToGlobalParam leads back. Add clones what it is given and flattens a polycurve into its
 * elements, so the array owns everything it points to. Orientation, area and the inside test work
 * on a polygon made by Tessellate. Add does not check that neighbours meet; IsConnected does.
 */
#include "KERN/GEOM2/TQ_PolyCurve.h"

#include "KERN/Base/TQ_Constants.h"
#include "KERN/Base/TQ_Error.h"
#include "KERN/Base/VStream.h"
#include "KERN/GEOM2/TQ_CurveFactory.h"
#include "KERN/GEOM2/TQ_Extent.h"
#include "KERN/GEOM2/TQ_PointArray.h"
#include "KERN/GEOM2/TQ_RecordBytes.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

namespace {

// Offset hands this to the elements in place of the caller's normal, so all pieces are offset with
// respect to +Z.
const TQ_C_Vec3 kNormalZ(0.0, 0.0, 1.0);

constexpr std::uint16_t kGrowStep = 128;

} // namespace

TQ_C_PolyCurve::TQ_C_PolyCurve() : m_Elements(0, kGrowStep) {}

TQ_C_PolyCurve::TQ_C_PolyCurve(const TQ_C_PolyCurve& other)
    : TQ_C_Curve(other), m_Elements(0, kGrowStep) {
    // The destructor does not run for a constructor that throws, so the clones made so far must be
    // freed here.
    try {
        Add(other);
    } catch (...) {
        RemoveAll();
        throw;
    }
}

TQ_C_PolyCurve& TQ_C_PolyCurve::operator=(const TQ_C_PolyCurve& other) {
    // Without this test RemoveAll would delete the very elements that Add is about to clone.
    if (this == &other)
        return *this;
    RemoveAll();
    attribute = other.attribute;
    Add(other);
    return *this;
}

TQ_C_PolyCurve::~TQ_C_PolyCurve() {
    RemoveAll();
}

// Leaves an empty chain that can be filled again; attribute keeps its value.
void TQ_C_PolyCurve::RemoveAll() {
    for (std::uint32_t i = 0; i < m_Elements.count; ++i)
        delete m_Elements.data[i];
    m_Elements.Init(0, kGrowStep);
}

void TQ_C_PolyCurve::Add(const TQ_C_Curve& c) {
    // Tested before anything is cloned, so a refused curve, such as a ray with an infinite end
    // parameter, leaves the chain as it was.
    if (!c.IsBounded())
        throw TQ_CE_GeomError("Polycurve::Add(): Infinite Element", __FILE__, __LINE__);
    // Only the elements present now: c may be this polycurve.
    std::uint32_t n = c.GetElementCount();
    for (std::uint32_t i = 0; i < n; ++i) {
        TQ_C_Curve* clone = c.GetElement(i)->Clone();
        // The array owns the clone only once Append has succeeded. Elements appended earlier in
        // the loop stay in the chain.
        if (!m_Elements.Append(clone)) {
            delete clone;
            throw std::bad_alloc();
        }
    }
}

// Both steps are needed to keep the joints: A-B, B-C first becomes B-A, C-B, and reversing the
// order then gives C-B, B-A.
void TQ_C_PolyCurve::Reverse() {
    for (std::uint32_t i = 0; i < m_Elements.count; ++i)
        m_Elements.data[i]->Reverse();
    std::reverse(m_Elements.data, m_Elements.data + m_Elements.count);
}

void TQ_C_PolyCurve::Rotate(double angle, const TQ_C_Vec3& centre, const TQ_C_Vec3& axis) {
    for (std::uint32_t i = 0; i < m_Elements.count; ++i)
        m_Elements.data[i]->Rotate(angle, centre, axis);
}

void TQ_C_PolyCurve::Move(const TQ_C_Vec3& v) {
    for (std::uint32_t i = 0; i < m_Elements.count; ++i)
        m_Elements.data[i]->Move(v);
}

void TQ_C_PolyCurve::Scale(const TQ_C_Vec3& centre, double f) {
    for (std::uint32_t i = 0; i < m_Elements.count; ++i)
        m_Elements.data[i]->Scale(centre, f);
}

// Offsets each element on its own and leaves out those that have no offset. The pieces are not
// extended or trimmed to meet, so the result need not be connected. The caller owns out, which is
// left untouched when no piece remains.
bool TQ_C_PolyCurve::Offset(const double& d, TQ_C_Curve*& out, const TQ_C_Vec3&) const {
    TQ_C_PolyCurve* result = new TQ_C_PolyCurve;
    result->attribute = attribute;
    try {
        for (std::uint32_t i = 0; i < m_Elements.count; ++i) {
            TQ_C_Curve* piece = nullptr;
            if (!m_Elements.data[i]->Offset(d, piece, kNormalZ))
                continue;
            // Add stores a clone, so the piece is freed here whether or not Add succeeds.
            try {
                result->Add(*piece);
            } catch (...) {
                delete piece;
                throw;
            }
            delete piece;
        }
    } catch (...) {
        delete result;
        throw;
    }
    if (result->m_Elements.count == 0) {
        delete result;
        return false;
    }
    out = result;
    return true;
}

void TQ_C_PolyCurve::Transform(const TQ_C_Matrix4& m) {
    for (std::uint32_t i = 0; i < m_Elements.count; ++i)
        m_Elements.data[i]->Transform(m);
}

// Passes 0 to the first element and any other value to the last, so inner joints cannot be moved
// this way.
bool TQ_C_PolyCurve::SetPoint(int which, const TQ_C_Vec3& p) {
    if (m_Elements.count == 0)
        return false;
    if (which == 0)
        return m_Elements.data[0]->SetPoint(0, p);
    return m_Elements.data[m_Elements.count - 1]->SetPoint(which, p);
}

// Puts the elements of other behind those of this chain, so other has to start where this one
// ends. Returns a new curve that the caller owns, or null when a joint is wider than tol; neither
// input changes.
TQ_C_Curve* TQ_C_PolyCurve::Merge(const TQ_C_Curve& other, const double& tol) const {
    TQ_C_PolyCurve joined(*this);
    joined.Add(other);
    return joined.IsConnected(tol) ? joined.Clone() : nullptr;
}

// Split returns independent copies, so the old elements can be removed before the second part is
// added. When Split fails the chain is unchanged.
bool TQ_C_PolyCurve::TrimStart(const double& t) {
    TQ_C_Curve *first, *second;
    if (!Split(t, first, second))
        return false;
    RemoveAll();
    Add(*second);
    delete first;
    delete second;
    return true;
}

// Works like TrimStart but keeps the part before t.
bool TQ_C_PolyCurve::TrimEnd(const double& t) {
    TQ_C_Curve *first, *second;
    if (!Split(t, first, second))
        return false;
    RemoveAll();
    Add(*first);
    delete first;
    delete second;
    return true;
}

namespace {
// Polycurves read inside one another; deeper nesting is a damaged file, not a drawing.
constexpr int kMaxNesting = 32;
// Kept per thread, so loads running in parallel do not count towards each other's depth.
thread_local int t_loadDepth = 0;

struct NestingGuard {
    NestingGuard() {
        // Throws before counting: the destructor does not run for a guard that failed to
        // construct, so the depth stays balanced. With a limit of 32, the 33rd nested Load is
        // refused.
        if (t_loadDepth >= kMaxNesting)
            throw VTools::EStreamExcept(VTools::EStreamExcept::eBadFormat);
        ++t_loadDepth;
    }
    ~NestingGuard() { --t_loadDepth; }
    NestingGuard(const NestingGuard&) = delete;
    NestingGuard& operator=(const NestingGuard&) = delete;
};
} // namespace

// Reads the count, the elements and the attribute, all after the type byte that Save writes first;
// that byte must already be consumed. A nested polycurve is flattened by Add, so the chain can end
// up with more elements than the count read, and the nested attribute is dropped.
void TQ_C_PolyCurve::Load(VTools::VStream& s) {
    const NestingGuard nesting;
    RemoveAll();
    unsigned char field[4];
    s.ReadExact(field, 4);
    std::uint32_t n = TQ_GetU32(field);
    for (std::uint32_t i = 0; i < n; ++i) {
        TQ_C_Curve* element = nullptr;
        // TQ_CreateCurve may throw after it has set element; deleting a null pointer does nothing.
        try {
            TQ_CreateCurve(s, element);
        } catch (...) {
            delete element;
            throw;
        }
        Add(*element);
        delete element;
    }
    s.ReadExact(field, 4);
    attribute = TQ_GetU32(field);
}

// Writes the type byte and the count in 5 bytes, then each element's own record, then 4 bytes of
// attribute. A chain of three elements has the count bytes 03 00 00 00.
void TQ_C_PolyCurve::Save(VTools::VStream& s) const {
    unsigned char head[5];
    head[0] = TYPE_POLYCURVE;
    TQ_PutU32(head + 1, m_Elements.count);
    s.WriteExact(head, sizeof head);
    for (std::uint32_t i = 0; i < m_Elements.count; ++i)
        m_Elements.data[i]->Save(s);
    unsigned char tail[4];
    TQ_PutU32(tail, attribute);
    s.WriteExact(tail, sizeof tail);
}

bool TQ_C_PolyCurve::IsEqual(const TQ_C_Curve& other, bool eitherDirection,
                             const double& tol) const {
    if (MatchElements(other, tol))
        return true;
    if (!eitherDirection)
        return false;
    // Reversal is tried on a copy because other is const. A failure while copying counts as not
    // equal rather than reaching the caller.
    try {
        TQ_C_PolyCurve reversed;
        reversed.Add(other);
        reversed.Reverse();
        return MatchElements(reversed, tol);
    } catch (...) {
        return false;
    }
}

std::uint32_t TQ_C_PolyCurve::GetElementCount() const {
    return m_Elements.count;
}

const TQ_C_Curve* TQ_C_PolyCurve::GetElement(unsigned i) const {
    return i < m_Elements.count ? m_Elements.data[i] : nullptr;
}

TQ_C_Curve* TQ_C_PolyCurve::Clone() const {
    return new TQ_C_PolyCurve(*this);
}

void TQ_C_PolyCurve::Intersect(const TQ_C_Curve& other, TQ_C_IntersectRecordArray& records,
                               const double& tol) const {
    for (std::uint32_t i = 0; i < m_Elements.count; ++i)
        m_Elements.data[i]->Intersect(other, records, tol);
}

void TQ_C_PolyCurve::AppendVertices(short n, TQ_C_PointArray& points) const {
    for (std::uint32_t i = 0; i < m_Elements.count; ++i)
        m_Elements.data[i]->AppendVertices(n, points);
}

bool TQ_C_PolyCurve::IsValid(int arg) const {
    if (m_Elements.count == 0)
        return false;
    for (std::uint32_t i = 0; i < m_Elements.count; ++i)
        if (!m_Elements.data[i]->IsValid(arg))
            return false;
    return true;
}

// Compares only the start of the first element with the end of the last; gaps at the joints
// between are left to IsConnected.
bool TQ_C_PolyCurve::IsClosed(const double& tol) const {
    if (m_Elements.count == 0)
        return false;
    const TQ_C_Curve* first = m_Elements.data[0];
    const TQ_C_Curve* last = m_Elements.data[m_Elements.count - 1];
    return first->PointAt(first->GetStartParam()).Distance(last->PointAt(last->GetEndParam())) <=
           tol;
}

// The local array is new, so its flag is clear and the first element contributes its first point;
// later elements see the flag set and do not repeat the joint.
void TQ_C_PolyCurve::Tessellate(short n, bool dropLast, TQ_C_PointArray& out) const {
    TQ_C_PointArray points(0, 100);
    AppendVertices(n, points);
    out.TQ_PointArray_Init(0, 128);
    std::uint32_t keep = points.count;
    // On a closed chain the last point repeats the first, and the polygon functions close the
    // outline themselves.
    if (dropLast && keep > 0)
        --keep;
    for (std::uint32_t i = 0; i < keep; ++i)
        out.TQ_PointArray_Append(points.data[i]);
}

bool TQ_C_PolyCurve::GetOrientation(int& orientation, const double& tol) const {
    // An orientation needs a closed outline without gaps, which takes both tests. On failure
    // orientation is not written.
    if (!IsClosed(tol) || !IsConnected(tol))
        return false;
    TQ_C_PointArray polygon;
    Tessellate(3, false, polygon);
    int o;
    if (!polygon.TQ_PointArray_Orientation(o))
        return false;
    orientation = o == 1 ? 1 : 0;
    return true;
}

int TQ_C_PolyCurve::GetType() const {
    return TYPE_POLYCURVE;
}

void TQ_C_PolyCurve::AddToExtent(TQ_C_Extent& e) const {
    for (std::uint32_t i = 0; i < m_Elements.count; ++i)
        m_Elements.data[i]->AddToExtent(e);
}

bool TQ_C_PolyCurve::PointAtParam(const double& t, TQ_C_Vec3& out) const {
    double local;
    const TQ_C_Curve* element = FromGlobalParam(t, local);
    return element && element->PointAtParam(local, out);
}

// Projects p on each element and keeps the nearest foot; on equal distances the earlier element
// wins.
bool TQ_C_PolyCurve::ProjectPoint(const TQ_C_Vec3& p, TQ_C_Vec3& foot, double& t, double& dist,
                                  const double& tol) const {
    bool found = false;
    unsigned best = 0;
    double bestDist = 0.0, bestParam = 0.0;
    TQ_C_Vec3 bestFoot;
    for (std::uint32_t i = 0; i < m_Elements.count; ++i) {
        // The output arguments serve as scratch space and are overwritten for each element, so the
        // best result is kept in separate variables.
        if (!m_Elements.data[i]->ProjectPoint(p, foot, t, dist, tol))
            continue;
        if (!found || dist < bestDist) {
            found = true;
            best = i;
            bestDist = dist;
            bestParam = t;
            bestFoot = foot;
        }
    }
    if (!found)
        return false;
    foot = bestFoot;
    dist = bestDist;
    // ToGlobalParam clears t before it reads the local parameter, so that parameter must not be
    // passed in t itself.
    return ToGlobalParam(best, bestParam, t);
}

// At a joint this is the tangent of the element that ends there, because FromGlobalParam assigns
// the joint to it.
bool TQ_C_PolyCurve::GetTangent(const double& t, TQ_C_Vec3& out) const {
    double local;
    const TQ_C_Curve* element = FromGlobalParam(t, local);
    return element && element->GetTangent(local, out);
}

// The tests run from exact to approximate: distance to the curve itself, then the bounding box,
// and last a polygon with 100 segments per circle. An open chain has no inside.
int TQ_C_PolyCurve::ClassifyPoint(const TQ_C_Vec3& p, const double& tol, const TQ_C_Vec3&) const {
    if (IsPointOnCurve(p, tol))
        return CLASS_ON;
    TQ_C_Extent box;
    AddToExtent(box);
    if (!box.ContainsXY(p, tol) || !IsClosed(tol))
        return CLASS_OUTSIDE;
    TQ_C_PointArray polygon;
    Tessellate(100, true, polygon);
    return polygon.TQ_PointArray_ContainsPoint(p, tol) == CLASS_INSIDE ? CLASS_INSIDE
                                                                       : CLASS_OUTSIDE;
}

// The order of the parameters does not matter, and values beyond the ends are clamped. On a chain
// of length 8, the length from 0.25 to 0.75 is 0.5 x 8 = 4.
double TQ_C_PolyCurve::LengthAtParam(const double& t0, const double& t1) const {
    double a = std::clamp(t0, GetStartParam(), GetEndParam());
    double b = std::clamp(t1, GetStartParam(), GetEndParam());
    return std::fabs(b - a) * GetLength();
}

double TQ_C_PolyCurve::GetLength() const {
    double sum = 0.0;
    for (std::uint32_t i = 0; i < m_Elements.count; ++i)
        sum += m_Elements.data[i]->GetLength();
    return sum;
}

// Elements before the one at t go to the first part and those after it to the second, while that
// element itself is divided. Both results are new chains owned by the caller; on failure both
// pointers are null.
bool TQ_C_PolyCurve::Split(const double& t, TQ_C_Curve*& first, TQ_C_Curve*& second) const {
    first = nullptr;
    second = nullptr;
    double local;
    const TQ_C_Curve* at = FromGlobalParam(t, local);
    if (!at)
        return false;
    TQ_C_PolyCurve* a = new TQ_C_PolyCurve;
    TQ_C_PolyCurve* b = new TQ_C_PolyCurve;
    try {
        std::uint32_t i = 0;
        // The loop needs no bound, since at points to an element of this array.
        for (; m_Elements.data[i] != at; ++i)
            a->Add(*m_Elements.data[i]);
        TQ_C_Curve *head = nullptr, *rest = nullptr;
        if (at->Split(local, head, rest)) {
            try {
                a->Add(*head);
                // A cut at the very end of an element leaves a remainder without extent, which
                // must not become an element of its own.
                if (!rest->IsDegenerate())
                    b->Add(*rest);
            } catch (...) {
                delete head;
                delete rest;
                throw;
            }
            delete head;
            delete rest;
        } else {
            // An element that cannot be divided at this place goes whole to the first part.
            a->Add(*at);
        }
        for (++i; i < m_Elements.count; ++i)
            b->Add(*m_Elements.data[i]);
    } catch (...) {
        delete a;
        delete b;
        throw;
    }
    // A cut that leaves one side without elements is no split.
    if (a->m_Elements.count == 0 || b->m_Elements.count == 0) {
        delete a;
        delete b;
        return false;
    }
    first = a;
    second = b;
    return true;
}

// The area is that of a polygon with 100 segments per circle, so arcs are approximated by chords:
// a full circle of radius 1 gives about 3.1395 instead of 3.1416.
double TQ_C_PolyCurve::GetArea() const {
    TQ_C_PointArray polygon;
    Tessellate(100, true, polygon);
    return polygon.TQ_PointArray_Area();
}

bool TQ_C_PolyCurve::IsConnected(const double& tol) const {
    if (m_Elements.count == 0)
        return false;
    if (m_Elements.count == 1)
        return m_Elements.data[0]->IsClosed(TQ_TOLERANCE);
    // Writing i + 1 < count avoids subtracting from an unsigned count. The gap from the last
    // element back to the first is not examined.
    for (std::uint32_t i = 0; i + 1 < m_Elements.count; ++i) {
        const TQ_C_Curve* a = m_Elements.data[i];
        const TQ_C_Curve* b = m_Elements.data[i + 1];
        if (a->PointAt(a->GetEndParam()).Distance(b->PointAt(b->GetStartParam())) > tol)
            return false;
    }
    return true;
}

// Walks along the chain until the wanted length falls within an element. With lengths 2 and 6, t =
// 0.5 means 4 along: the first element is passed, and the second gets local = (4 - 2) / 6 = 0.333.
// At t = 0.25 the joint goes to the first element with local = 1.
const TQ_C_Curve* TQ_C_PolyCurve::FromGlobalParam(const double& t, double& local) const {
    double u = t;
    if (!SnapParam(u, TQ_TOLERANCE))
        return nullptr;
    double along = u * GetLength();
    double acc = 0.0;
    for (std::uint32_t i = 0; i < m_Elements.count; ++i) {
        const TQ_C_Curve* element = m_Elements.data[i];
        double len = element->GetLength();
        // The tolerance keeps a rounding error at the end of the chain from running past the last
        // element.
        if (acc + len < along - TQ_TOLERANCE) {
            acc += len;
            continue;
        }
        // An element of practically no length has no usable fraction, and dividing by len could
        // blow up.
        local = len <= TQ_TOLERANCE ? element->GetStartParam() : (along - acc) / len;
        return element;
    }
    return nullptr;
}

// Adds the lengths before the element to the length travelled on it. With lengths 2 and 6, the
// middle of element 1 gives (2 + 3) / 8 = 0.625. A chain without length has no parameters and
// yields false with t = 0.
bool TQ_C_PolyCurve::ToGlobalParam(const unsigned& index, const double& local, double& t) const {
    t = 0.0;
    double total = GetLength();
    if (total <= TQ_TOLERANCE || index >= m_Elements.count)
        return false;
    double before = 0.0;
    for (unsigned i = 0; i < index; ++i)
        before += m_Elements.data[i]->GetLength();
    const TQ_C_Curve* element = m_Elements.data[index];
    t = (before + element->LengthAtParam(element->GetStartParam(), local)) / total;
    return true;
}

bool TQ_C_PolyCurve::MatchElements(const TQ_C_Curve& other, const double& tol) const {
    if (other.GetType() != TYPE_POLYCURVE || other.GetElementCount() != m_Elements.count)
        return false;
    std::vector<const TQ_C_Curve*> remaining;
    for (std::uint32_t i = 0; i < other.GetElementCount(); ++i)
        remaining.push_back(other.GetElement(i));
    for (std::uint32_t i = 0; i < m_Elements.count; ++i) {
        auto hit = std::find_if(remaining.begin(), remaining.end(), [&](const TQ_C_Curve* c) {
            return m_Elements.data[i]->IsEqual(*c, false, tol);
        });
        if (hit == remaining.end())
            return false;
        // Each element of other may serve only once. Otherwise a chain with the same line twice
        // would match one that holds it once beside a different line.
        remaining.erase(hit);
    }
    return true;
}
