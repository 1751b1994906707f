// The platform as the application sees it: every Win32/CE-shaped declaration of the stand-in.
// The shell, which uses most areas, includes this header; the layers below it include just the
// area headers they use, so that a change to the window manager does not rebuild them.
#pragma once

#include "platform/WinTypes.h"
#include "platform/clock/Clock.h"
#include "platform/commctrl/CommCtrl.h"
#include "platform/controls/Controls.h"
#include "platform/dialog/Dialog.h"
#include "platform/files/Files.h"
#include "platform/font/Text.h"
#include "platform/gdi/Gdi.h"
#include "platform/image/Image.h"
#include "platform/instance/Instance.h"
#include "platform/kernel/Kernel.h"
#include "platform/menu/Menu.h"
#include "platform/module/Module.h"
#include "platform/registry/Registry.h"
#include "platform/shelllib/ShellLib.h"
#include "platform/window/Window.h"
