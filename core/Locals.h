/*
 * Declares how texts are looked up by file and key, and the shared object that answers. Callers
 * work through the abstract interface that Instance returns. The current and the default language
 * are kept as separate strings, next to one cache of loaded texts, so callers on every side see
 * the same language state.
 */
#pragma once
// The text catalogue: texts from "profiles.ini"-style files, one folder per language.
#include <map>
#include <string>

namespace locals {

struct ILocals {
    virtual ~ILocals() = default;
    virtual std::wstring GetText(const std::wstring& file, const std::wstring& key) = 0;
    virtual void SetDefaultLanguage(const std::wstring& code) = 0;
    virtual void SetLanguage(const std::wstring& code) = 0;
    virtual std::wstring GetTextFolder() = 0;
    virtual std::wstring GetLanguage() = 0;
    virtual std::wstring GetTextIn(const std::wstring& language, const std::wstring& file,
                                   const std::wstring& key) = 0;
};

// The catalogue, filled on demand and kept for the run.
class CLocals : public ILocals {
public:
    static ILocals& Instance();

    std::wstring GetText(const std::wstring& file, const std::wstring& key) override;
    void SetDefaultLanguage(const std::wstring& code) override;
    void SetLanguage(const std::wstring& code) override;
    std::wstring GetTextFolder() override;
    std::wstring GetLanguage() override;
    std::wstring GetTextIn(const std::wstring& language, const std::wstring& file,
                           const std::wstring& key) override;

    // Refers to the member itself, so a later change of the default language shows through it;
    // copy the string to keep the old code.
    const std::wstring& GetDefaultLanguage() const { return m_defaultLanguage; }

private:
    using KeyMap = std::map<std::wstring, std::wstring>;
    std::wstring TextFolder(const std::wstring& language) const;
    bool Load(const std::wstring& file, const std::wstring& language);
    const KeyMap* Find(const std::wstring& file, const std::wstring& section) const;

    // Two outer string keys lead to a KeyMap, whose own keys lead to the texts. Inserting into a
    // std::map moves no existing node, so a KeyMap pointer outlives later insertions.
    std::map<std::wstring, std::map<std::wstring, KeyMap>> m_cache;
    std::wstring m_language;
    std::wstring m_defaultLanguage;
};

} // namespace locals
