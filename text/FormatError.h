// The one error of the formatters: a format they cannot carry out.
#pragma once

// Throws Exception "Format specifier error.".
[[noreturn]] void ThrowFormatError();
