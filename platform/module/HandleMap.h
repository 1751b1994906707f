// Handles of the module layer's own objects (icons, image lists): values by handle, with
// handles counted up from a base of their own, so that they are never reused and never
// collide with another kind.
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>

namespace platform::module {

template <class Handle, class Value> class HandleMap {
public:
    explicit HandleMap(std::uintptr_t base) : next_(base) {}

    Handle Add(const Value& value) {
        std::lock_guard lock(mutex_);
        next_ += 4;
        values_[next_] = value;
        return reinterpret_cast<Handle>(next_);
    }

    std::optional<Value> Find(Handle handle) const {
        std::lock_guard lock(mutex_);
        auto found = values_.find(reinterpret_cast<std::uintptr_t>(handle));
        return found == values_.end() ? std::nullopt : std::optional<Value>(found->second);
    }

    // Takes the value out; nothing for a bad handle.
    std::optional<Value> Remove(Handle handle) {
        std::lock_guard lock(mutex_);
        auto found = values_.find(reinterpret_cast<std::uintptr_t>(handle));
        if (found == values_.end()) {
            return std::nullopt;
        }
        Value value = found->second;
        values_.erase(found);
        return value;
    }

private:
    mutable std::mutex mutex_;
    std::map<std::uintptr_t, Value> values_;
    std::uintptr_t next_;
};

} // namespace platform::module
