// The immutable UTF-16 text of the class library, a handle to a shared reference-counted
// buffer. Copying shares the buffer; only operations that produce a different text allocate.
// Every position and count is checked and a bad one throws ArgumentOutOfRangeException
// naming the operation ("String::SubString") and the argument ("length").
//
// Sections: construction and access; comparison; concatenation; searching; building new
// strings; composite formatting; conversions.
#pragma once

#include "platform/WinTypes.h"
#include "text/Array.h"

class IObject;
class IFormatProvider;
template <class T> class InterfacePtr;

class String {
public:
    // ---- Construction and access
    String() noexcept;
    String(const String& other) noexcept;
    String(String&& other) noexcept;
    explicit String(WCHAR c);
    String(WCHAR c, INT count); // count < 0: "length"
    String(const WCHAR* text);  // null or "" gives the empty string
    String(const WCHAR* text, INT start);
    String(const WCHAR* text, INT start, INT count); // the caller guarantees the upper bound
    explicit String(char c);
    String(char c, INT count);
    String(const char* text);
    String(const char* text, INT start);
    String(const char* text, INT start, INT count);
    explicit String(const Array<WCHAR>& characters); // up to the first 0 element
    String(const Array<WCHAR>& characters, INT start);
    String(const Array<WCHAR>& characters, INT start, INT count);
    ~String();

    String& operator=(const String& other) noexcept;
    String& operator=(String&& other) noexcept;
    String& operator=(WCHAR c);
    String& operator=(char c);
    String& operator=(const WCHAR* text);
    String& operator=(const char* text);

    // "(null)" for an empty reference, otherwise the object's ToString.
    static String FromObject(IObject* object);
    // A string of its own buffer with the characters up to the first 0 code unit.
    static String Copy(const String& source);
    // String number id of module, cut to 255 characters; throws Exception when it is missing.
    static String LoadResource(HINSTANCE module, UINT id);

    INT Length() const noexcept;
    bool IsEmpty() const noexcept { return Length() == 0; }
    // index in [0, Length()]; Chars(Length()) is the terminating 0.
    WCHAR Chars(INT index) const;
    // The zero-terminated text; valid while this handle lives.
    const WCHAR* GetBuffer() const noexcept { return chars_; }
    // True when both handles share one buffer.
    bool SharesBufferWith(const String& other) const noexcept { return chars_ == other.chars_; }

    // ---- Comparison (ordinal on code units; up to the first 0 code unit)
    static INT Compare(const String& strA, const String& strB);
    static INT Compare(const String& strA, const String& strB, bool ignoreCase);
    static INT Compare(const String& strA, INT indexA, const String& strB, INT indexB, INT length,
                       bool ignoreCase = false);
    INT Compare(const WCHAR* text) const;
    INT CompareNoCase(const WCHAR* text) const;
    // 1 for an empty reference; "Bad class cast" unless other is a boxed String.
    INT CompareTo(IObject* other) const;
    bool Equals(const String& other) const;
    static bool Equals(const String& a, const String& b);
    // False unless other is a boxed String with the same text.
    bool Equals(IObject* other) const;
    LONG GetHashCode() const;

    // ---- Concatenation
    static String Concat(const String& a, const String& b);
    static String Concat(const String& a, const String& b, const String& c);
    static String Concat(const String& a, const String& b, const String& c, const String& d);
    static String Concat(const Array<String>& values);
    static String Concat(IObject* a);
    static String Concat(IObject* a, IObject* b);
    static String Concat(IObject* a, IObject* b, IObject* c);
    static String Concat(IObject* a, IObject* b, IObject* c, IObject* d);
    static String Concat(const Array<InterfacePtr<IObject>>& objects);

    String& operator+=(const String& text);
    String& operator+=(const WCHAR* text);
    String& operator+=(WCHAR c);
    String& operator+=(const char* text);
    String& operator+=(char c);

    static String Join(const String& separator, const Array<String>& values);
    static String Join(const String& separator, const Array<String>& values, INT start, INT count);

    // ---- Searching (positions from 0, -1 when not found)
    INT IndexOf(WCHAR c) const;
    INT IndexOf(WCHAR c, INT start) const;
    INT IndexOf(WCHAR c, INT start, INT count) const;
    INT IndexOf(const String& value) const;
    INT IndexOf(const String& value, INT start) const;
    INT IndexOf(const String& value, INT start, INT count) const;
    INT IndexOfAny(const Array<WCHAR>& set) const;
    INT IndexOfAny(const Array<WCHAR>& set, INT start) const;
    INT IndexOfAny(const Array<WCHAR>& set, INT start, INT count) const;
    // The backward searches take start as an exclusive end and examine the count positions
    // before it.
    INT LastIndexOf(WCHAR c) const;
    INT LastIndexOf(WCHAR c, INT start) const;
    INT LastIndexOf(WCHAR c, INT start, INT count) const;
    INT LastIndexOf(const String& value) const;
    INT LastIndexOf(const String& value, INT start) const;
    INT LastIndexOf(const String& value, INT start, INT count) const;
    INT LastIndexOfAny(const Array<WCHAR>& set) const;
    INT LastIndexOfAny(const Array<WCHAR>& set, INT start) const;
    INT LastIndexOfAny(const Array<WCHAR>& set, INT start, INT count) const;
    bool StartsWith(const String& prefix) const;
    bool EndsWith(const String& suffix) const;

    // ---- Building new strings
    String SubString(INT index) const;
    String SubString(INT index, INT length) const;
    String Insert(INT index, const String& value) const;
    String Remove(INT start, INT count) const;
    String Replace(WCHAR oldChar, WCHAR newChar) const;
    String Replace(const String& oldValue, const String& newValue) const;
    Array<String> Split(const Array<WCHAR>& separators) const;
    Array<String> Split(const Array<WCHAR>& separators, INT maximum) const;
    String ToLower() const;
    String ToUpper() const;
    String Trim() const;
    String Trim(const Array<WCHAR>& set) const;
    String TrimStart(const Array<WCHAR>& set) const;
    String TrimEnd(const Array<WCHAR>& set) const;
    String PadLeft(INT width, WCHAR c = u' ') const;
    String PadRight(INT width, WCHAR c = u' ') const;
    // The 21 white-space code units that Trim () removes.
    static const Array<WCHAR>& WhiteSpace();

    // ---- Composite formatting: placeholders {index[,alignment][:format]}
    static String Format(const String& format);
    static String Format(const String& format, IObject* arg0);
    static String Format(const String& format, IObject* arg0, IObject* arg1);
    static String Format(const String& format, IObject* arg0, IObject* arg1, IObject* arg2);
    static String Format(const String& format, IObject* arg0, IObject* arg1, IObject* arg2,
                         IObject* arg3);
    static String Format(const String& format, const Array<InterfacePtr<IObject>>& args);
    static String Format(IFormatProvider* provider, const String& format);
    static String Format(IFormatProvider* provider, const String& format, IObject* arg0);
    static String Format(IFormatProvider* provider, const String& format, IObject* arg0,
                         IObject* arg1);
    static String Format(IFormatProvider* provider, const String& format, IObject* arg0,
                         IObject* arg1, IObject* arg2);
    static String Format(IFormatProvider* provider, const String& format, IObject* arg0,
                         IObject* arg1, IObject* arg2, IObject* arg3);
    static String Format(IFormatProvider* provider, const String& format,
                         const Array<InterfacePtr<IObject>>& args);

    // ---- Conversions
    // wcstol / wcstoul with base 0; text left over throws InvalidCastException.
    LONG ToInt32() const;
    ULONG ToUInt32() const;
    Array<BYTE> ToAChar() const; // narrow text with its terminator, in the ANSI code page
    Array<BYTE> ToAChar(INT index, INT length) const;
    Array<WCHAR> ToChar() const; // the characters and a 0 element
    Array<WCHAR> ToChar(INT index, INT length) const;
    // Copies count characters from srcIndex into destination at dstIndex; the destination's
    // last element is never written.
    void CopyTo(INT srcIndex, Array<WCHAR>& destination, INT dstIndex, INT count) const;

    // Takes over a buffer made by string_detail::AllocateString (internal use).
    static String AdoptBuffer(WCHAR* characters) noexcept;

private:
    void Release() noexcept;

    const WCHAR* chars_;
};

String operator+(const String& a, const String& b);
String operator+(const String& a, WCHAR b);
String operator+(WCHAR a, const String& b);
String operator+(const String& a, const WCHAR* b);
String operator+(const WCHAR* a, const String& b);

bool operator==(const String& a, const String& b);
bool operator==(const String& a, const WCHAR* b);
bool operator==(const WCHAR* a, const String& b);
bool operator!=(const String& a, const String& b);
bool operator!=(const String& a, const WCHAR* b);
bool operator!=(const WCHAR* a, const String& b);
bool operator<(const String& a, const String& b);
bool operator<(const String& a, const WCHAR* b);
bool operator<(const WCHAR* a, const String& b);
bool operator>(const String& a, const String& b);
bool operator>(const String& a, const WCHAR* b);
bool operator>(const WCHAR* a, const String& b);
bool operator<=(const String& a, const String& b);
bool operator<=(const String& a, const WCHAR* b);
bool operator<=(const WCHAR* a, const String& b);
bool operator>=(const String& a, const String& b);
bool operator>=(const String& a, const WCHAR* b);
bool operator>=(const WCHAR* a, const String& b);
