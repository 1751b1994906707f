// The common controls as the application sees them.
#pragma once

#include "platform/commctrl/CommonControls.h"
#include "platform/commctrl/Header.h"
#include "platform/commctrl/ImageListDraw.h"
#include "platform/commctrl/TreeView.h"
#include "platform/commctrl/WindowRecords.h"
