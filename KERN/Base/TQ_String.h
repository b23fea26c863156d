#pragma once

// The kernel's narrow-character string: one heap block of exactly length + 1 bytes, or no
// block at all when the text is empty.
class TQ_C_String {
public:
    TQ_C_String();
    TQ_C_String(const char* text);
    TQ_C_String(const TQ_C_String& other);
    ~TQ_C_String();

    int GetLength() const;
    char GetAt(int i) const;
    char operator[](int i) const;
    const char* c_str() const;
    bool IsEmpty() const;
    int Find(const char* needle) const;

    bool operator==(const TQ_C_String& other) const;
    bool operator==(const char* text) const;
    bool CompareNoCase(const TQ_C_String& other) const;
    bool CompareNoCase(const char* text) const;

    TQ_C_String& operator=(const TQ_C_String& other);
    TQ_C_String& operator=(const char* text);
    TQ_C_String& operator+=(const TQ_C_String& other);
    TQ_C_String& operator+=(const char* text);

    void MakeUpper();

private:
    void Release();
    void CopyFrom(const char* text);
    void Append(const char* text);

    char* m_pText;
};

// New string: a followed by b.
TQ_C_String TQ_StringConcat(const TQ_C_String& a, const TQ_C_String& b);

// New string: a followed by a zero-terminated text; a null pointer adds nothing.
TQ_C_String TQ_StringConcatC(const TQ_C_String& a, const char* b);
