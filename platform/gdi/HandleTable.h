// A table of owned objects by handle, safe to use from several threads. Handles come from
// the one counter of HandleValues, so they are never reused: the object a thread last found
// stays the one of its handle until an object leaves the table, and is answered again without
// the lock (a paint calls on one DC a dozen times in a row).
#pragma once

#include "platform/gdi/HandleValues.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace platform::gdi {

template <class Handle, class Object> class HandleTable {
public:
    // Enters object under a new handle; name(object, handle) records the handle on it.
    template <class Name> Handle Add(std::unique_ptr<Object> object, Name name) {
        std::lock_guard lock(mutex_);
        const auto handle = reinterpret_cast<Handle>(NextHandleValue());
        name(*object, handle);
        entries_.emplace(handle, std::move(object));
        return handle;
    }

    Object* Find(Handle handle) {
        thread_local LastFound last;
        if (last.table == this && last.handle == handle &&
            last.removals == removals_.load(std::memory_order_acquire)) {
            return last.object;
        }
        std::lock_guard lock(mutex_);
        const auto found = entries_.find(handle);
        if (found == entries_.end()) {
            return nullptr;
        }
        last = LastFound{this, handle, found->second.get(), removals_.load()};
        return last.object;
    }

    // How many objects of the table keep(object) accepts.
    template <class Keep> std::size_t CountIf(Keep keep) {
        std::lock_guard lock(mutex_);
        std::size_t count = 0;
        for (const auto& [handle, object] : entries_) {
            count += keep(*object) ? 1 : 0;
        }
        return count;
    }

    // Runs change(object) under the lock; when it answers true the object leaves the table
    // and is destroyed after the lock is let go. False when the handle names nothing.
    template <class Change> bool Update(Handle handle, Change change) {
        std::unique_ptr<Object> removed;
        std::lock_guard lock(mutex_);
        const auto found = entries_.find(handle);
        if (found == entries_.end()) {
            return false;
        }
        if (change(*found->second)) {
            removals_.fetch_add(1, std::memory_order_acq_rel);
            removed = std::move(found->second);
            entries_.erase(found);
        }
        return true;
    }

private:
    struct LastFound {
        const HandleTable* table = nullptr;
        Handle handle{};
        Object* object = nullptr;
        std::uint64_t removals = 0;
    };

    std::atomic<std::uint64_t> removals_{0};
    std::mutex mutex_;
    std::unordered_map<Handle, std::unique_ptr<Object>> entries_;
};

} // namespace platform::gdi
