// The kernel part of the platform: atomic counts, the last error, error texts, wide strings
// and conversions, locale and interface language, GUIDs, named mutexes.
#pragma once

#include "platform/kernel/Interlocked.h"
#include "platform/kernel/LastError.h"
