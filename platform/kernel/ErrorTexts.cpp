// The system's text of every error code in LastError.h. An area that adds a code adds its
// row here; FormatMessageW appends the line end.
#include "platform/kernel/ErrorText.h"

#include "platform/kernel/LastError.h"

namespace {

// Pairs a code with its text. Both members are constants, so the table is built at compile time
// and a lookup neither converts nor allocates.
struct ErrorTextRow {
    DWORD code;
    // Points to a string literal, which lives as long as the program; ErrorText can therefore hand
    // the pointer out and no caller frees it. A line end written here would appear twice in the
    // message, because FormatMessageW appends its own.
    const char16_t* text;
};

// The search does not depend on the order of the rows, so a new one may stand anywhere; if two
// rows had the same code, the upper one would win. ERROR_SUCCESS has a row, so a last error of 0
// gives a text and not a failure. ERROR_MR_MID_NOT_FOUND has one too, so the error left by a
// failed FormatMessageW can itself be turned into text.
constexpr ErrorTextRow errorTexts[] = {
    {ERROR_SUCCESS, u"The operation completed successfully."},
    {ERROR_INVALID_FUNCTION, u"Incorrect function."},
    {ERROR_FILE_NOT_FOUND, u"The system cannot find the file specified."},
    {ERROR_PATH_NOT_FOUND, u"The system cannot find the path specified."},
    {ERROR_TOO_MANY_OPEN_FILES, u"The system cannot open the file."},
    {ERROR_ACCESS_DENIED, u"Access is denied."},
    {ERROR_INVALID_HANDLE, u"The handle is invalid."},
    {ERROR_NOT_ENOUGH_MEMORY, u"Not enough storage is available to process this command."},
    {ERROR_BAD_FORMAT, u"An attempt was made to load a program with an incorrect format."},
    {ERROR_INVALID_DATA, u"The data is invalid."},
    {ERROR_OUTOFMEMORY, u"Not enough storage is available to complete this operation."},
    {ERROR_NO_MORE_FILES, u"There are no more files."},
    {ERROR_WRITE_FAULT, u"The system cannot write to the specified device."},
    {ERROR_READ_FAULT, u"The system cannot read from the specified device."},
    {ERROR_SHARING_VIOLATION,
     u"The process cannot access the file because it is being used by another process."},
    {ERROR_HANDLE_EOF, u"Reached the end of the file."},
    {ERROR_NOT_SUPPORTED, u"The request is not supported."},
    {ERROR_FILE_EXISTS, u"The file exists."},
    {ERROR_INVALID_PARAMETER, u"The parameter is incorrect."},
    {ERROR_DISK_FULL, u"There is not enough space on the disk."},
    {ERROR_CALL_NOT_IMPLEMENTED, u"This function is not supported on this system."},
    {ERROR_INSUFFICIENT_BUFFER, u"The data area passed to a system call is too small."},
    {ERROR_INVALID_NAME, u"The filename, directory name, or volume label syntax is incorrect."},
    {ERROR_MOD_NOT_FOUND, u"The specified module could not be found."},
    {ERROR_PROC_NOT_FOUND, u"The specified procedure could not be found."},
    {ERROR_NEGATIVE_SEEK,
     u"An attempt was made to move the file pointer before the beginning of the file."},
    {ERROR_DIR_NOT_EMPTY, u"The directory is not empty."},
    {ERROR_ALREADY_EXISTS, u"Cannot create a file when that file already exists."},
    {ERROR_FILENAME_EXCED_RANGE, u"The filename or extension is too long."},
    {ERROR_MORE_DATA, u"More data is available."},
    {ERROR_NO_MORE_ITEMS, u"No more data is available."},
    {ERROR_NOT_OWNER, u"Attempt to release mutex not owned by caller."},
    {ERROR_MR_MID_NOT_FOUND, u"The system cannot find message text for the message number."},
    {ERROR_INVALID_FLAGS, u"Invalid flags."},
    {ERROR_BADDB, u"The configuration registry database is corrupt."},
    {ERROR_BADKEY, u"The configuration registry key is invalid."},
    {ERROR_CANTOPEN, u"The configuration registry key could not be opened."},
    {ERROR_CANTREAD, u"The configuration registry key could not be read."},
    {ERROR_CANTWRITE, u"The configuration registry key could not be written."},
    {ERROR_KEY_DELETED,
     u"Illegal operation attempted on a registry key that has been marked for deletion."},
    {ERROR_INVALID_WINDOW_HANDLE, u"Invalid window handle."},
    {ERROR_INVALID_MENU_HANDLE, u"Invalid menu handle."},
    {ERROR_MENU_ITEM_NOT_FOUND, u"A menu item was not found."},
    {ERROR_NO_ASSOCIATION,
     u"No application is associated with the specified file for this operation."},
    {ERROR_TLW_WITH_WSCHILD, u"Cannot create a top-level child window."},
    {ERROR_CANNOT_FIND_WND_CLASS, u"Cannot find window class."},
    {ERROR_HOTKEY_ALREADY_REGISTERED, u"Hot key is already registered."},
    {ERROR_CLASS_ALREADY_EXISTS, u"Class already exists."},
    {ERROR_CLASS_DOES_NOT_EXIST, u"Class does not exist."},
    {ERROR_CLASS_HAS_WINDOWS, u"Class still has open windows."},
    {ERROR_INVALID_INDEX, u"Invalid index."},
    {ERROR_DATATYPE_MISMATCH, u"Data of this type is not supported."},
    {ERROR_RESOURCE_DATA_NOT_FOUND,
     u"The specified image file did not contain a resource section."},
    {ERROR_RESOURCE_TYPE_NOT_FOUND,
     u"The specified resource type cannot be found in the image file."},
    {ERROR_RESOURCE_NAME_NOT_FOUND,
     u"The specified resource name cannot be found in the image file."},
};

} // namespace

namespace platform::kernel {

// Goes through the table from the top, which is cheap enough for a few dozen rows.
const char16_t* ErrorText(DWORD code) {
    for (const ErrorTextRow& row : errorTexts) {
        // The whole value is compared. An HRESULT such as 0x80070005 does not find the row of
        // ERROR_ACCESS_DENIED, which is 5; the caller has to take the low 16 bits first.
        if (row.code == code) {
            return row.text;
        }
    }
    // A null pointer, not an empty text, marks an unknown code. FormatMessageW tests for it before
    // it builds its string, since a std::u16string must not be constructed from a null pointer.
    return nullptr;
}

} // namespace platform::kernel
