// The composite formatter (String::Format) on any format text. The first byte picks the
// format provider, the rest is the format in UTF-8, formatted against one argument of each
// boxed type. The formatter either gives a text or throws the class library's exception;
// a format without braces comes out as it stands.
#include "fuzz/FuzzCheck.h"
#include "platform/kernel/Conversion.h"
#include "platform/kernel/Locale.h"
#include "runtime/ThrownException.h"
#include "text/Box.h"
#include "text/NumberFormatInfo.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

// Alignments and precisions as large as the formatter allows make texts of gigabytes, which
// a fuzzer cannot tell from a fault; numbers of at most three digits (4095 in hexadecimal)
// still reach every branch.
constexpr std::size_t kMaxNumberLength = 3;

bool HasLongNumber(std::string_view format) {
    std::size_t run = 0;
    for (char c : format) {
        bool digit = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        run = digit ? run + 1 : 0;
        if (run > kMaxNumberLength) {
            return true;
        }
    }
    return false;
}

InterfacePtr<NumberFormatInfo> UnusualFormat() {
    InterfacePtr<NumberFormatInfo> info = MakeObject<NumberFormatInfo>(LOCALE_USER_DEFAULT);
    Array<LONG> sizes(2);
    sizes[0] = 1;
    sizes[1] = 0;
    info->SetNumberGroupSizes(sizes);
    info->SetNumberGroupSeparator(u"");
    info->SetNegativeSign(u"--");
    info->SetNumberDecimalSeparator(u"{}");
    info->SetNumberNegativePattern(4);
    return info;
}

IFormatProvider* Provider(std::uint8_t choice) {
    static InterfacePtr<NumberFormatInfo> providers[] = {
        MakeObject<NumberFormatInfo>(0x0409), MakeObject<NumberFormatInfo>(0x040C),
        MakeObject<NumberFormatInfo>(0x0407), UnusualFormat()};
    std::size_t index = choice % (std::size(providers) + 1);
    return index == std::size(providers) ? nullptr : providers[index].Get();
}

const Array<InterfacePtr<IObject>>& Arguments() {
    static const Array<InterfacePtr<IObject>> args = [] {
        const GUID guid = {
            0x25178804, 0x6A68, 0x410E, {0xA5, 0x14, 0x18, 0x5F, 0xCC, 0x94, 0xAA, 0}};
        ByteArray bytes(3);
        Array<InterfacePtr<IObject>> made(9);
        made[0] = Box(static_cast<LONG>(-2147483647 - 1));
        made[1] = Box(static_cast<LONG>(1234567));
        made[2] = Box(static_cast<ULONG>(4294967295u));
        made[3] = Box(true);
        made[4] = Box(u"text");
        made[5] = Box(String());
        made[6] = Box(guid);
        made[7] = Box(bytes);
        // made[8] stays empty: a null argument.
        return made;
    }();
    return args;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    std::string_view utf8(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (HasLongNumber(utf8)) {
        return 0;
    }
    std::u16string units = platform::kernel::FromUtf8(utf8);
    String format(units.data(), 0, static_cast<INT>(units.size()));
    String text;
    try {
        text = String::Format(Provider(data[0]), format, Arguments());
    } catch (const ThrownException& thrown) {
        Require(!thrown.Get().IsEmpty(), "a thrown exception carries its object");
        return 0;
    }
    std::u16string_view shown(
        units.data(), units.find(u'\0') == std::u16string::npos ? units.size() : units.find(u'\0'));
    if (shown.find_first_of(u"{}") == std::u16string_view::npos) {
        Require(std::u16string_view(text.GetBuffer(), static_cast<std::size_t>(text.Length())) ==
                    shown,
                "a format without braces comes out as it stands");
    }
    return 0;
}
