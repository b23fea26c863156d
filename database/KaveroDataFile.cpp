#include "database/KaveroDataFile.h"

#include "platform/Encoding.h"
#include "platform/System.h"

#include <cstring>
#include <stdexcept>

namespace {

const char kRecordClass[] = "CKaveroDataRecord";
constexpr uint16_t kNewClassTag = 0xFFFF;
// Four one-byte texts, four doubles, the depth text and the picture length.
constexpr size_t kSmallestRecord = 4 + 4 * 8 + 1 + 4;

// A damaged or truncated file.
struct FormatError : std::runtime_error {
    FormatError() : std::runtime_error("profile data file damaged") {}
};

// Reads the archive's encodings, each checked against the bytes left.
class ArchiveReader {
public:
    ArchiveReader(const uint8_t* data, size_t size) : m_p(data), m_left(size) {}

    size_t Left() const { return m_left; }
    const uint8_t* Take(size_t n) {
        if (n > m_left)
            throw FormatError();
        const uint8_t* p = m_p;
        m_p += n;
        m_left -= n;
        return p;
    }
    uint8_t U8() { return *Take(1); }
    uint16_t U16() {
        const uint8_t* p = Take(2);
        return static_cast<uint16_t>(p[0] | (p[1] << 8));
    }
    uint32_t U32() {
        const uint8_t* p = Take(4);
        return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
    }
    double F64() {
        double v;
        std::memcpy(&v, Take(8), 8);
        return v;
    }
    // A 16-bit count, or 0xFFFF and a 32-bit count.
    uint32_t Count() {
        uint16_t w = U16();
        return w != 0xFFFF ? w : U32();
    }
    // A text: 8-bit, or UTF-16 behind the marker 0xFF 0xFFFE.
    CString String() {
        bool unicode = false;
        uint32_t length = StringLength(unicode);
        if (unicode) {
            if (length > m_left / 2)
                throw FormatError();
            return CString(Utf16LEToWide(Take(size_t(length) * 2), size_t(length) * 2));
        }
        const uint8_t* p = Take(length);
        return CString(Cp1252ToWide(std::string(reinterpret_cast<const char*>(p), length)));
    }

private:
    uint32_t StringLength(bool& unicode) {
        uint8_t b = U8();
        if (b < 0xFF)
            return b;
        uint16_t w = U16();
        if (w == 0xFFFE) {
            if (unicode)
                throw FormatError();
            unicode = true;
            return StringLength(unicode);
        }
        if (w < 0xFFFF)
            return w;
        uint32_t d = U32();
        if (d == 0xFFFFFFFF)
            throw FormatError();
        return d;
    }

    const uint8_t* m_p;
    size_t m_left;
};

// Writes the archive's encodings.
class ArchiveWriter {
public:
    std::vector<uint8_t> bytes;

    void U8(uint8_t v) { bytes.push_back(v); }
    void U16(uint16_t v) {
        U8(uint8_t(v));
        U8(uint8_t(v >> 8));
    }
    void U32(uint32_t v) {
        for (int i = 0; i < 4; ++i)
            U8(uint8_t(v >> (8 * i)));
    }
    void F64(double v) {
        uint8_t b[8];
        std::memcpy(b, &v, 8);
        bytes.insert(bytes.end(), b, b + 8);
    }
    void Count(uint32_t n) {
        if (n < 0xFFFF) {
            U16(static_cast<uint16_t>(n));
        } else {
            U16(0xFFFF);
            U32(n);
        }
    }
    void String(const CString& s) {
        std::vector<uint8_t> units = WideToUtf16LE(s.str());
        uint32_t n = static_cast<uint32_t>(units.size() / 2);
        U8(0xFF);
        U16(0xFFFE);
        if (n < 0xFF) {
            U8(static_cast<uint8_t>(n));
        } else {
            U8(0xFF);
            if (n < 0xFFFE) {
                U16(static_cast<uint16_t>(n));
            } else {
                U16(0xFFFF);
                U32(n);
            }
        }
        bytes.insert(bytes.end(), units.begin(), units.end());
    }
};

// The class tag in front of the records: a new class with its schema and name.
int ReadRecordClass(ArchiveReader& in) {
    if (in.U16() != kNewClassTag)
        throw FormatError();
    int schema = in.U16();
    uint16_t length = in.U16();
    const uint8_t* name = in.Take(length);
    if (length != sizeof(kRecordClass) - 1 || std::memcmp(name, kRecordClass, length) != 0)
        throw FormatError();
    return schema;
}

void ReadRecord(ArchiveReader& in, CKaveroDataRecord& r) {
    r.serie = in.String();
    r.artikelNr = in.String();
    r.profilart = in.String();
    r.text4 = in.String();
    r.ae = in.F64();
    r.we = in.F64();
    r.ie = in.F64();
    r.iy = in.F64();
    r.ph = in.String();
    r.imageLength = static_cast<int32_t>(in.U32());
    r.image.clear();
    if (r.imageLength > 0) {
        const uint8_t* p = in.Take(static_cast<size_t>(r.imageLength));
        r.image.assign(p, p + r.imageLength);
    }
}

} // namespace

CKaveroDataFile::ReadResult CKaveroDataFile::Read(const CString& path) {
    std::vector<uint8_t> bytes;
    if (!ReadWholeFile(path, bytes))
        return readCannotOpen;
    return Read(bytes.data(), bytes.size());
}

CKaveroDataFile::ReadResult CKaveroDataFile::Read(const uint8_t* data, size_t size) {
    try {
        ArchiveReader in(data, size);
        uint32_t count = in.Count();
        if (ReadRecordClass(in) != CKaveroDataRecord::kSchema)
            return readUnknownSchema;
        // Nothing is sized from a count that the bytes left cannot hold.
        if (count > in.Left() / kSmallestRecord)
            return readFormatError;
        std::vector<CKaveroDataRecord> records(count);
        for (auto& r : records)
            ReadRecord(in, r);
        m_records.swap(records);
        return readOk;
    } catch (const FormatError&) {
        return readFormatError;
    }
}

std::vector<uint8_t> CKaveroDataFile::Store() const {
    ArchiveWriter out;
    out.Count(static_cast<uint32_t>(m_records.size()));
    out.U16(kNewClassTag);
    out.U16(static_cast<uint16_t>(CKaveroDataRecord::kSchema));
    out.U16(static_cast<uint16_t>(sizeof(kRecordClass) - 1));
    out.bytes.insert(out.bytes.end(), kRecordClass, kRecordClass + sizeof(kRecordClass) - 1);
    for (const auto& r : m_records) {
        out.String(r.serie);
        out.String(r.artikelNr);
        out.String(r.profilart);
        out.String(r.text4);
        out.F64(r.ae);
        out.F64(r.we);
        out.F64(r.ie);
        out.F64(r.iy);
        out.String(r.ph);
        if (r.imageLength > 0) {
            out.U32(static_cast<uint32_t>(r.image.size()));
            out.bytes.insert(out.bytes.end(), r.image.begin(), r.image.end());
        } else {
            out.U32(static_cast<uint32_t>(r.imageLength));
        }
    }
    return std::move(out.bytes);
}

bool CKaveroDataFile::Write(const CString& path) const {
    return WriteFileAtomically(path, Store());
}

int CKaveroDataFile::Add(const CKaveroDataRecord& record) {
    m_records.push_back(record);
    return GetSize() - 1;
}
