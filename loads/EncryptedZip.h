#pragma once
// Reading one entry of a zip archive that may use the traditional zip encryption.
#include "platform/String.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

enum class ZipReadResult {
    kOk,
    kNoArchive,     // missing, or not a zip archive
    kNoEntry,       // no entry of that name (case ignored), or an empty one
    kTooLarge,      // the entry is larger than allowed
    kWrongPassword, // the encryption header does not match the password
    kDamaged,       // unknown method, data that does not inflate, or a wrong checksum
};

// Unpacks the entry into out; its uncompressed size must not exceed maxSize. The entry is read
// raw, decrypted here, inflated with zlib and checked against its CRC-32.
ZipReadResult ReadEncryptedZipEntry(const CString& archive, const std::string& entryName,
                                    const std::string& password, size_t maxSize,
                                    std::vector<uint8_t>& out);
