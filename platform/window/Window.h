// The window manager as the application sees it.
#pragma once

#include "platform/display/Keys.h"
#include "platform/window/Messages.h"
#include "platform/window/Painting.h"
#include "platform/window/ScrollInfo.h"
#include "platform/window/SystemInfo.h"
#include "platform/window/WindowClass.h"
#include "platform/window/WindowFunctions.h"
