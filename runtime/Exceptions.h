// Every exception class and the throw functions, for code that reports or handles failures.
#pragma once

#include "runtime/ArgumentException.h"
#include "runtime/ArgumentNullException.h"
#include "runtime/ArgumentOutOfRangeException.h"
#include "runtime/ArithmeticException.h"
#include "runtime/Exception.h"
#include "runtime/IOException.h"
#include "runtime/InvalidCastException.h"
#include "runtime/InvalidOperationException.h"
#include "runtime/NotImplementedException.h"
#include "runtime/NotSupportedException.h"
#include "runtime/SystemErrorText.h"
#include "runtime/Throw.h"
#include "runtime/ThrownException.h"
