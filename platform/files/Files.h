// The file part of the platform: handles on files and folder searches.
#pragma once

#include "platform/files/FileApi.h"
#include "platform/files/FindFile.h"
