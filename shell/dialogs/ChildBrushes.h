// The brushes a skinned dialog hands to its static and button children over a background
// picture: one pattern brush per child window, held in a dictionary keyed by the window and
// deleted with it.
#pragma once

#include "collections/DictionaryInterfaces.h"
#include "platform/Windows.h"

namespace shell {

class ChildBrushes {
public:
    ChildBrushes();

    // Takes over the brush for the child; a second brush for one child replaces the first.
    void Add(HWND child, HBRUSH brush);
    // The child's brush, or null when it has none.
    HBRUSH Find(HWND child) const;
    // Deletes every brush.
    void Clear();

private:
    InterfacePtr<IDictionary> brushes_;
};

} // namespace shell
