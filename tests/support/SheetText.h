#pragma once
// The texts of a printed sheet as one run of words: a value or label that wrapped onto
// further lines reads as it did on one line.
#include <string>
#include <vector>

// The texts with every run of blanks made one blank, joined by blanks.
inline std::wstring SheetWords(const std::vector<std::wstring>& texts) {
    std::wstring words = L" ";
    for (const std::wstring& text : texts)
        for (wchar_t c : text + L" ")
            if (c != L' ' || words.back() != L' ')
                words += c;
    return words;
}

// The text is printed, whole or wrapped, between blanks.
inline bool SheetHasWords(const std::vector<std::wstring>& texts, const std::wstring& text) {
    return SheetWords(texts).find(SheetWords({text})) != std::wstring::npos;
}
