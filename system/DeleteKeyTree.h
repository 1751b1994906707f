// Deleting a registry key with everything below it, one level at a time.
#pragma once

#include "platform/WinTypes.h"

// Deletes the key name under parent and its whole sub-tree. A key that cannot be opened is
// left alone (deleting a missing key is no error); other refusals of the system are
// ignored. Returns whether the key itself was deleted.
bool DeleteKeyTree(HKEY parent, const WCHAR* name);
