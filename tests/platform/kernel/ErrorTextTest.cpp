/*
 * Checks the system error texts that FormatMessageW delivers, into a caller's buffer and into one
 * it allocates, and the last error it sets on failure. The list of codes is read at run time from
 * the header itself, whose path comes from the PACELOT_LAST_ERROR_HEADER macro.
 */
#include "platform/kernel/Kernel.h"

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct DefinedCode {
    std::string name;
    DWORD value;
};

// Every ERROR_* code the header defines, so that a code added without a text is caught.
std::vector<DefinedCode> CodesOfTheHeader() {
    std::ifstream header(PACELOT_LAST_ERROR_HEADER);
    std::vector<DefinedCode> codes;
    std::string line;
    while (std::getline(header, line)) {
        std::istringstream words(line);
        std::string directive;
        std::string name;
        std::string value;
        words >> directive >> name >> value;
        const bool isCode = name.starts_with("ERROR_") || name == "NO_ERROR";
        // Only values starting with a digit are taken, which skips codes defined through another
        // name. std::stoul stops at a suffix, so 5L reads as 5.
        if (directive == "#define" && isCode && !value.empty() && std::isdigit(value[0])) {
            codes.push_back({name, static_cast<DWORD>(std::stoul(value))});
        }
    }
    return codes;
}

} // namespace

TEST(ErrorText, EveryCodeOfTheHeaderHasATextEndingInALineEnd) {
    const std::vector<DefinedCode> codes = CodesOfTheHeader();
    // Without this an unreadable header would leave the loop nothing to check and the test would
    // pass.
    ASSERT_FALSE(codes.empty()) << "cannot read " << PACELOT_LAST_ERROR_HEADER;
    for (const DefinedCode& code : codes) {
        WCHAR buffer[256];
        const DWORD length =
            FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                           code.value, 0, buffer, 256, nullptr);
        // The length must exceed the line end alone, and the substr below needs at least two
        // characters.
        ASSERT_GT(length, 2u) << code.name << " has no text";
        const std::u16string text(buffer, length);
        EXPECT_EQ(text.substr(text.size() - 2), u"\r\n") << code.name;
        EXPECT_EQ(text.find(u'%'), std::u16string::npos) << code.name << " has an insert";
    }
}

TEST(ErrorText, AllocatedBufferIsReleasedWithLocalFree) {
    LPWSTR text = nullptr;
    // With FORMAT_MESSAGE_ALLOCATE_BUFFER the buffer argument is really the address of a pointer,
    // hence the cast. The caller then owns the memory.
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_ARGUMENT_ARRAY,
        nullptr, ERROR_FILE_NOT_FOUND, 0, reinterpret_cast<LPWSTR>(&text), 0, nullptr);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(std::u16string(text, length), u"The system cannot find the file specified.\r\n");
    EXPECT_EQ(text[length], u'\0');
    EXPECT_EQ(LocalFree(text), nullptr);
}

TEST(ErrorText, FailuresSetTheirError) {
    WCHAR buffer[8] = {u'x'};
    struct Failure {
        DWORD flags;
        DWORD code;
        DWORD size;
        DWORD error;
    };
    // In order: an unknown code, a text of 44 characters for a buffer of 8, no message source, and
    // two sets of flags that are refused.
    const Failure failures[] = {
        {FORMAT_MESSAGE_FROM_SYSTEM, 999999, 8, ERROR_MR_MID_NOT_FOUND},
        {FORMAT_MESSAGE_FROM_SYSTEM, ERROR_FILE_NOT_FOUND, 8, ERROR_INSUFFICIENT_BUFFER},
        {FORMAT_MESSAGE_IGNORE_INSERTS, ERROR_FILE_NOT_FOUND, 8, ERROR_INVALID_PARAMETER},
        {FORMAT_MESSAGE_FROM_SYSTEM | 0x0400, ERROR_FILE_NOT_FOUND, 8, ERROR_INVALID_PARAMETER},
        {FORMAT_MESSAGE_FROM_SYSTEM | 0x50, ERROR_FILE_NOT_FOUND, 8, ERROR_INVALID_PARAMETER},
    };
    for (const Failure& f : failures) {
        SetLastError(ERROR_SUCCESS);
        EXPECT_EQ(FormatMessageW(f.flags, nullptr, f.code, 0, buffer, f.size, nullptr), 0u);
        EXPECT_EQ(GetLastError(), f.error) << "flags " << f.flags << " code " << f.code;
    }
    // A failed call in allocating mode must leave the pointer null, so there is nothing to
    // release.
    LPWSTR allocated = nullptr;
    EXPECT_EQ(FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM, nullptr,
                             999999, 0, reinterpret_cast<LPWSTR>(&allocated), 0, nullptr),
              0u);
    EXPECT_EQ(allocated, nullptr);
}
