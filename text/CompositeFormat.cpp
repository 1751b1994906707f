// Composite formatting: one pass over the format string, reading it with String::Chars so
// that a placeholder or a lone '}' at the very end reads past the string and throws.
#include "runtime/Object.h"
#include "text/FormatInterfaces.h"
#include "text/StringBuffer.h"

#include <climits>
#include <initializer_list>
#include <vector>

using namespace string_detail;

namespace {

class FormatOutput {
public:
    void Append(WCHAR c) { characters_.push_back(c); }
    void Append(const String& text) {
        characters_.insert(characters_.end(), text.GetBuffer(), text.GetBuffer() + text.Length());
    }
    // The text up to its first 0 character.
    String Text() const {
        INT length = 0;
        while (length < static_cast<INT>(characters_.size()) && characters_[length] != 0) {
            ++length;
        }
        return StringFrom(characters_.data(), length);
    }

private:
    std::vector<WCHAR> characters_;
};

struct Placeholder {
    String index;
    String alignment;
    String format;
};

bool EndsField(WCHAR c, const WCHAR* stops) {
    for (; *stops != 0; ++stops) {
        if (c == *stops) {
            return true;
        }
    }
    return c == 0;
}

// Reads the text from i up to one of stops (or the end), leaving i on the stop.
String ReadField(const String& format, INT& i, const WCHAR* stops) {
    INT start = i;
    while (!EndsField(format.Chars(i), stops)) {
        ++i;
    }
    return format.SubString(start, i - start);
}

// From the first character after '{', leaving i on the closing '}' or the end.
Placeholder ReadPlaceholder(const String& format, INT& i) {
    Placeholder placeholder;
    placeholder.index = ReadField(format, i, u",:}");
    if (format.Chars(i) == u',') {
        ++i;
        placeholder.alignment = ReadField(format, i, u":}");
    }
    if (format.Chars(i) == u':') {
        ++i;
        placeholder.format = ReadField(format, i, u"}");
    }
    return placeholder;
}

String ArgumentText(IObject* argument, const String& format, IFormatProvider* provider) {
    InterfacePtr<IFormattable> formattable = TryQuery<IFormattable>(argument);
    if (!formattable.IsEmpty()) {
        return formattable->ToString(format, provider);
    }
    return String::FromObject(argument);
}

String Aligned(const String& text, LONG alignment) {
    if (alignment > 0) {
        return text.PadLeft(alignment);
    }
    if (alignment < 0) {
        return text.PadRight(alignment == INT_MIN ? INT_MAX : -alignment);
    }
    return text;
}

String Formatted(IFormatProvider* provider, const String& format,
                 const Array<InterfacePtr<IObject>>& args) {
    FormatOutput output;
    for (INT i = 0; format.Chars(i) != 0; ++i) {
        WCHAR c = format.Chars(i);
        if (c != u'{') {
            if (c == u'}') {
                ++i;
            }
            output.Append(format.Chars(i));
            continue;
        }
        ++i;
        if (format.Chars(i) == u'{') {
            output.Append(u'{');
            continue;
        }
        Placeholder placeholder = ReadPlaceholder(format, i);
        IObject* argument = args[placeholder.index.ToInt32()];
        String text = ArgumentText(argument, placeholder.format, provider);
        output.Append(Aligned(text, placeholder.alignment.ToInt32()));
    }
    return output.Text();
}

Array<InterfacePtr<IObject>> Arguments(std::initializer_list<IObject*> objects) {
    Array<InterfacePtr<IObject>> args(static_cast<INT>(objects.size()));
    INT i = 0;
    for (IObject* object : objects) {
        args[i++] = object;
    }
    return args;
}

} // namespace

String String::Format(const String& format) {
    return Formatted(nullptr, format, {});
}

String String::Format(const String& format, IObject* arg0) {
    return Formatted(nullptr, format, Arguments({arg0}));
}

String String::Format(const String& format, IObject* arg0, IObject* arg1) {
    return Formatted(nullptr, format, Arguments({arg0, arg1}));
}

String String::Format(const String& format, IObject* arg0, IObject* arg1, IObject* arg2) {
    return Formatted(nullptr, format, Arguments({arg0, arg1, arg2}));
}

String String::Format(const String& format, IObject* arg0, IObject* arg1, IObject* arg2,
                      IObject* arg3) {
    return Formatted(nullptr, format, Arguments({arg0, arg1, arg2, arg3}));
}

String String::Format(const String& format, const Array<InterfacePtr<IObject>>& args) {
    return Formatted(nullptr, format, args);
}

String String::Format(IFormatProvider* provider, const String& format) {
    return Formatted(provider, format, {});
}

String String::Format(IFormatProvider* provider, const String& format, IObject* arg0) {
    return Formatted(provider, format, Arguments({arg0}));
}

String String::Format(IFormatProvider* provider, const String& format, IObject* arg0,
                      IObject* arg1) {
    return Formatted(provider, format, Arguments({arg0, arg1}));
}

String String::Format(IFormatProvider* provider, const String& format, IObject* arg0, IObject* arg1,
                      IObject* arg2) {
    return Formatted(provider, format, Arguments({arg0, arg1, arg2}));
}

String String::Format(IFormatProvider* provider, const String& format, IObject* arg0, IObject* arg1,
                      IObject* arg2, IObject* arg3) {
    return Formatted(provider, format, Arguments({arg0, arg1, arg2, arg3}));
}

String String::Format(IFormatProvider* provider, const String& format,
                      const Array<InterfacePtr<IObject>>& args) {
    return Formatted(provider, format, args);
}
