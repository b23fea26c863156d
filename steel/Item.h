#pragma once
// The user's own steel profiles: the interface every kind offers and the common item.
#include "KERN/GEOM2/TQ_PolyCurve.h"

#include <cstdint>
#include <exception>
#include <string>
#include <utility>
#include <vector>

class CFile;
class CProfilInput;
class CWinBmpEx;

namespace mos {

// The closed plates of a section, each one poly-curve.
using ContourList = std::vector<TQ_C_PolyCurve>;
// (label, value) text pairs that describe an item.
using PropertyList = std::vector<std::pair<std::wstring, std::wstring>>;

// A record that could not be read or written.
class ESerializeError : public std::exception {
public:
    const char* what() const noexcept override { return "steel item record"; }
};

// The file ended inside a record, or the record holds values no item can have.
class ESerializeReadError : public ESerializeError {};

// Something that reads and writes itself on a file.
class ISerializeable {
public:
    virtual ~ISerializeable() = default;
    virtual void Read(CFile& file) = 0;
    virtual void Write(CFile& file) const = 0;
};

// A user-defined steel or stainless profile as the pages and the catalogue see it.
class IItem : public ISerializeable {
public:
    virtual int GetType() const = 0;
    virtual int GetMaterial() const = 0;
    virtual void SetMaterial(int material) = 0;
    virtual bool IsSteel() const = 0;
    virtual int GetWidthIndex() const = 0;
    virtual double GetViewWidth() const = 0;
    virtual void SetWidthIndex(int index) = 0;
    virtual double GetDepth() const = 0;
    virtual void SetDepth(double depth) = 0;
    virtual std::wstring GetArticleNumber() const = 0;
    virtual void SetArticleNumber(std::wstring number) = 0;
    virtual bool IsStainless() const = 0;
    virtual double GetIx() const = 0;
    virtual double GetIy() const = 0;
    virtual double GetWx() const = 0;
    virtual double GetWy() const = 0;
    virtual double GetSlenderness(const double& lengthCm) const = 0;
    virtual bool CheckFlexuralBuckling(const CProfilInput& input, double& ratio) const = 0;
    virtual bool CheckLateralTorsionalBuckling(const CProfilInput& input, double& ratio) const = 0;
    virtual double GetArea() const = 0;
    virtual double GetMass(double lengthMm) const = 0;
    virtual double GetCentroidX() const = 0;
    virtual double GetCentroidY() const = 0;
    // A new picture of the section, owned by the caller, or null.
    virtual CWinBmpEx* RenderPicture(int width, int height) const = 0;
    virtual ContourList BuildContour() const = 0;
    virtual IItem* Clone() const = 0;
    // Deletes the item; the only way an item from the factory or Clone ends.
    virtual void Destroy() = 0;
    virtual int GetFlangeIndex() const = 0;
    virtual int GetWebIndex() const = 0;
    virtual double GetFlangeThickness() const = 0;
    virtual double GetWebThickness() const = 0;
    virtual int GetDefaultFlangeIndex() const = 0;
    virtual int GetDefaultWebIndex() const = 0;
    virtual int GetMinFlangeIndex() const = 0;
    virtual int GetMinWebIndex() const = 0;
    virtual int GetMaxFlangeIndex() const = 0;
    virtual int GetMaxWebIndex() const = 0;
    virtual PropertyList GetPropertyList() const = 0;
};

// Area, centroid and second moments of a section, from its outline (mm, mm², mm⁴).
struct SectionElements {
    double area = 0.0;
    double centroidX = 0.0, centroidY = 0.0;
    double ix = 0.0, iy = 0.0;
    double minX = 0.0, minY = 0.0, maxX = 0.0, maxY = 0.0;
};
SectionElements ComputeSectionElements(ContourList contour);

// The data and operations the five kinds share.
class CItem : public IItem {
public:
    CItem();
    CItem(const CItem&) = default;
    CItem& operator=(const CItem&) = default;

    void Read(CFile& file) override;
    void Write(CFile& file) const override;
    int GetMaterial() const override { return m_material; }
    void SetMaterial(int material) override { m_material = material; }
    bool IsSteel() const override;
    int GetWidthIndex() const override { return m_widthIndex; }
    double GetViewWidth() const override;
    void SetWidthIndex(int index) override { m_widthIndex = index; }
    double GetDepth() const override { return m_depth; }
    void SetDepth(double depth) override { m_depth = depth; }
    std::wstring GetArticleNumber() const override { return m_articleNumber; }
    void SetArticleNumber(std::wstring number) override { m_articleNumber = std::move(number); }
    bool IsStainless() const override;
    double GetIx() const override;
    double GetIy() const override;
    double GetWx() const override;
    double GetWy() const override;
    double GetSlenderness(const double& lengthCm) const override;
    bool CheckFlexuralBuckling(const CProfilInput& input, double& ratio) const override;
    bool CheckLateralTorsionalBuckling(const CProfilInput& input, double& ratio) const override;
    double GetArea() const override;
    double GetMass(double lengthMm) const override;
    double GetCentroidX() const override;
    double GetCentroidY() const override;
    CWinBmpEx* RenderPicture(int width, int height) const override;
    void Destroy() override;
    int GetFlangeIndex() const override { return m_flangeIndex; }
    int GetWebIndex() const override { return m_webIndex; }
    double GetFlangeThickness() const override;
    double GetWebThickness() const override;
    int GetDefaultFlangeIndex() const override { return 3; }
    int GetDefaultWebIndex() const override { return 3; }
    int GetMinFlangeIndex() const override { return 0; }
    int GetMinWebIndex() const override { return GetMinFlangeIndex(); }
    int GetMaxFlangeIndex() const override;
    int GetMaxWebIndex() const override { return GetMaxFlangeIndex(); }
    PropertyList GetPropertyList() const override;

    void SetFlangeIndex(int index) { m_flangeIndex = index; }
    void SetWebIndex(int index) { m_webIndex = index; }

private:
    double m_depth = 100.0;
    int32_t m_widthIndex = 0;
    int32_t m_material = 0;
    int32_t m_flangeIndex = 3;
    int32_t m_webIndex = 3;
    std::wstring m_articleNumber;
};

} // namespace mos
