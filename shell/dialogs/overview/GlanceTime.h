// The short time of the overview: "m:ss.cc" under an hour, "h:mm:ss.c" from an hour on,
// truncated as the digits are; a negative time reads as zero.
#pragma once

#include "text/String.h"
#include "timing/Time.h"

String GlanceTime(Time time);
