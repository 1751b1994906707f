// The registry held in memory: keys with sub-keys and typed values, each list kept in the
// order of its names without regard to case, which is also the order of enumeration.
#pragma once

#include "platform/WinTypes.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform::registry {

// The form two names share when they differ only in case.
std::u16string FoldName(std::u16string_view name);

// Items with names, kept sorted by folded name so that lookups are binary searches.
template <class T> class NamedList {
public:
    T* Find(std::u16string_view name) {
        std::u16string folded = FoldName(name);
        auto at = LowerBound(folded);
        return at != entries_.end() && at->folded == folded ? &at->item : nullptr;
    }
    const T* Find(std::u16string_view name) const {
        return const_cast<NamedList*>(this)->Find(name);
    }

    // Inserts the item unless one of that name exists; returns the item kept and whether it
    // was inserted.
    std::pair<T*, bool> Insert(std::u16string_view name, T item) {
        std::u16string folded = FoldName(name);
        auto at = LowerBound(folded);
        if (at != entries_.end() && at->folded == folded) {
            return {&at->item, false};
        }
        at = entries_.insert(at, Entry{std::move(folded), std::move(item)});
        return {&at->item, true};
    }

    bool Remove(std::u16string_view name) {
        std::u16string folded = FoldName(name);
        auto at = LowerBound(folded);
        if (at == entries_.end() || at->folded != folded) {
            return false;
        }
        entries_.erase(at);
        return true;
    }

    std::size_t Size() const { return entries_.size(); }
    T& At(std::size_t index) { return entries_[index].item; }
    const T& At(std::size_t index) const { return entries_[index].item; }

private:
    struct Entry {
        std::u16string folded;
        T item;
    };

    typename std::vector<Entry>::iterator LowerBound(const std::u16string& folded) {
        return std::lower_bound(
            entries_.begin(), entries_.end(), folded,
            [](const Entry& entry, const std::u16string& wanted) { return entry.folded < wanted; });
    }

    std::vector<Entry> entries_;
};

struct Value {
    std::u16string name; // empty for the key's default value
    DWORD type = 0;
    std::vector<BYTE> data;
};

class Key {
public:
    explicit Key(std::u16string name) : name_(std::move(name)) {}

    const std::u16string& Name() const { return name_; }

    Key* SubKey(std::u16string_view name) { return FindSubKey(name); }
    const Key* SubKey(std::u16string_view name) const {
        return const_cast<Key*>(this)->FindSubKey(name);
    }
    // The sub-key of that name, made when missing; created tells which.
    Key& AddSubKey(std::u16string_view name, bool* created = nullptr);
    bool RemoveSubKey(std::u16string_view name) { return subKeys_.Remove(name); }
    std::size_t SubKeyCount() const { return subKeys_.Size(); }
    const Key& SubKeyAt(std::size_t index) const { return *subKeys_.At(index); }

    const Value* FindValue(std::u16string_view name) const { return values_.Find(name); }
    void SetValue(Value value);
    bool RemoveValue(std::u16string_view name) { return values_.Remove(name); }
    std::size_t ValueCount() const { return values_.Size(); }
    const Value& ValueAt(std::size_t index) const { return values_.At(index); }

private:
    Key* FindSubKey(std::u16string_view name);

    std::u16string name_;
    NamedList<std::unique_ptr<Key>> subKeys_;
    NamedList<Value> values_;
};

} // namespace platform::registry
