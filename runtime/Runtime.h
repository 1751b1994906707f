// The whole object runtime: objects, interfaces, the type list and the exceptions.
#pragma once

#include "runtime/CoreInterfaces.h"
#include "runtime/Exceptions.h"
#include "runtime/InterfacePtr.h"
#include "runtime/Memory.h"
#include "runtime/Object.h"
#include "runtime/TypeImpl.h"
#include "runtime/TypeRegistry.h"
