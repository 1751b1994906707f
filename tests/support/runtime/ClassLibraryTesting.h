// Helpers for tests of code built on the class library: printing Strings in failure
// messages, catching the exception a block throws, and checking argument errors.
#pragma once

#include "runtime/Exceptions.h"
#include "text/String.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

std::string Utf8(const String& text);
// Lets GoogleTest print Strings in failure messages.
void PrintTo(const String& text, std::ostream* out);

namespace testsupport {

// The exception the block throws, or empty when it completes.
template <class Block> InterfacePtr<IException> CatchException(Block&& block) {
    try {
        block();
    } catch (const ThrownException& thrown) {
        return thrown.Get();
    }
    return {};
}

testing::AssertionResult IsOutOfRange(IException* exception, const String& method,
                                      const String& argument);
testing::AssertionResult HasMessage(IException* exception, const String& message);

// The block throws ArgumentOutOfRangeException for that operation and argument.
template <class Block>
testing::AssertionResult ThrowsOutOfRange(Block&& block, const String& method,
                                          const String& argument) {
    InterfacePtr<IException> exception = CatchException(block);
    return IsOutOfRange(exception, method, argument);
}

// The block throws an exception with exactly that message.
template <class Block>
testing::AssertionResult ThrowsMessage(Block&& block, const String& message) {
    InterfacePtr<IException> exception = CatchException(block);
    return HasMessage(exception, message);
}

} // namespace testsupport
