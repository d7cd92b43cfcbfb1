#include "support/source_folder.h"

// BRIMVALE_SOURCE_FOLDER is defined for this file alone (tests/CMakeLists.txt): were every test unit
// compiled with the checkout's path, no unit of one checkout could come from another's compiler cache.
std::filesystem::path SourceFolder() { return BRIMVALE_SOURCE_FOLDER; }
