// Opening a document with the desktop's program for it.
#pragma once

#include "platform/WinTypes.h"

#define SE_ERR_NOASSOC 31
#define SEE_MASK_NOCLOSEPROCESS 0x00000040
#define STILL_ACTIVE 259

struct SHELLEXECUTEINFOW {
    DWORD cbSize; // 60 as on the handheld, or sizeof(SHELLEXECUTEINFOW)
    ULONG fMask;
    HWND hwnd;
    LPCWSTR lpVerb;
    LPCWSTR lpFile;
    LPCWSTR lpParameters;
    LPCWSTR lpDirectory;
    int nShow;
    HINSTANCE hInstApp; // out: a value above 32 on success, else the error
    LPVOID lpIDList;
    LPCWSTR lpClass;
    HKEY hkeyClass;
    DWORD dwHotKey;
    HANDLE hIcon;
    HANDLE hProcess;
};
using LPSHELLEXECUTEINFOW = SHELLEXECUTEINFOW*;

// The verb "open" (or none) runs `xdg-open` with lpFile as its one argument, never
// through a shell, in lpDirectory when given, its output going to the opener's log
// (ProcessLauncher.h); it does not wait for it. With SEE_MASK_NOCLOSEPROCESS, hProcess is
// the program's handle, for GetExitCodeProcess and WatchProcessExit, and is the caller's
// to close. On a screen that runs no programs (the headless one, unless told) the request
// is recorded instead (OpenRequests in ShellState.h) and hProcess is NULL. Other verbs
// fail with ERROR_NO_ASSOCIATION. lpParameters are not passed: xdg-open takes a file alone.
BOOL ShellExecuteExW(LPSHELLEXECUTEINFOW info);

// STILL_ACTIVE while the program runs, then its exit code.
BOOL GetExitCodeProcess(HANDLE process, LPDWORD exitCode);

// Our own addition for a desktop, where a program may fail after it started: once the
// program has ended (at once if it already has), `message` is posted to `window` with
// wParam its exit code and lParam the handle. The wait takes no time from the interface.
BOOL WatchProcessExit(HANDLE process, HWND window, UINT message);
