#pragma once
// Serialization stream of the class library: little-endian values, texts with a Unicode
// signature, counts, double arrays and objects framed by their class names.
#include "platform/DateTime.h"
#include "platform/Object.h"
#include "platform/String.h"
#include "platform/Types.h"

#include <cstdint>
#include <cstring>
#include <exception>
#include <map>
#include <string>
#include <unordered_map>
#include <memory>
#include <vector>

class CFile;

// A failed read or write of an archive.
class CArchiveException : public std::exception {
public:
    enum Cause {
        none,
        genericException,
        readOnly,
        endOfFile,
        writeOnly,
        badIndex,
        badClass,
        badSchema
    };
    explicit CArchiveException(int cause = none, const std::string& detail = std::string());
    const char* what() const noexcept override { return m_what.c_str(); }
    int m_cause;

private:
    std::string m_what;
};

// A stream of values read from or written to a file or a memory buffer.
class CArchive {
public:
    enum Mode : UINT { store = 0, load = 1 };

    // Loading takes the rest of the file from its current position; storing writes the
    // buffered bytes to the file on Flush, Close or destruction.
    CArchive(CFile* file, UINT mode);
    // Loading reads the bytes; storing appends to them. The vector must outlive the archive.
    CArchive(std::vector<uint8_t>& memory, UINT mode);
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;
    ~CArchive();

    bool IsLoading() const { return m_loading; }
    bool IsStoring() const { return !m_loading; }
    void Flush();
    void Close();
    // Closes without writing what is still buffered.
    void Abort();

    // Raw bytes. Read throws endOfFile when fewer than count bytes are left.
    void Write(const void* buf, UINT count);
    void Read(void* buf, UINT count);
    // Replaces the bytes with the next count bytes.
    void Read(std::vector<uint8_t>& bytes, UINT count);
    uint64_t GetBytesLeft() const;
    // Throws endOfFile unless at least count bytes are left.
    void EnsureBytesLeft(uint64_t count) const;

    CArchive& operator<<(BYTE v);
    CArchive& operator<<(WORD v);
    CArchive& operator<<(DWORD v);
    CArchive& operator<<(LONG v);
    CArchive& operator<<(double v);
    CArchive& operator<<(const CString& s);
    CArchive& operator<<(const COleDateTime& d);
    CArchive& operator>>(BYTE& v);
    CArchive& operator>>(WORD& v);
    CArchive& operator>>(DWORD& v);
    CArchive& operator>>(LONG& v);
    CArchive& operator>>(double& v);
    CArchive& operator>>(CString& s);
    CArchive& operator>>(COleDateTime& d);

    void WriteCount(DWORD count);
    DWORD ReadCount();
    // Count, then the doubles.
    void WriteDoubleArray(const std::vector<double>& values);
    void ReadDoubleArray(std::vector<double>& values);

    // An object with its class tag; null is written as index 0.
    void WriteObject(const CObject* obj);
    // Reads an object of a registered class derived from base and creates it (the caller
    // owns it); null for index 0. Throws badClass, badSchema or badIndex for a damaged
    // frame; a reference to an object read before is refused as damaged.
    CObject* ReadObject(const CRuntimeClass* base);
    void WriteClass(const CRuntimeClass* cls);
    // The class of the next object; its stored schema goes to *schema when given.
    const CRuntimeClass* ReadClass(const CRuntimeClass* base, UINT* schema = nullptr);

    // While an object reads itself: the schema under which it was stored (once; later
    // calls give (UINT)-1 until the next object).
    UINT GetObjectSchema();
    void SetObjectSchema(UINT schema) { m_nObjectSchema = schema; }

private:
    // A little-endian value at the read position.
    template <typename T> void ReadLE(T& v);
    void Init();
    void Need(uint64_t count) const { EnsureBytesLeft(count); }
    DWORD ReadStringLength(bool& unicode);
    void WriteStringLength(DWORD length);

    bool m_loading;
    CFile* m_file = nullptr;
    bool m_closed = false;

    // Loading: the bytes and the read position. A file's bytes are read into a buffer
    // that is not cleared first.
    std::unique_ptr<uint8_t[]> m_loaded;
    std::vector<uint8_t> m_owned;
    const uint8_t* m_data = nullptr;
    size_t m_size = 0;
    size_t m_pos = 0;

    // Storing: where the bytes go.
    std::vector<uint8_t>* m_out = nullptr;

    // Object framing: one index counter per archive, starting at 1 (0 = no object).
    DWORD m_nMapCount = 1;
    std::unordered_map<const void*, DWORD> m_storeClasses;
    std::unordered_map<const void*, DWORD> m_storeObjects;
    struct LoadEntry {
        const CRuntimeClass* cls; // the class at this index, null for an object
    };
    std::vector<LoadEntry> m_loadArray; // index 0 unused
    std::map<const CRuntimeClass*, UINT> m_schemas;
    UINT m_nObjectSchema = static_cast<UINT>(-1);
};

template <typename T> inline void CArchive::ReadLE(T& v) {
    if (!m_loading)
        throw CArchiveException(CArchiveException::writeOnly);
    if (sizeof(T) > m_size - m_pos)
        throw CArchiveException(CArchiveException::endOfFile);
    uint64_t x = 0;
    for (size_t i = 0; i < sizeof(T); ++i)
        x |= static_cast<uint64_t>(m_data[m_pos + i]) << (8 * i);
    m_pos += sizeof(T);
    v = static_cast<T>(x);
}

// Reading values is inline: the profile data file reads some hundred thousand of them.
inline CArchive& CArchive::operator>>(BYTE& v) {
    ReadLE(v);
    return *this;
}
inline CArchive& CArchive::operator>>(WORD& v) {
    ReadLE(v);
    return *this;
}
inline CArchive& CArchive::operator>>(DWORD& v) {
    ReadLE(v);
    return *this;
}
inline CArchive& CArchive::operator>>(LONG& v) {
    ReadLE(v);
    return *this;
}
inline CArchive& CArchive::operator>>(double& v) {
    uint64_t bits;
    ReadLE(bits);
    std::memcpy(&v, &bits, sizeof v);
    return *this;
}
