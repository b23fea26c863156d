/*
 * Reads and writes a little-endian binary stream of numbers, strings, arrays and class-tagged
 * objects, over a file or a byte vector. A loading file archive takes the rest of the file into
 * memory at once; a storing one collects bytes until Flush. Classes and objects share one running
 * number, and reader and writer must count them in the same order or later class references point
 * to the wrong entry. Reads check the remaining bytes before they use the data, and errors are
 * raised as CArchiveException.
 */
#include "platform/Archive.h"

#include "platform/Encoding.h"
#include "platform/File.h"

#include <cstring>

namespace {

constexpr WORD kNullTag = 0;
constexpr WORD kNewClassTag = 0xFFFF;
constexpr WORD kClassTag = 0x8000;
// Indexes below this value fit into a 16-bit tag. From 0x7FFF on, the tag itself is written as a
// marker and a 32-bit index follows.
constexpr WORD kBigObjectTag = 0x7FFF;
constexpr DWORD kBigClassTag = 0x80000000u;
constexpr size_t kMaxClassNameLength = 64;

const char* CauseText(int cause) {
    switch (cause) {
    case CArchiveException::genericException:
        return "archive error";
    case CArchiveException::readOnly:
        return "archive is read-only";
    case CArchiveException::endOfFile:
        return "unexpected end of archive";
    case CArchiveException::writeOnly:
        return "archive is write-only";
    case CArchiveException::badIndex:
        return "bad object index in archive";
    case CArchiveException::badClass:
        return "unknown or unexpected class in archive";
    case CArchiveException::badSchema:
        return "class schema mismatch in archive";
    default:
        return "archive error";
    }
}

// Shifting makes the stored order independent of the machine: the DWORD 0x12345678 becomes 78 56
// 34 12. Negative values keep their two's complement bytes.
template <typename T> void PutLE(std::vector<uint8_t>& out, T v) {
    for (size_t i = 0; i < sizeof(T); ++i)
        out.push_back(static_cast<uint8_t>(static_cast<uint64_t>(v) >> (8 * i)));
}

template <typename T> T GetLE(const uint8_t* p) {
    uint64_t v = 0;
    for (size_t i = 0; i < sizeof(T); ++i)
        v |= static_cast<uint64_t>(p[i]) << (8 * i);
    return static_cast<T>(v);
}

} // namespace

CArchiveException::CArchiveException(int cause, const std::string& detail) : m_cause(cause) {
    m_what = CauseText(cause);
    if (!detail.empty())
        m_what += ": " + detail;
}

// Loading starts at the file's current position, not at its beginning. If the file delivers less
// than its length promised, m_size shrinks to the bytes received and the shortage shows up in
// later reads.
CArchive::CArchive(CFile* file, UINT mode) : m_loading((mode & load) != 0), m_file(file) {
    if (m_loading) {
        ULONGLONG len = file->GetLength();
        ULONGLONG pos = file->GetPosition();
        // The comparison keeps the unsigned subtraction from wrapping when the position lies
        // behind the end.
        size_t rest = len > pos ? static_cast<size_t>(len - pos) : 0;
        m_loaded.reset(new uint8_t[rest > 0 ? rest : 1]);
        size_t done = 0;
        while (done < rest) {
            UINT n = file->Read(m_loaded.get() + done, static_cast<UINT>(rest - done));
            if (n == 0)
                break;
            done += n;
        }
        m_data = m_loaded.get();
        m_size = done;
    } else {
        m_out = &m_owned;
    }
    Init();
}

// The vector is used in place, not copied. It must outlive the archive, and while loading it must
// not be resized, since m_data points into it. Storing appends to what it already holds.
CArchive::CArchive(std::vector<uint8_t>& memory, UINT mode) : m_loading((mode & load) != 0) {
    if (m_loading) {
        m_data = memory.data();
        m_size = memory.size();
    } else {
        m_out = &memory;
    }
    Init();
}

void CArchive::Init() {
    // Slot 0 is a placeholder so that real entries start at 1; ReadClass refuses index 0.
    m_loadArray.push_back({nullptr});
}

// Exceptions are swallowed because a destructor must not let them escape. Callers who need to
// learn of a failed write have to call Close themselves.
CArchive::~CArchive() {
    if (!m_closed && !m_loading && m_file) {
        try {
            Flush();
        } catch (...) {
        }
    }
}

// Does nothing for a memory archive, whose bytes are already in the caller's vector. The buffer is
// cleared after the write, so an exception leaves its bytes in place.
void CArchive::Flush() {
    if (m_loading || !m_file || m_owned.empty())
        return;
    m_file->Write(m_owned.data(), static_cast<UINT>(m_owned.size()));
    m_owned.clear();
}

void CArchive::Close() {
    Flush();
    m_closed = true;
}

// Discards the bytes not yet flushed and keeps the destructor from writing. Bytes already in a
// file or in a caller's vector remain.
void CArchive::Abort() {
    if (!m_loading && m_file)
        m_owned.clear();
    m_closed = true;
}

void CArchive::Write(const void* buf, UINT count) {
    if (m_loading)
        throw CArchiveException(CArchiveException::readOnly);
    const uint8_t* p = static_cast<const uint8_t*>(buf);
    m_out->insert(m_out->end(), p, p + count);
}

void CArchive::Read(void* buf, UINT count) {
    if (!m_loading)
        throw CArchiveException(CArchiveException::writeOnly);
    Need(count);
    if (count)
        std::memcpy(buf, m_data + m_pos, count);
    m_pos += count;
}

void CArchive::Read(std::vector<uint8_t>& bytes, UINT count) {
    if (!m_loading)
        throw CArchiveException(CArchiveException::writeOnly);
    Need(count);
    bytes.assign(m_data + m_pos, m_data + m_pos + count);
    m_pos += count;
}

uint64_t CArchive::GetBytesLeft() const {
    return m_loading ? m_size - m_pos : 0;
}

// Lets a caller test a size before acting on it, without moving the position. The subtraction
// relies on m_pos not exceeding m_size.
void CArchive::EnsureBytesLeft(uint64_t count) const {
    if (!m_loading)
        throw CArchiveException(CArchiveException::writeOnly);
    if (count > m_size - m_pos)
        throw CArchiveException(CArchiveException::endOfFile);
}

#define KV_ARCHIVE_STORE(T)                                                                        \
    CArchive& CArchive::operator<<(T v) {                                                          \
        if (m_loading)                                                                             \
            throw CArchiveException(CArchiveException::readOnly);                                  \
        PutLE<T>(*m_out, v);                                                                       \
        return *this;                                                                              \
    }

KV_ARCHIVE_STORE(BYTE)
KV_ARCHIVE_STORE(WORD)
KV_ARCHIVE_STORE(DWORD)
KV_ARCHIVE_STORE(LONG)
#undef KV_ARCHIVE_STORE

CArchive& CArchive::operator<<(double v) {
    if (m_loading)
        throw CArchiveException(CArchiveException::readOnly);
    uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    PutLE<uint64_t>(*m_out, bits);
    return *this;
}

// Lengths up to 254 take one byte, up to 65533 a marker byte and a WORD, larger ones a further
// DWORD. A length of 300 is written as FF 2C 01. The value 0xFFFE is left out of the WORD form
// because the reader takes it as the Unicode signature.
void CArchive::WriteStringLength(DWORD length) {
    if (length < 0xFF) {
        *this << static_cast<BYTE>(length);
    } else if (length < 0xFFFE) {
        *this << static_cast<BYTE>(0xFF) << static_cast<WORD>(length);
    } else {
        *this << static_cast<BYTE>(0xFF) << static_cast<WORD>(0xFFFF) << length;
    }
}

DWORD CArchive::ReadStringLength(bool& unicode) {
    unicode = false;
    BYTE b;
    *this >> b;
    if (b < 0xFF)
        return b;
    WORD w;
    *this >> w;
    if (w == 0xFFFE) {
        // Unicode signature: the real length follows in the same scheme.
        unicode = true;
        *this >> b;
        if (b < 0xFF)
            return b;
        *this >> w;
    }
    if (w < 0xFFFF)
        return w;
    DWORD d;
    *this >> d;
    return d;
}

// Strings are stored as UTF-16 behind the signature, and the length counts 16-bit units, not
// characters. The text AB becomes FF FE FF 02 41 00 42 00.
CArchive& CArchive::operator<<(const CString& s) {
    std::u16string u = WideToUtf16(s.str());
    *this << static_cast<BYTE>(0xFF) << static_cast<WORD>(0xFFFE);
    WriteStringLength(static_cast<DWORD>(u.size()));
    for (char16_t c : u)
        *this << static_cast<WORD>(c);
    return *this;
}

CArchive& CArchive::operator>>(CString& s) {
    bool unicode;
    DWORD length = ReadStringLength(unicode);
    // Calculated in 64 bits, because doubling a large 32-bit length would overflow and slip past
    // the size check.
    uint64_t bytes = unicode ? uint64_t(length) * 2 : uint64_t(length);
    Need(bytes);
    const uint8_t* p = m_data + m_pos;
    if (unicode) {
        s = CString(Utf16LEToWide(p, static_cast<size_t>(bytes)));
    } else {
        // Texts of the 8-bit versions are in the Windows code page of their system.
        s = CString(Cp1252ToWide(std::string(reinterpret_cast<const char*>(p), length)));
    }
    m_pos += static_cast<size_t>(bytes);
    return *this;
}

CArchive& CArchive::operator<<(const COleDateTime& d) {
    return *this << static_cast<LONG>(d.m_status) << d.m_dt;
}

CArchive& CArchive::operator>>(COleDateTime& d) {
    LONG status;
    double dt;
    *this >> status >> dt;
    d.m_status = static_cast<COleDateTime::DateTimeStatus>(status);
    d.m_dt = dt;
    return *this;
}

// The value 0xFFFF announces the long form, so a count of 65535 already needs it and 65534 is the
// largest short one.
void CArchive::WriteCount(DWORD count) {
    if (count < 0xFFFF) {
        *this << static_cast<WORD>(count);
    } else {
        *this << static_cast<WORD>(0xFFFF) << count;
    }
}

DWORD CArchive::ReadCount() {
    WORD w;
    *this >> w;
    if (w != 0xFFFF)
        return w;
    DWORD d;
    *this >> d;
    return d;
}

void CArchive::WriteDoubleArray(const std::vector<double>& values) {
    WriteCount(static_cast<DWORD>(values.size()));
    for (double v : values)
        *this << v;
}

void CArchive::ReadDoubleArray(std::vector<double>& values) {
    DWORD count = ReadCount();
    // The check comes before the resize, so that a damaged count cannot trigger a huge allocation.
    Need(uint64_t(count) * 8);
    values.resize(count);
    for (double& v : values)
        *this >> v;
}

// The first use of a class writes its schema and name; later uses write just its number. Number 1
// becomes the tag 0x8001.
void CArchive::WriteClass(const CRuntimeClass* cls) {
    if (m_loading)
        throw CArchiveException(CArchiveException::readOnly);
    if (!cls->IsSerializable())
        throw CArchiveException(CArchiveException::badClass, cls->m_lpszClassName);
    auto it = m_storeClasses.find(cls);
    if (it != m_storeClasses.end()) {
        DWORD index = it->second;
        if (index < kBigObjectTag) {
            *this << static_cast<WORD>(kClassTag | index);
        } else {
            *this << kBigObjectTag << static_cast<DWORD>(kBigClassTag | index);
        }
        return;
    }
    size_t len = std::strlen(cls->m_lpszClassName);
    *this << kNewClassTag << cls->GetSchemaNumber() << static_cast<WORD>(len);
    Write(cls->m_lpszClassName, static_cast<UINT>(len));
    m_storeClasses[cls] = m_nMapCount++;
}

void CArchive::WriteObject(const CObject* obj) {
    if (m_loading)
        throw CArchiveException(CArchiveException::readOnly);
    if (!obj) {
        *this << kNullTag;
        return;
    }
    auto it = m_storeObjects.find(obj);
    if (it != m_storeObjects.end()) {
        if (it->second < kBigObjectTag) {
            *this << static_cast<WORD>(it->second);
        } else {
            *this << kBigObjectTag << it->second;
        }
        return;
    }
    WriteClass(obj->GetRuntimeClass());
    // The object gets its number before its content is written, so nested objects receive later
    // numbers, as in ReadObject. It also means that a reference back to this object is written as
    // a number instead of recursing.
    m_storeObjects[obj] = m_nMapCount++;
    const_cast<CObject*>(obj)->Serialize(*this);
}

const CRuntimeClass* CArchive::ReadClass(const CRuntimeClass* base, UINT* schema) {
    if (!m_loading)
        throw CArchiveException(CArchiveException::writeOnly);
    WORD tag;
    *this >> tag;
    DWORD obTag;
    if (tag == kBigObjectTag) {
        *this >> obTag;
    } else {
        // Moves the class bit from position 15 to 31, so short and long tags can be handled alike:
        // 0x8001 becomes 0x80000001 with index 1.
        obTag = (DWORD(tag & kClassTag) << 16) | (tag & ~kClassTag);
    }
    const CRuntimeClass* cls = nullptr;
    UINT stored = 0;
    // Must be tested before the class bit, since 0xFFFF has that bit set too.
    if (tag == kNewClassTag) {
        WORD schemaNum, len;
        *this >> schemaNum >> len;
        // Checked before reading, as the name goes into a fixed buffer. The zeroed buffer also
        // supplies the terminator.
        if (len >= kMaxClassNameLength)
            throw CArchiveException(CArchiveException::badClass, "class name too long");
        char name[kMaxClassNameLength + 1] = {};
        Read(name, len);
        cls = CRuntimeClass::FromName(name);
        if (!cls || !cls->IsSerializable())
            throw CArchiveException(CArchiveException::badClass, name);
        // Versionable classes may arrive with another schema and adapt to it through
        // GetObjectSchema; the others must match exactly.
        if (!cls->IsVersionable() && schemaNum != cls->GetSchemaNumber())
            throw CArchiveException(CArchiveException::badSchema, name);
        stored = schemaNum;
        m_schemas[cls] = stored;
        m_loadArray.push_back({cls});
        ++m_nMapCount;
    } else if (obTag & kBigClassTag) {
        DWORD index = obTag & ~kBigClassTag;
        // Object slots hold a null class, so a number that belongs to an object is refused here as
        // well.
        if (index == 0 || index >= m_loadArray.size() || !m_loadArray[index].cls)
            throw CArchiveException(CArchiveException::badIndex);
        cls = m_loadArray[index].cls;
        stored = m_schemas[cls];
    } else {
        // No object references are written by this program: the stream is damaged.
        throw CArchiveException(CArchiveException::badIndex, "object reference");
    }
    if (base && !cls->IsDerivedFrom(base))
        throw CArchiveException(CArchiveException::badClass, cls->m_lpszClassName);
    if (schema)
        *schema = stored;
    return cls;
}

// Returns a new object that the caller has to delete, or null for a stored null pointer.
CObject* CArchive::ReadObject(const CRuntimeClass* base) {
    if (!m_loading)
        throw CArchiveException(CArchiveException::writeOnly);
    // A null tag is the only tag that is not a class.
    if (m_size - m_pos >= 2 && m_data[m_pos] == 0 && m_data[m_pos + 1] == 0) {
        m_pos += 2;
        return nullptr;
    }
    UINT schema = 0;
    const CRuntimeClass* cls = ReadClass(base, &schema);
    CObject* obj = cls->CreateObject();
    if (!obj)
        throw CArchiveException(CArchiveException::badClass, cls->m_lpszClassName);
    // Reserves the object's number before its content is read. Without this slot the classes met
    // inside it would be counted one too low.
    m_loadArray.push_back({nullptr});
    ++m_nMapCount;
    // Nested objects set their own schema during Serialize, so the outer value is saved and
    // restored, also when an exception passes through.
    UINT saved = m_nObjectSchema;
    m_nObjectSchema = schema;
    try {
        obj->Serialize(*this);
    } catch (...) {
        m_nObjectSchema = saved;
        delete obj;
        throw;
    }
    m_nObjectSchema = saved;
    return obj;
}

// Hands out the schema once and then resets it to -1, so a Serialize method has to keep the value
// if it needs it again.
UINT CArchive::GetObjectSchema() {
    UINT s = m_nObjectSchema;
    m_nObjectSchema = static_cast<UINT>(-1);
    return s;
}
