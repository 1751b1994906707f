// Mutexes. A named mutex exists across processes of the same user while any handle to it is
// open: each open handle holds a shared lock on a lock file in the private runtime folder,
// so a process that ends, even by a crash, lets go of it. Ownership is the creating thread's
// when it asks for it; there is no waiting for a mutex here.
#pragma once

#include "platform/WinTypes.h"

// Creates the mutex, or opens the one of that name that exists; then GetLastError() is
// ERROR_ALREADY_EXISTS (and initialOwner is ignored), else ERROR_SUCCESS. A null name makes
// a mutex of this process only. Fails with NULL and ERROR_ACCESS_DENIED when the private
// folder is unsafe or cannot be made, ERROR_FILENAME_EXCED_RANGE for a too-long name.
HANDLE CreateMutexW(LPSECURITY_ATTRIBUTES attributes, BOOL initialOwner, LPCWSTR name);

// Gives up one level of the calling thread's ownership; FALSE with ERROR_NOT_OWNER when the
// thread does not own it, ERROR_INVALID_HANDLE when the handle is no mutex.
BOOL ReleaseMutex(HANDLE mutex);
