// Makes a locale the calling thread's for the lifetime of the object, so that localeconv and
// the multibyte conversions read it; nothing else in the process sees it. Where the locale
// cannot be made, the thread keeps the one it had.
#pragma once

#include <locale.h>

#include <string>

namespace platform::kernel {

class ThreadLocale {
public:
    ThreadLocale(int categoryMask, const std::string& name)
        : locale_(newlocale(categoryMask | LC_CTYPE_MASK, name.c_str(), nullptr)),
          previous_(locale_ != nullptr ? uselocale(locale_) : nullptr) {}
    ~ThreadLocale() {
        if (locale_ != nullptr) {
            uselocale(previous_);
            freelocale(locale_);
        }
    }
    ThreadLocale(const ThreadLocale&) = delete;
    ThreadLocale& operator=(const ThreadLocale&) = delete;
    bool IsActive() const { return locale_ != nullptr; }

private:
    locale_t locale_;
    locale_t previous_;
};

} // namespace platform::kernel
