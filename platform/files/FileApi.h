// Files through handles: CreateFileW and the functions that read, write, seek, size, flush,
// truncate and time a file. A handle is closed with CloseHandle. Paths may separate their
// parts with '\' or '/'.
#pragma once

#include "platform/WinTypes.h"

#define GENERIC_READ 0x80000000UL
#define GENERIC_WRITE 0x40000000UL

#define FILE_SHARE_READ 0x00000001
#define FILE_SHARE_WRITE 0x00000002

#define CREATE_NEW 1
#define CREATE_ALWAYS 2
#define OPEN_EXISTING 3
#define OPEN_ALWAYS 4
#define TRUNCATE_EXISTING 5

#define FILE_ATTRIBUTE_READONLY 0x00000001
#define FILE_ATTRIBUTE_HIDDEN 0x00000002
#define FILE_ATTRIBUTE_SYSTEM 0x00000004
#define FILE_ATTRIBUTE_DIRECTORY 0x00000010
#define FILE_ATTRIBUTE_ARCHIVE 0x00000020
#define FILE_ATTRIBUTE_NORMAL 0x00000080
#define FILE_ATTRIBUTE_TEMPORARY 0x00000100

#define FILE_BEGIN 0
#define FILE_CURRENT 1
#define FILE_END 2

#define INVALID_SET_FILE_POINTER 0xFFFFFFFFUL
#define INVALID_FILE_SIZE 0xFFFFFFFFUL

// Asynchronous input and output is not offered: a non-null OVERLAPPED is refused.
struct OVERLAPPED;
using LPOVERLAPPED = OVERLAPPED*;
using PLONG = LONG*;

// Share modes are accepted and not enforced (Linux has no mandatory sharing). Access 0
// opens the file for queries only. Creating with FILE_ATTRIBUTE_READONLY leaves the new file
// without write permission (the returned handle can still write). Opening a folder fails
// with ERROR_ACCESS_DENIED. CREATE_ALWAYS and OPEN_ALWAYS on an existing file succeed with
// the last error ERROR_ALREADY_EXISTS.
HANDLE CreateFileW(LPCWSTR fileName, DWORD desiredAccess, DWORD shareMode,
                   LPSECURITY_ATTRIBUTES securityAttributes, DWORD creationDisposition,
                   DWORD flagsAndAttributes, HANDLE templateFile);

// Reads until the count is met or the end of the file; at the end it succeeds with 0 bytes.
BOOL ReadFile(HANDLE file, LPVOID buffer, DWORD bytesToRead, LPDWORD bytesRead,
              LPOVERLAPPED overlapped);
BOOL WriteFile(HANDLE file, LPCVOID buffer, DWORD bytesToWrite, LPDWORD bytesWritten,
               LPOVERLAPPED overlapped);

// With distanceHigh null the distance is a signed 32-bit value and a new position beyond
// 32 bits fails with ERROR_INVALID_PARAMETER. A position before the start fails with
// ERROR_NEGATIVE_SEEK; past the end is allowed. A successful result of
// INVALID_SET_FILE_POINTER sets the last error to NO_ERROR, so callers can tell it apart.
DWORD SetFilePointer(HANDLE file, LONG distance, PLONG distanceHigh, DWORD moveMethod);

// The same rule for a size whose low part is INVALID_FILE_SIZE.
DWORD GetFileSize(HANDLE file, LPDWORD fileSizeHigh);

// Both need a handle opened for writing (ERROR_ACCESS_DENIED otherwise). SetEndOfFile cuts
// or extends the file at the current position.
BOOL FlushFileBuffers(HANDLE file);
BOOL SetEndOfFile(HANDLE file);

// Removes a file that is not a folder (ERROR_ACCESS_DENIED for a folder).
BOOL DeleteFileW(LPCWSTR fileName);

// A null time is left as it is; Linux keeps no creation time, so that one is ignored.
BOOL SetFileTime(HANDLE file, const FILETIME* creationTime, const FILETIME* lastAccessTime,
                 const FILETIME* lastWriteTime);
