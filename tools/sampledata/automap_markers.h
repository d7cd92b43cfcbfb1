#pragma once
// What the sample world's automap markers stand for: the picture index that a sign, a post or a
// boat carries (its byte "a" in the level text), shown beside it on the automap as a letter on a
// badge of its own colour.
#include <cstdint>

enum class SAutomapMarker : uint8_t {
    kNotice = 0,     // a sign to read: "?"
    kInn = 1,        // "I"
    kGuardPost = 2,  // "G"
    kBell = 3,       // "B"
    kFerry = 4,      // "F"
    kSignpost = 5,   // a post where ways meet: "+"
    kScribe = 6,     // "S"
};

// What the world map's key calls each marker, in the order the key lists them.
struct SAutomapMarkerName {
    SAutomapMarker marker;
    const char* name;
};
inline constexpr SAutomapMarkerName kAutomapMarkerNames[] = {
    {SAutomapMarker::kNotice, "SIGN"},    {SAutomapMarker::kInn, "INN"},     {SAutomapMarker::kGuardPost, "GUARD POST"},
    {SAutomapMarker::kBell, "RAIN BELL"}, {SAutomapMarker::kFerry, "FERRY"}, {SAutomapMarker::kSignpost, "SIGNPOST"},
    {SAutomapMarker::kScribe, "SCRIBE"},
};
