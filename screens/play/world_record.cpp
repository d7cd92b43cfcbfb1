/*
 * Writes or reads the world's saved state behind a tag in one fixed field order, and checks a
 * loaded record's ranges. Serialize serves both directions, so the order of its calls is the file
 * format. Fault names the first field found out of range and returns an empty string when every
 * field is within range.
 */
#include "screens/play/world_record.h"

#include "data/maps/map.h"
#include "engine/base/archive.h"
#include "screens/play/rain_weather.h"

namespace {

// Headings run from 0 to 359, and facing sides from 0 to 3.
constexpr uint32_t kHeadingsInCircle = 360;
constexpr uint32_t kFacingSides = 4;
// A script's sky may set the roll to 100; the day's roll stays below.
constexpr uint32_t kMostWeatherRoll = 100;

// Calling it with one coordinate and 0 for the other checks a single axis, as Fault does for x and
// y.
bool onGrid(int32_t x, int32_t y) { return x >= 0 && y >= 0 && x < SMap::kGridCells && y < SMap::kGridCells; }
bool inRain(int32_t value) { return value >= 0 && value <= SRainWeather::kMost; }

}  // namespace

// Writing and reading must take the fields in this same order. An archive older than
// kFirstVersionWithDrift skips the three drift fields, and they keep whatever value they held
// before.
void SWorldRecord::Serialize(SArchive& archive, int version) {
    archive.SerializeTag(kTag);
    archive.SerializeU32(heading);
    archive.SerializeI32(x);
    archive.SerializeI32(y);
    archive.SerializeI32(previousX);
    archive.SerializeI32(previousY);
    archive.SerializeU32(facing);
    archive.SerializeU32(minutes);
    archive.SerializeU32(weatherRoll);
    archive.SerializeString(skyOverride);
    archive.SerializeI32(rainIntensity);
    if (version >= kFirstVersionWithDrift) {
        archive.SerializeI32(rainTarget);
        archive.SerializeI32(rainCountdown);
        archive.SerializeI32(rainDirection);
    }
    archive.SerializeU32(subMode);
    archive.SerializeU32(inPrison);
    archive.SerializeU32(prisonStart);
    archive.SerializeString(prisonName);
}

// The checks run in field order, and the first one that fails is the one reported. For example, a
// heading of 360 gives "the heading 360 is outside 0..359".
std::string SWorldRecord::Fault() const {
    // Taking int64_t lets both the unsigned and the signed fields print their true values.
    const auto outside = [](const char* field, int64_t value, const char* range) {
        return std::string(field) + " " + std::to_string(value) + " is outside " + range;
    };
    if (heading >= kHeadingsInCircle) return outside("the heading", heading, "0..359");
    if (!onGrid(x, 0)) return outside("grid x", x, "0..34");
    if (!onGrid(0, y)) return outside("grid y", y, "0..34");
    // Both coordinates must be -1 together to mean no previous cell, so (-1, 5) fails while (3, 4)
    // passes.
    if (!(previousX == -1 && previousY == -1) && !onGrid(previousX, previousY))
        return "the previous cell " + std::to_string(previousX) + ", " + std::to_string(previousY) +
               " is neither a grid cell nor -1, -1";
    if (facing >= kFacingSides) return outside("the facing side", facing, "0..3");
    // A roll of 100 is accepted, since a script's sky may set it.
    if (weatherRoll > kMostWeatherRoll) return outside("the weather roll", weatherRoll, "0..100");
    if (!inRain(rainIntensity)) return outside("the rain intensity", rainIntensity, "0..1000");
    if (!inRain(rainTarget)) return outside("the rain target", rainTarget, "0..1000");
    if (rainCountdown < 0 || rainCountdown > SRainWeather::kDrySpell)
        return outside("the rain countdown", rainCountdown, "0..65535");
    if (rainDirection < -1 || rainDirection > 1) return outside("the rain direction", rainDirection, "-1..1");
    if (inPrison > 1) return outside("the prison flag", inPrison, "0..1");
    return {};
}
