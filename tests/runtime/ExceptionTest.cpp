/*
 * Pins down the exception classes, the Throw functions that raise them and how thrown exceptions
 * live and die across nested try blocks. Tables pair each way of making or throwing an exception
 * with its exact message and its code or type. The frame tests then follow one object through
 * rethrowing, replacing and wrapping, using a class that records its own destruction to show who
 * owns it at each point. The last tests cover the native description and the system error text.
 * Message texts are compared literally, so a change of wording or spacing in the classes shows up
 * here.
 */
#include "platform/kernel/ErrorText.h"
#include "platform/kernel/LastError.h"
#include "runtime/Runtime.h"
#include "tests/runtime/SampleClasses.h"
#include "tests/support/runtime/ClassLibraryTesting.h"

#include <gtest/gtest.h>

#include <functional>

using testsupport::CatchException;

namespace {

// `make` is a function and not a finished object, so the exception is constructed inside the loop,
// under the trace that names its row.
struct ConstructedCase {
    const char* label;
    std::function<InterfacePtr<IException>()> make;
    const WCHAR* message;
    HRESULT errorCode;
};

TEST(ExceptionClasses, MessagesAndErrorCodes) {
    // An HRESULT built from a Win32 error: facility 7 in the upper half and 0x32, decimal 50, in
    // the lower. The constructors without a message carry it, while those that take a message fall
    // back to E_FAIL.
    const HRESULT notImplemented = static_cast<HRESULT>(0x80070032);
    // The IOException rows show how a system error becomes an HRESULT. A positive code keeps its
    // low 16 bits below 0x8007, so 2 gives 0x80070002 and 0x12345 loses its top digit to give
    // 0x80072345. Zero and negative codes pass through unchanged, as they already have the form of
    // an HRESULT.
    const ConstructedCase cases[] = {
        {"Exception()", [] { return MakeObject<Exception>(); },
         u"An error occured, no description available.", E_FAIL},
        {"Exception(code)", [] { return MakeObject<Exception>(E_INVALIDARG); },
         u"An error occured, no description available.", E_INVALIDARG},
        {"Exception(message)", [] { return MakeObject<Exception>(u"Broken."); }, u"Broken.",
         E_FAIL},
        {"Exception(message, code)", [] { return MakeObject<Exception>(u"Broken.", E_POINTER); },
         u"Broken.", E_POINTER},
        {"ArgumentException(method, argument)",
         [] { return MakeObject<ArgumentException>(u"String::Split", u"maximum"); },
         u"Bad argument value (maximum in String::Split).", E_FAIL},
        {"ArgumentException(message, method, argument)",
         [] { return MakeObject<ArgumentException>(u"Too wide.", u"Pad", u"width"); }, u"Too wide.",
         E_FAIL},
        {"ArgumentOutOfRangeException",
         [] { return MakeObject<ArgumentOutOfRangeException>(u"String::SubString", u"length"); },
         u"Argument length out of range in String::SubString.", E_FAIL},
        {"ArgumentNullException",
         [] { return MakeObject<ArgumentNullException>(u"File::Exists", u"path"); },
         u"Argument path cannot be NULL in File::Exists.", E_FAIL},
        {"NotImplementedException()", [] { return MakeObject<NotImplementedException>(); },
         u"This method is not implemented.", notImplemented},
        {"NotImplementedException(message)",
         [] { return MakeObject<NotImplementedException>(u"Later."); }, u"Later.", E_FAIL},
        {"NotSupportedException()", [] { return MakeObject<NotSupportedException>(); },
         u"This method is not supported.", notImplemented},
        {"NotSupportedException(message)",
         [] { return MakeObject<NotSupportedException>(u"Never."); }, u"Never.", E_FAIL},
        {"InvalidOperationException",
         [] { return MakeObject<InvalidOperationException>(u"the timer runs"); },
         u"Invalid operation : the timer runs", E_FAIL},
        {"ArithmeticException(location)",
         [] { return MakeObject<ArithmeticException>(u"Energy::Rate"); },
         u"Arithmetic exception in Energy::Rate.", E_FAIL},
        {"ArithmeticException(location, message)",
         [] { return MakeObject<ArithmeticException>(u"Energy::Rate", u"Zero weight."); },
         u"Zero weight.", E_FAIL},
        {"IOException(message)", [] { return MakeObject<IOException>(u"Disk."); }, u"Disk.",
         E_FAIL},
        {"IOException(message, 2)", [] { return MakeObject<IOException>(u"Gone.", 2); }, u"Gone.",
         static_cast<HRESULT>(0x80070002)},
        {"IOException(message, 0x12345)", [] { return MakeObject<IOException>(u"Odd.", 0x12345); },
         u"Odd.", static_cast<HRESULT>(0x80072345)},
        {"IOException(message, -5)", [] { return MakeObject<IOException>(u"Neg.", -5); }, u"Neg.",
         -5},
        {"IOException(message, 0)", [] { return MakeObject<IOException>(u"Zero.", 0); }, u"Zero.",
         0},
    };
    for (const ConstructedCase& c : cases) {
        SCOPED_TRACE(c.label);
        InterfacePtr<IException> exception = c.make();
        EXPECT_EQ(exception->GetMessage(), String(c.message));
        EXPECT_EQ(exception->GetErrorCode(), c.errorCode);
        // ToString is reached through another interface of the same object and must give the
        // message, not a type name.
        EXPECT_EQ(InterfacePtr<IObjectEx>(exception)->ToString(), String(c.message));
        EXPECT_TRUE(exception->GetInnerException().IsEmpty());
    }
}

TEST(ExceptionClasses, ArgumentExceptionsKeepTheNamesAndExposeTheirInterfaces) {
    InterfacePtr<IException> range =
        MakeObject<ArgumentOutOfRangeException>(u"String::SubString", u"length");
    // TryQuery answers with an empty pointer when the interface is not there, which lets the test
    // ask for interfaces the object should lack.
    auto argument = TryQuery<IArgumentException>(range);
    ASSERT_FALSE(argument.IsEmpty());
    EXPECT_EQ(argument->GetMethodName(), String(u"String::SubString"));
    EXPECT_EQ(argument->GetArgumentName(), String(u"length"));
    EXPECT_FALSE(TryQuery<IArgumentOutOfRangeException>(range).IsEmpty());
    // The out-of-range and null exceptions are siblings: both derive from ArgumentException, but
    // neither passes for the other.
    EXPECT_TRUE(TryQuery<IArgumentNullException>(range).IsEmpty());
    EXPECT_EQ(GetTypeOf(range)->GetName(), String(u"ArgumentOutOfRangeException"));
    EXPECT_TRUE(GetTypeOf(range)->IsKindOf(&ArgumentException::ClassDescriptor()));
}

TEST(ExceptionClasses, InvalidCastMessages) {
    const IID iid = MakeGuid("0123ABCD-4567-89EF-0123-456789ABCDEF");
    // Without a type the name is simply left out, which is why two spaces follow "component" in
    // the expected text. The last argument selects the wording for an interface or an event.
    InterfacePtr<InvalidCastException> withoutType =
        MakeObject<InvalidCastException>(iid, nullptr, false);
    EXPECT_EQ(withoutType->GetMessage(),
              String(u"Invalid cast Exception : component  does not expose interface of iid "
                     u"{0123ABCD-4567-89EF-0123-456789ABCDEF}."));
    EXPECT_TRUE(withoutType->IsInterface());
    EXPECT_FALSE(withoutType->IsEvent());
    EXPECT_TRUE(withoutType->GetComponentType().IsEmpty());

    // The type of a null object is a real Type and not an empty pointer, so its name appears in
    // quotes as "(null)".
    InterfacePtr<Type> type = GetTypeOf(nullptr);
    InterfacePtr<InvalidCastException> event = MakeObject<InvalidCastException>(iid, type, true);
    EXPECT_EQ(event->GetMessage(),
              String(u"Invalid cast Exception : component \"(null)\" does not expose event of "
                     u"iid {0123ABCD-4567-89EF-0123-456789ABCDEF}."));
    EXPECT_TRUE(event->IsEvent());
    EXPECT_FALSE(event->IsInterface());
    EXPECT_TRUE(GuidsEqual(*event->GetIid(), iid));
}

TEST(ExceptionClasses, InnerExceptionIsReplaced) {
    InterfacePtr<Exception> outer = MakeObject<Exception>();
    {
        // `first` ends with this block. The message read afterwards shows that `outer` holds a
        // reference of its own.
        InterfacePtr<IException> first = MakeObject<NotSupportedException>();
        outer->SetInnerException(first);
    }
    EXPECT_EQ(outer->GetInnerException()->GetMessage(), String(u"This method is not supported."));
    // Null is a valid argument and clears the inner exception.
    outer->SetInnerException(nullptr);
    EXPECT_TRUE(outer->GetInnerException().IsEmpty());
}

// `raise` is expected to throw and gets the inner exception to attach, which may be null.
struct ThrowCase {
    const char* label;
    std::function<void(IException* inner)> raise;
    const TypeDescriptor* type;
    const WCHAR* message;
};

TEST(ThrowFunctions, CreateSetTheInnerExceptionAndThrow) {
    const IID iid = MakeGuid("0123ABCD-4567-89EF-0123-456789ABCDEF");
    // The two invalid-cast rows capture `iid` by reference, which is sound because the table and
    // `iid` live in the same function. The other rows capture nothing.
    const ThrowCase cases[] = {
        {"ThrowException(message)", [](IException* inner) { ThrowException(u"m", inner); },
         &Exception::ClassDescriptor(), u"m"},
        {"ThrowException(message, code)",
         [](IException* inner) { ThrowException(u"m", E_POINTER, inner); },
         &Exception::ClassDescriptor(), u"m"},
        {"ThrowArgumentException(method, argument)",
         [](IException* inner) { ThrowArgumentException(u"A::B", u"x", inner); },
         &ArgumentException::ClassDescriptor(), u"Bad argument value (x in A::B)."},
        {"ThrowArgumentException(message, method, argument)",
         [](IException* inner) { ThrowArgumentException(u"m", u"A::B", u"x", inner); },
         &ArgumentException::ClassDescriptor(), u"m"},
        {"ThrowArgumentOutOfRangeException",
         [](IException* inner) { ThrowArgumentOutOfRangeException(u"A::B", u"x", inner); },
         &ArgumentOutOfRangeException::ClassDescriptor(), u"Argument x out of range in A::B."},
        {"ThrowArgumentNullException",
         [](IException* inner) { ThrowArgumentNullException(u"A::B", u"x", inner); },
         &ArgumentNullException::ClassDescriptor(), u"Argument x cannot be NULL in A::B."},
        {"ThrowInvalidCastException",
         [&](IException* inner) { ThrowInvalidCastException(iid, nullptr, inner); },
         &InvalidCastException::ClassDescriptor(),
         u"Invalid cast Exception : component  does not expose interface of iid "
         u"{0123ABCD-4567-89EF-0123-456789ABCDEF}."},
        {"ThrowInvalidCastEventException",
         [&](IException* inner) { ThrowInvalidCastEventException(iid, nullptr, inner); },
         &InvalidCastException::ClassDescriptor(),
         u"Invalid cast Exception : component  does not expose event of iid "
         u"{0123ABCD-4567-89EF-0123-456789ABCDEF}."},
        {"ThrowNotImplementedException()",
         [](IException* inner) { ThrowNotImplementedException(inner); },
         &NotImplementedException::ClassDescriptor(), u"This method is not implemented."},
        {"ThrowNotImplementedException(message)",
         [](IException* inner) { ThrowNotImplementedException(u"m", inner); },
         &NotImplementedException::ClassDescriptor(), u"m"},
        {"ThrowNotSupportedException()",
         [](IException* inner) { ThrowNotSupportedException(inner); },
         &NotSupportedException::ClassDescriptor(), u"This method is not supported."},
        {"ThrowNotSupportedException(message)",
         [](IException* inner) { ThrowNotSupportedException(u"m", inner); },
         &NotSupportedException::ClassDescriptor(), u"m"},
        {"ThrowInvalidOperationException",
         [](IException* inner) { ThrowInvalidOperationException(u"t", inner); },
         &InvalidOperationException::ClassDescriptor(), u"Invalid operation : t"},
        {"ThrowArithmeticException(location)",
         [](IException* inner) { ThrowArithmeticException(u"L", inner); },
         &ArithmeticException::ClassDescriptor(), u"Arithmetic exception in L."},
        {"ThrowArithmeticException(location, message)",
         [](IException* inner) { ThrowArithmeticException(u"L", u"m", inner); },
         &ArithmeticException::ClassDescriptor(), u"m"},
    };
    for (const ThrowCase& c : cases) {
        SCOPED_TRACE(c.label);
        // Each row runs twice, since a null inner exception must be accepted as well as a real
        // one.
        for (bool withInner : {false, true}) {
            InterfacePtr<IException> inner;
            if (withInner) {
                inner = MakeObject<Exception>(u"cause");
            }
            InterfacePtr<IException> thrown = CatchException([&] { c.raise(inner); });
            // Stops here if nothing was caught, because the checks below call methods on the
            // result.
            ASSERT_FALSE(thrown.IsEmpty());
            EXPECT_EQ(GetTypeOf(thrown)->GetName(), String(c.type->name));
            EXPECT_EQ(thrown->GetMessage(), String(c.message));
            // Compares addresses, so the very object handed in must come back, not an equal copy.
            // In the first pass both sides are null.
            EXPECT_EQ(thrown->GetInnerException().Get(), inner.Get());
        }
    }
}

// The message form is called without an inner exception as well, and keeps the names.
TEST(ThrowFunctions, ArgumentExceptionWithMessageAndNoInner) {
    InterfacePtr<IException> thrown =
        CatchException([] { ThrowArgumentException(u"m", u"A::B", u"x"); });
    // Converts to the argument interface, which offers the message and the inner exception along
    // with the two names.
    InterfacePtr<IArgumentException> argument = thrown;
    EXPECT_EQ(argument->GetMessage(), String(u"m"));
    EXPECT_EQ(argument->GetMethodName(), String(u"A::B"));
    EXPECT_EQ(argument->GetArgumentName(), String(u"x"));
    EXPECT_TRUE(argument->GetInnerException().IsEmpty());
}

TEST(ThrowFunctions, PlainExceptionAndIOExceptions) {
    InterfacePtr<IException> plain = CatchException([] { ThrowException(); });
    EXPECT_EQ(plain->GetMessage(), String(u"An error occured, no description available."));
    InterfacePtr<IException> io = CatchException([] { ThrowIOException(u"Full.", 112); });
    // 112 is 0x70, so the code becomes 0x80070070 by the same rule as in the table of
    // constructors. Leaving the code out gives E_FAIL.
    EXPECT_FALSE(TryQuery<IIOException>(io).IsEmpty());
    EXPECT_EQ(io->GetErrorCode(), static_cast<HRESULT>(0x80070070));
    EXPECT_EQ(CatchException([] { ThrowIOException(u"Full."); })->GetErrorCode(), E_FAIL);
}

// Records its own destruction, so that a test sees when the handling frames let it go.
class TracedException : public Exception {
    PACELOT_OBJECT(TracedException)
public:
    // The flag is borrowed: it must outlive the last reference to the exception, so the tests
    // declare it before the outer try block.
    TracedException(const WCHAR* message, bool* destroyed)
        : Exception(message), destroyed_(destroyed) {}
    ~TracedException() override { *destroyed_ = true; }

private:
    bool* destroyed_;
};
PACELOT_DEFINE_CLASS(TracedException, Exception, "6F0C6B5E-1D2A-4E44-9B0B-8D5A3E1C7B10")

void RethrowFromHelper() {
    // A null argument throws again the exception now being handled, so this call makes sense only
    // while a handler is running further up the stack.
    Throw(nullptr);
}

TEST(TryFrames, RethrowHandsTheSameObjectToTheOuterFrame) {
    bool destroyed = false;
    // Plain addresses that hold no reference, so they do not disturb the ownership under test.
    // They are compared after the object is gone, but not used to reach it.
    IException* seenInside = nullptr;
    IException* seenOutside = nullptr;
    try {
        try {
            Throw(MakeObject<TracedException>(u"first", &destroyed));
        } catch (const ThrownException& thrown) {
            seenInside = thrown.Get();
            RethrowFromHelper(); // a rethrow may come from a function the handler calls
        }
    } catch (const ThrownException& thrown) {
        seenOutside = thrown.Get();
        // Leaving the inner handler by a rethrow must not release the object, because the outer
        // frame is about to receive it.
        EXPECT_FALSE(destroyed);
    }
    EXPECT_EQ(seenInside, seenOutside);
    EXPECT_TRUE(destroyed); // the outer frame was the last owner
}

TEST(TryFrames, ThrowingFromAHandlerReleasesTheHandledException) {
    bool firstDestroyed = false;
    bool secondDestroyed = false;
    try {
        try {
            Throw(MakeObject<TracedException>(u"first", &firstDestroyed));
        } catch (const ThrownException&) {
            // A new exception thrown from a handler is not linked to the old one. Nothing else
            // holds the first, so it is destroyed on the way out, before the outer handler starts.
            Throw(MakeObject<TracedException>(u"second", &secondDestroyed));
        }
    } catch (const ThrownException& thrown) {
        EXPECT_TRUE(firstDestroyed);
        EXPECT_EQ(thrown.Get()->GetMessage(), String(u"second"));
    }
    EXPECT_TRUE(secondDestroyed);
}

TEST(TryFrames, AHandlerKeepsTheExceptionAsInner) {
    bool firstDestroyed = false;
    try {
        try {
            Throw(MakeObject<TracedException>(u"first", &firstDestroyed));
        } catch (const ThrownException& thrown) {
            // Passing the handled exception as the inner one gives it a second owner. That is the
            // difference from the test before: the first object now survives its handler.
            ThrowException(u"wrapped", thrown.Get());
        }
    } catch (const ThrownException& thrown) {
        EXPECT_FALSE(firstDestroyed);
        EXPECT_EQ(thrown.Get()->GetInnerException()->GetMessage(), String(u"first"));
    }
    // Releasing the wrapper releases the inner exception too, so the chain leaves nothing behind.
    EXPECT_TRUE(firstDestroyed);
}

TEST(TryFrames, CleanUpAndRethrowShape) {
    int cleanUps = 0;
    // The usual form of a handler that tidies up and passes the exception on. The caller must see
    // the original message, and the clean-up must run exactly once.
    auto guarded = [&] {
        try {
            ThrowInvalidOperationException(u"busy");
        } catch (const ThrownException&) {
            ++cleanUps;
            Throw(nullptr);
        }
    };
    InterfacePtr<IException> thrown = CatchException(guarded);
    EXPECT_EQ(cleanUps, 1);
    EXPECT_EQ(thrown->GetMessage(), String(u"Invalid operation : busy"));
}

TEST(TryFrames, LastErrorSurvivesThrowAndCatch) {
    // The last error is state that code run during a throw could overwrite. It is checked inside
    // the handler and again after it, when the exception has been released as well.
    SetLastError(ERROR_FILE_NOT_FOUND);
    try {
        ThrowArgumentOutOfRangeException(u"String::IndexOf", u"start");
    } catch (const ThrownException&) {
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
    }
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
}

TEST(TryFrames, CurrentExceptionIsTheOneBeingHandled) {
    // Outside a handler there is no current exception, and the answer is an empty pointer.
    EXPECT_TRUE(CurrentException().IsEmpty());
    try {
        ThrowNotSupportedException();
    } catch (const ThrownException& thrown) {
        EXPECT_EQ(CurrentException().Get(), thrown.Get().Get());
    }
    try {
        // An int is not a ThrownException. Although a C++ exception is being handled,
        // CurrentException must report none instead of treating the value as one of its own
        // objects.
        throw 5;
    } catch (...) {
        EXPECT_TRUE(CurrentException().IsEmpty());
    }
}

TEST(TryFrames, NativeDescriptionForDiagnostics) {
    ThrownException thrown(MakeObject<Exception>(u"Caf\u00E9 closed."));
    // what() gives narrow text, in which the é is replaced by a question mark. The full message
    // stays available through GetMessage.
    EXPECT_STREQ(thrown.what(), "Caf? closed.");
}

TEST(SystemErrorText, IsTheSystemTextWithoutItsLineEnd) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    String text = GetSystemErrorText();
    EXPECT_EQ(text, String(platform::kernel::ErrorText(ERROR_FILE_NOT_FOUND)));
    // Without this check the comparison above would also pass if both texts were empty.
    EXPECT_FALSE(text.IsEmpty());
    EXPECT_FALSE(text.EndsWith(u"\n"));

    // An error number the system does not know gives an empty string, so a caller that shows this
    // text must be ready for nothing.
    SetLastError(0x7654321); // no text for it
    EXPECT_TRUE(GetSystemErrorText().IsEmpty());
}

} // namespace
