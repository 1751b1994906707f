// The collections of the class library: lists, ranges, the ordered dictionary, enumerators.
#pragma once

#include "collections/ArrayListEnum.h"
#include "collections/ArrayListImpl.h"
#include "collections/ArrayListRange.h"
#include "collections/Comparer.h"
#include "collections/Dictionary.h"
#include "collections/DictionaryEnum.h"
#include "collections/DictionaryKeys.h"
#include "collections/EnumBase.h"
