// The registered window classes, found by name (case-insensitive) or by atom.
#pragma once

#include "platform/window/WindowClass.h"

#include <memory>
#include <string>
#include <vector>

namespace platform::window {

struct ClassEntry {
    std::u16string name;
    std::u16string menuName;
    ATOM atom = 0;
    WNDCLASSW description{}; // its name pointers point into this entry
};

class ClassTable {
public:
    // Returns the new class, or nullptr when the name is taken or the description is unusable.
    std::shared_ptr<const ClassEntry> Register(const WNDCLASSW& description);
    bool Unregister(LPCWSTR nameOrAtom);
    std::shared_ptr<const ClassEntry> Find(LPCWSTR nameOrAtom) const;
    std::vector<std::u16string> Names() const;

private:
    std::vector<std::shared_ptr<ClassEntry>> classes_;
    ATOM nextAtom_ = 0xC000;
};

bool EqualsIgnoringCase(std::u16string_view a, std::u16string_view b);

} // namespace platform::window
