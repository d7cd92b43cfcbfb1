#pragma once
// Where the source tree lies, for the tests that read or rewrite files kept in it (the golden frames,
// the sample world's sounds).
#include <filesystem>

std::filesystem::path SourceFolder();
