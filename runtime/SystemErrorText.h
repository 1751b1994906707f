// The system's text for the calling thread's last error.
#pragma once

#include "text/String.h"

// The text without the line end the system appends; empty when the system has no text.
String GetSystemErrorText();
