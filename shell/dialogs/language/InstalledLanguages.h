// The languages the user can choose: the executable's own, then one per language module
// beside it, in the order the folder lists them. A file that cannot be loaded, is no
// module of this product, lacks its name or has an id other than four hexadecimal digits is
// passed over; every module is unloaded again before the next is looked at.
#pragma once

#include "text/String.h"

#include <functional>

namespace resources {

struct InstalledLanguage {
    String name; // string 5, the language's own name
    String id;   // string 6, four hexadecimal digits
};

// Calls visit for the executable's language and then each installed module's.
void ForEachInstalledLanguage(const std::function<void(const InstalledLanguage&)>& visit);

} // namespace resources
