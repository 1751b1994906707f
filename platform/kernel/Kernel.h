// The kernel part of the platform: atomic counts, the last error, error texts, handles,
// debug output, local memory, wide strings and conversions, locale and interface language,
// GUIDs, mutexes and threads.
#pragma once

#include "platform/kernel/Conversion.h"
#include "platform/kernel/DebugOutput.h"
#include "platform/kernel/ErrorText.h"
#include "platform/kernel/Guid.h"
#include "platform/kernel/Handle.h"
#include "platform/kernel/Interlocked.h"
#include "platform/kernel/LastError.h"
#include "platform/kernel/Locale.h"
#include "platform/kernel/Memory.h"
#include "platform/kernel/Mutex.h"
#include "platform/kernel/Thread.h"
#include "platform/kernel/WideString.h"
