// The thin layer over system file handles. Every refusal of the system throws IOException
// with the operation's fixed message; opening alone reports nothing and returns what the
// system gives, INVALID_HANDLE_VALUE included.
#pragma once

#include "platform/WinTypes.h"
#include "text/Array.h"
#include "text/String.h"

class FileHandle {
public:
    // mode: 1 create new, 2 create always, 4 and 6 open always, 5 truncate, else open
    // existing. access: 2 write, 3 read and write, else read. share: 1 read, 2 write, 3 both,
    // else none.
    static HANDLE Open(const String& path, INT mode, INT access, INT share);
    static void Close(HANDLE file);
    // count bytes at offset of buffer; when they do not lie inside the buffer nothing is
    // transferred and 0 is returned. Returns the bytes transferred.
    static INT Read(HANDLE file, Array<BYTE>& buffer, INT offset, INT count);
    static INT Write(HANDLE file, const Array<BYTE>& buffer, INT offset, INT count);
    // origin: 0 the beginning, 2 the end, else the current position. Returns the new position.
    static LONGLONG Seek(HANDLE file, LONGLONG distance, INT origin);
    static void Flush(HANDLE file);
    static LONGLONG Size(HANDLE file);
    // Cuts or extends the file to length and keeps the current position.
    static void SetLength(HANDLE file, LONGLONG length);
    // A time whose high word is negative is left as it is.
    static void SetTimes(HANDLE file, const FILETIME& creation, const FILETIME& lastAccess,
                         const FILETIME& lastWrite);

    FileHandle() = delete;
};
