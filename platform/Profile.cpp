/*
 * Looks up one value in an INI-style text file. Each call reads the whole file again, turns its
 * bytes into wide text according to the byte order mark (UTF-8 when there is none), and scans the
 * lines until the first matching key inside a matching section. The default and a found value both
 * pass through the same length cut at the end.
 */
#include "platform/Profile.h"

#include "platform/Encoding.h"
#include "platform/System.h"

#include <vector>

CString GetPrivateProfileString(const wchar_t* section, const wchar_t* key, const wchar_t* def,
                                const CString& file, int maxChars) {
    CString result(def ? def : L"");
    std::vector<uint8_t> bytes;
    if (ReadWholeFile(file, bytes)) {
        std::wstring text;
        if (bytes.size() >= 2 && bytes[0] == 0xFF && bytes[1] == 0xFE)
            text = Utf16LEToWide(bytes.data() + 2, bytes.size() - 2);
        else if (bytes.size() >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF)
            text = Utf8ToWide(std::string(bytes.begin() + 3, bytes.end()));
        else
            text = Utf8ToWide(std::string(bytes.begin(), bytes.end()));
        bool inSection = false;
        size_t pos = 0;
        // The last line sets pos to size + 1, which ends the loop; a pos equal to size yields an
        // empty line, which is skipped.
        while (pos <= text.size()) {
            size_t e = text.find(L'\n', pos);
            if (e == std::wstring::npos)
                e = text.size();
            CString line(text.substr(pos, e - pos));
            pos = e + 1;
            line.Trim();
            if (line.IsEmpty() || line[0] == L';')
                continue;
            if (line[0] == L'[') {
                int close = line.Find(L']');
                CString name = close > 0 ? line.Mid(1, close - 1) : line.Mid(1);
                // Recomputed at each header, so a section that appears twice is searched in both
                // places.
                inSection = name.Trim().CompareNoCase(section) == 0;
                continue;
            }
            int eq = line.Find(L'=');
            if (!inSection || eq < 0)
                continue;
            CString k = line.Left(eq);
            if (k.Trim().CompareNoCase(key) != 0)
                continue;
            CString v = line.Mid(eq + 1);
            v.Trim();
            // One matching pair of quotes goes, after the trim, so blanks inside the quotes
            // survive.
            if (v.GetLength() >= 2 && ((v[0] == L'"' && v[v.GetLength() - 1] == L'"') ||
                                       (v[0] == L'\'' && v[v.GetLength() - 1] == L'\'')))
                v = v.Mid(1, v.GetLength() - 2);
            result = v;
            break;
        }
    }
    // One place is kept for a terminator: 256 leaves at most 255 characters, and zero or less
    // means no cut.
    if (maxChars > 0 && result.GetLength() > maxChars - 1)
        result = result.Left(maxChars - 1);
    return result;
}
