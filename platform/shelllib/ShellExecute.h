// Opening a document with the desktop's program for it.
#pragma once

#include "platform/WinTypes.h"

#define SE_ERR_NOASSOC 31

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
// through a shell, in lpDirectory when given; it does not wait for it. On the headless
// screen the request is recorded instead (OpenRequests in ShellState.h). Other verbs fail
// with ERROR_NO_ASSOCIATION. lpParameters are not passed: xdg-open takes a file alone.
BOOL ShellExecuteExW(LPSHELLEXECUTEINFOW info);
