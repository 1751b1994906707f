/*
 * Gives each sample class its base, GUID and own interfaces; SampleDerived leaves ISample to its
 * base's list.
 */
#include "tests/runtime/SampleClasses.h"

#include "runtime/TypeRegistry.h"

PACELOT_DEFINE_CLASS(SampleBase, Object, "6F0C6B5E-1D2A-4E44-9B0B-8D5A3E1C7B01", ISample)
PACELOT_DEFINE_CLASS(SampleDerived, SampleBase, "6F0C6B5E-1D2A-4E44-9B0B-8D5A3E1C7B02", ISampleEx,
                     IComparable)
PACELOT_DEFINE_CLASS(Plain, Object, "6F0C6B5E-1D2A-4E44-9B0B-8D5A3E1C7B03")
