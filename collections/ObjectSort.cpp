#include "collections/ObjectSort.h"

#include "collections/Comparer.h"

#include <cstdlib>
#include <exception>
#include <utility>

namespace {

// An exception may not pass through qsort, which would leave its array half rearranged. So the
// first failure of the running sort is kept here and the remaining comparisons answer "equal".
thread_local std::exception_ptr* sortFailure = nullptr;

int CompareItems(const void* a, const void* b) {
    if (*sortFailure) {
        return 0;
    }
    try {
        LONG order = Comparer::CompareObjects(*static_cast<IObject* const*>(a),
                                              *static_cast<IObject* const*>(b));
        return order < 0 ? -1 : (order > 0 ? 1 : 0);
    } catch (...) {
        *sortFailure = std::current_exception();
        return 0;
    }
}

} // namespace

void SortObjects(IObject** items, LONG count) {
    if (count < 2) {
        return;
    }
    std::exception_ptr failure;
    // A CompareTo may itself sort, so the slot of the enclosing sort is put back afterwards.
    std::exception_ptr* enclosing = std::exchange(sortFailure, &failure);
    std::qsort(items, static_cast<std::size_t>(count), sizeof(IObject*), CompareItems);
    sortFailure = enclosing;
    if (failure) {
        std::rethrow_exception(failure);
    }
}
