// The command states that a timer pushes to the menu: first the kind choice and the fourth and
// fifth items, then the first button, the second button and the split command.
#pragma once

#include "timing/ChronoState.h"
#include "timing/IGuiMenu.h"

// Nothing is sent for the kind group of an unknown kind.
void SendCommandStates(IGuiMenu& menu, TimerKind kind, ChronoState state);
