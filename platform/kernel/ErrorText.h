// The system's texts for the error codes of LastError.h. Every text ends with "\r\n", as
// the handheld's do; a code without a text fails with ERROR_MR_MID_NOT_FOUND.
#pragma once

#include "platform/WinTypes.h"

#include <cstdarg>

#define FORMAT_MESSAGE_ALLOCATE_BUFFER 0x00000100
#define FORMAT_MESSAGE_IGNORE_INSERTS 0x00000200
#define FORMAT_MESSAGE_FROM_SYSTEM 0x00001000
#define FORMAT_MESSAGE_ARGUMENT_ARRAY 0x00002000

// Only FORMAT_MESSAGE_FROM_SYSTEM is a source here, and the line width cannot be set (other
// flags fail with ERROR_INVALID_PARAMETER). The system texts contain no inserts, so
// IGNORE_INSERTS and ARGUMENT_ARRAY change nothing and arguments is not read; nor is the
// language, as there is one set of texts. With FORMAT_MESSAGE_ALLOCATE_BUFFER, buffer is really an
// LPWSTR* that receives a LocalAlloc block (free it with LocalFree) of at least size
// characters; otherwise size is the buffer's size in characters. Returns the characters
// stored without the terminator, or 0 with the last error set.
DWORD FormatMessageW(DWORD flags, LPCVOID source, DWORD messageId, DWORD languageId, LPWSTR buffer,
                     DWORD size, std::va_list* arguments);

namespace platform::kernel {

// The text of an error code without the line end, or nullptr when it has none.
const char16_t* ErrorText(DWORD code);

} // namespace platform::kernel
