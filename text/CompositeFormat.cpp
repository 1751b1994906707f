// Composite formatting: one pass over the format string, reading it with String::Chars so
// that a placeholder or a lone '}' at the very end reads past the string and throws.
#include "runtime/Object.h"
#include "text/FormatError.h"
#include "text/FormatInterfaces.h"
#include "text/StringBuffer.h"

#include <climits>
#include <initializer_list>
#include <vector>

using namespace string_detail;

namespace {

// The output never grows past the longest String, 2^31 - 1 characters: a longer result is
// refused with the formatter's error instead of having its length wrap.
class FormatOutput {
public:
    void Append(WCHAR c) {
        Reserve(1);
        characters_.push_back(c);
    }
    // The text padded with spaces to the alignment's width: on the left for a positive
    // alignment, on the right for a negative one. The spaces go straight into the output, so
    // a wide alignment costs no padded copy of the text.
    void AppendAligned(const String& text, LONG alignment) {
        std::size_t width = alignment == INT_MIN ? INT_MAX
                            : alignment < 0      ? static_cast<std::size_t>(-alignment)
                                                 : static_cast<std::size_t>(alignment);
        auto length = static_cast<std::size_t>(text.Length());
        std::size_t padding = width > length ? width - length : 0;
        Reserve(padding + length);
        if (alignment > 0) {
            characters_.insert(characters_.end(), padding, u' ');
        }
        characters_.insert(characters_.end(), text.GetBuffer(), text.GetBuffer() + length);
        if (alignment < 0) {
            characters_.insert(characters_.end(), padding, u' ');
        }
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
    void Reserve(std::size_t more) const {
        if (more > static_cast<std::size_t>(INT_MAX) - characters_.size()) {
            ThrowFormatError();
        }
    }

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
        output.AppendAligned(text, placeholder.alignment.ToInt32());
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
