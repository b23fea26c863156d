/*
 * Reads one zip entry in stages: minizip finds it and delivers its raw bytes, then the code
 * decrypts, inflates and checks them. The sizes stated in the archive are tested before memory is
 * reserved for them. The caller's buffer is cleared at the start and filled only after the
 * checksum matches, so a failure leaves it empty.
 */
#include "loads/EncryptedZip.h"

#include "platform/Encoding.h"
#include "platform/System.h"

#include <unzip.h>
#include <zlib.h>

#include <algorithm>
#include <memory>

namespace {

// The three keys of the traditional zip encryption.
class ZipCipher {
public:
    explicit ZipCipher(const std::string& password) {
        for (char c : password)
            Update(static_cast<uint8_t>(c));
    }
    uint8_t Decrypt(uint8_t c) {
        // Held in 32 bits so that the product below cannot overflow: t is at most 0xFFFF.
        const uint32_t t = (m_keys[2] | 2) & 0xFFFF;
        const auto plain = static_cast<uint8_t>(c ^ ((t * (t ^ 1)) >> 8));
        // The keys advance with the plain byte, so bytes must be decrypted one after another from
        // the start of the entry.
        Update(plain);
        return plain;
    }

private:
    // One bare table step. zlib's crc32() also inverts the value before and after, so it cannot
    // stand in here.
    static uint32_t Crc(uint32_t crc, uint8_t b) {
        static const z_crc_t* table = get_crc_table();
        return table[(crc ^ b) & 0xFF] ^ (crc >> 8);
    }
    void Update(uint8_t c) {
        // The order matters: the second key uses the new first key, and the third uses the new
        // second key.
        m_keys[0] = Crc(m_keys[0], c);
        m_keys[1] = (m_keys[1] + (m_keys[0] & 0xFF)) * 134775813u + 1;
        m_keys[2] = Crc(m_keys[2], static_cast<uint8_t>(m_keys[1] >> 24));
    }
    uint32_t m_keys[3] = {0x12345678u, 0x23456789u, 0x34567890u};
};

// Closes an open archive.
struct UnzCloser {
    void operator()(void* f) const { unzClose(f); }
};

// An encrypted entry starts with this many extra bytes, which count in its compressed size.
constexpr size_t kHeaderSize = 12;

// Inflates into out, which grows only as the data really unpacks; false unless the stream
// ends after exactly expected bytes.
bool Inflate(const uint8_t* data, size_t size, size_t expected, std::vector<uint8_t>& out) {
    z_stream z{};
    // Negative window bits select raw deflate, since zip entries carry no zlib header or trailer.
    if (inflateInit2(&z, -MAX_WBITS) != Z_OK)
        return false;
    z.next_in = const_cast<Bytef*>(data);
    z.avail_in = static_cast<uInt>(size);
    // The extra byte exposes a stream that is too long: with 100 bytes expected the buffer holds
    // 101, so a 101st byte shows up at once.
    std::vector<uint8_t> chunk(std::min<size_t>(expected, 1 << 16) + 1);
    int r = Z_OK;
    bool tooLong = false;
    while (r == Z_OK) {
        z.next_out = chunk.data();
        z.avail_out = static_cast<uInt>(chunk.size());
        // Input that ends early gives Z_BUF_ERROR, which ends the loop and fails the test for
        // Z_STREAM_END.
        r = inflate(&z, Z_NO_FLUSH);
        const size_t produced = chunk.size() - z.avail_out;
        // The total includes what out already holds, so it must come in empty.
        if (out.size() + produced > expected) {
            tooLong = true;
            break;
        }
        out.insert(out.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(produced));
    }
    inflateEnd(&z);
    return !tooLong && r == Z_STREAM_END && out.size() == expected;
}

} // namespace

ZipReadResult ReadEncryptedZipEntry(const CString& archive, const std::string& entryName,
                                    const std::string& password, size_t maxSize,
                                    std::vector<uint8_t>& out) {
    out.clear();
    const std::string path = WideToUtf8(archive.str());
    std::unique_ptr<void, UnzCloser> zip(unzOpen64(path.c_str()));
    if (!zip)
        return ZipReadResult::kNoArchive;
    // 2: the name is compared ignoring case.
    if (unzLocateFile(zip.get(), entryName.c_str(), 2) != UNZ_OK)
        return ZipReadResult::kNoEntry;
    unz_file_info64 info{};
    if (unzGetCurrentFileInfo64(zip.get(), &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
        return ZipReadResult::kDamaged;
    if (info.uncompressed_size == 0)
        return ZipReadResult::kNoEntry;
    const bool encrypted = (info.flag & 1) != 0;
    // For a maxSize of 33554432 the packed size may reach 33554432 + 4194304 + 1024 = 37749760
    // bytes, plus 12 when encrypted.
    const uint64_t overhead = encrypted ? kHeaderSize : 0;
    // Deflate never grows data by more than a small fraction.
    if (info.uncompressed_size > maxSize ||
        info.compressed_size > maxSize + maxSize / 8 + 1024 + overhead)
        return ZipReadResult::kTooLarge;
    if (info.compression_method != 0 && info.compression_method != Z_DEFLATED)
        return ZipReadResult::kDamaged;
    // Keeps the unsigned subtraction for packed from wrapping and guarantees that the whole header
    // is there to read.
    if (info.compressed_size < overhead)
        return ZipReadResult::kDamaged;

    // No entry holds more bytes than the archive itself.
    const int64_t archiveSize = GetFileSize(archive);
    // The sign is tested first, because a negative size cast to unsigned would pass as a huge one.
    if (archiveSize < 0 || info.compressed_size > static_cast<uint64_t>(archiveSize))
        return ZipReadResult::kDamaged;
    // Stored data does not unpack; deflate at most about 1032 to 1.
    const uint64_t packed = info.compressed_size - overhead;
    // With 100 packed bytes, a deflated entry may claim at most 100 * 1032 + 1024 = 104224 bytes.
    if (info.compression_method == 0 ? info.uncompressed_size != packed
                                     : info.uncompressed_size > packed * 1032 + 1024)
        return ZipReadResult::kDamaged;

    int method = 0, level = 0;
    // The last argument asks for raw data, so minizip neither inflates nor verifies the checksum;
    // both are done below.
    if (unzOpenCurrentFile2(zip.get(), &method, &level, 1) != UNZ_OK)
        return ZipReadResult::kDamaged;
    std::vector<uint8_t> raw(static_cast<size_t>(info.compressed_size));
    size_t got = 0;
    while (got < raw.size()) {
        const unsigned chunk = static_cast<unsigned>(std::min<size_t>(raw.size() - got, 1 << 20));
        const int n = unzReadCurrentFile(zip.get(), raw.data() + got, chunk);
        if (n <= 0)
            break;
        got += static_cast<size_t>(n);
    }
    unzCloseCurrentFile(zip.get());
    if (got != raw.size())
        return ZipReadResult::kDamaged;

    size_t start = 0;
    if (encrypted) {
        // The header is decrypted along with the data although it is dropped later, because its
        // bytes bring the keys into the right state.
        ZipCipher cipher(password);
        for (uint8_t& b : raw)
            b = cipher.Decrypt(b);
        // The last header byte repeats the checksum's top byte, or that of the file time when
        // the sizes follow the data.
        const uint8_t check = (info.flag & 8) ? static_cast<uint8_t>((info.dosDate >> 8) & 0xFF)
                                              : static_cast<uint8_t>(info.crc >> 24);
        // A single byte is compared, so about one wrong password in 256 gets through; inflating or
        // the checksum then normally fails and the result is kDamaged.
        if (raw[kHeaderSize - 1] != check)
            return ZipReadResult::kWrongPassword;
        start = kHeaderSize;
    }

    std::vector<uint8_t> data;
    if (info.compression_method == 0) {
        data.assign(raw.begin() + static_cast<std::ptrdiff_t>(start), raw.end());
    } else if (!Inflate(raw.data() + start, raw.size() - start,
                        static_cast<size_t>(info.uncompressed_size), data)) {
        return ZipReadResult::kDamaged;
    }
    const uLong crc = crc32(crc32(0L, Z_NULL, 0), data.data(), static_cast<uInt>(data.size()));
    if (crc != info.crc)
        return ZipReadResult::kDamaged;
    out = std::move(data);
    return ZipReadResult::kOk;
}
