// The registry part of the platform.
#pragma once

#include "platform/registry/RegistryApi.h"
#include "platform/registry/StoreState.h"
