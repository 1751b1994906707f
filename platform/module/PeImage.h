// Reads the resource directory of a resource-only PE library held in memory. Nothing of the
// image is ever run: an image that expects code to run when loaded (an entry point or
// thread-local callbacks) is refused, as is any image with an offset or size out of bounds,
// a directory entry that loops or is shared, or a layout the format does not allow.
#pragma once

#include "platform/module/ResourceIndex.h"

#include <optional>
#include <span>

namespace platform::module {

// The index's spans point into `image`, which must outlive it.
std::optional<ResourceIndex> ReadPeResources(std::span<const BYTE> image);

} // namespace platform::module
