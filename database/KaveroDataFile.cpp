/*
 * Reads and writes the list of profile records in the class library's archive layout: a count, the
 * record class with its schema, then the records one after another. Serialize() and
 * SerializeElements() serve both directions, so the order of fields is fixed in one function.
 * Reading goes through Load(), which fills a temporary list, swaps it in on success and turns
 * archive exceptions into result codes. Storing builds the complete bytes in memory before a file
 * is touched.
 */
#include "database/KaveroDataFile.h"

#include "platform/Archive.h"
#include "platform/File.h"
#include "platform/System.h"

#include <algorithm>

IMPLEMENT_SERIAL(CKaveroDataFile, CObject, CKaveroDataFile::kSchema | VERSIONABLE_SCHEMA)

namespace {

// Four one-byte texts, four doubles, the depth text and the picture length.
constexpr uint64_t kSmallestRecord = 4 + 4 * 8 + 1 + 4;

// The class stands once before all records, and also in a file with none. Load() reports a wrong
// class as a format error and a wrong schema as readUnknownSchema.
void SerializeRecordClass(CArchive& ar) {
    const CRuntimeClass* cls = RUNTIME_CLASS(CKaveroDataRecord);
    if (ar.IsStoring()) {
        ar.WriteClass(cls);
        return;
    }
    UINT schema = 0;
    if (ar.ReadClass(cls, &schema) != cls)
        throw CArchiveException(CArchiveException::badClass, "CKaveroDataRecord");
    // The class is versionable, but no other schema of its records is known.
    if (schema != CKaveroDataRecord::kSchema)
        throw CArchiveException(CArchiveException::badSchema, "CKaveroDataRecord");
}

} // namespace

void SerializeElements(CArchive& ar, CKaveroDataRecord* records, int count) {
    SerializeRecordClass(ar);
    for (int i = 0; i < count; ++i) {
        CKaveroDataRecord& r = records[i];
        if (ar.IsStoring()) {
            // This order is the file format: the reading branch below must name the same fields in
            // the same sequence, including text4.
            ar << r.serie << r.artikelNr << r.profilart << r.text4 << r.ae << r.we << r.ie << r.iy
               << r.ph;
            const bool picture = r.imageLength > 0 && !r.image.empty();
            // The length comes from the bytes actually held, not from imageLength. Without a
            // picture, 0 and negative values are kept, while a positive length with no bytes
            // behind it is stored as 0.
            ar << static_cast<LONG>(picture ? static_cast<LONG>(r.image.size())
                                            : std::min<LONG>(r.imageLength, 0));
            if (picture)
                ar.Write(r.image.data(), static_cast<UINT>(r.image.size()));
            continue;
        }
        ar >> r.serie >> r.artikelNr >> r.profilart >> r.text4 >> r.ae >> r.we >> r.ie >> r.iy >>
            r.ph;
        LONG length = 0;
        ar >> length;
        // Kept even when negative, so that storing the record again writes the same value.
        r.imageLength = length;
        r.image.clear();
        if (length > 0) {
            ar.Read(r.image, static_cast<UINT>(length));
        }
    }
}

void CKaveroDataFile::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar.WriteCount(static_cast<DWORD>(m_records.size()));
        SerializeElements(ar, m_records.data(), GetSize());
        return;
    }
    // At 41 bytes for the smallest record, 1000 bytes left allow a count of 24 at most.
    const DWORD count = ar.ReadCount();
    // Nothing is sized from a count that the bytes left cannot hold.
    if (count > ar.GetBytesLeft() / kSmallestRecord)
        throw CArchiveException(CArchiveException::endOfFile, "record count");
    std::vector<CKaveroDataRecord> records(count);
    SerializeElements(ar, records.data(), static_cast<int>(count));
    m_records.swap(records);
}

CKaveroDataFile::ReadResult CKaveroDataFile::Load(CArchive& ar) {
    // Read into a copy, so that a failure changes nothing.
    CKaveroDataFile read;
    try {
        read.Serialize(ar);
    } catch (const CArchiveException& e) {
        // Only archive exceptions end here; a CFileException passes on to Read(), which reports it
        // as readCannotOpen.
        return e.m_cause == CArchiveException::badSchema ? readUnknownSchema : readFormatError;
    }
    m_records.swap(read.m_records);
    return readOk;
}

CKaveroDataFile::ReadResult CKaveroDataFile::Read(const CString& path) {
    CFile file;
    if (!file.Open(path, CFile::modeRead))
        return readCannotOpen;
    try {
        // Declared after the file, so the archive is destroyed while the file still exists.
        CArchive ar(&file, CArchive::load);
        return Load(ar);
    } catch (const CFileException&) {
        return readCannotOpen;
    }
}

CKaveroDataFile::ReadResult CKaveroDataFile::Read(std::vector<uint8_t>& bytes) {
    CArchive ar(bytes, CArchive::load);
    return Load(ar);
}

std::vector<uint8_t> CKaveroDataFile::Store() const {
    std::vector<uint8_t> bytes;
    CArchive ar(bytes, CArchive::store);
    // The cast is needed because Serialize() also loads; its storing branch leaves m_records
    // unchanged.
    const_cast<CKaveroDataFile*>(this)->Serialize(ar);
    // Closed before the bytes are handed out, so that the archive has finished writing to them.
    ar.Close();
    return bytes;
}

bool CKaveroDataFile::Write(const CString& path) const {
    return WriteFileAtomically(path, Store());
}

// The result is the record's picture index: 0 for the first one added.
int CKaveroDataFile::Add(const CKaveroDataRecord& record) {
    m_records.push_back(record);
    return GetSize() - 1;
}
