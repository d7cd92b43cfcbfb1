// What a saved game keeps of the play screen, and the reset before a new game or a load.
#include <algorithm>

#include "engine/base/archive.h"
#include "engine/base/read_error.h"
#include "screens/play/state_game.h"
#include "screens/play/world_record.h"

namespace {

// Reads the record and checks every value; false, with the fault, for a record cut short or out
// of range.
bool readRecord(SArchive& archive, int version, SWorldRecord& record, SReadError& fault) {
    record.Serialize(archive, version);
    if (archive.Failed()) return fault.CutShort(archive.FailedAt());
    const std::string outOfRange = record.Fault();
    return outOfRange.empty() || fault.Fail(outOfRange);
}

}  // namespace

void SStateGame::ResetWorld() {
    m_place.Reset();
    m_clockWeather.Reset();
    m_prison.SetSentence({});
    // The panels may name creatures of the maps that go with the old world.
    m_view.ForgetTargets();
    m_frame.redraw = m_frame.redrawWhenStill = false;
    // Nothing may name a creature, a placed object, a type or a map of the old world: the tables
    // and the maps went with it. Its grid, with the types its cells point at, goes too.
    m_gridWorld.Forget();
    m_gridWorld.ClearGrid();
    m_doors.Forget();
    m_persons.Forget();
    m_stealing.Forget();
    closeChild();
    m_frame.subMode = SPlaySubMode::kFree;
    m_events.Clear();
    m_combat.Queue().Reset();
    m_monsters.Reset();
    m_travel.Reset();
    m_travel.ForgetPositionTravels();
    // The loops of the old world's objects would sound on in the new one.
    m_sounds.StopAll(false);
    m_sounds.Ambient().ForgetVoice();
}

void SStateGame::ViewThumbnail(std::span<uint16_t, kSaveThumbWidth * kSaveThumbHeight> pixels) const {
    std::copy(m_view.Thumbnail().begin(), m_view.Thumbnail().end(), pixels.begin());
}

void SStateGame::SerializeForSave(SArchive& archive, int version) {
    SWorldRecord record;
    m_place.SaveTo(record);
    m_clockWeather.SaveTo(record);
    record.subMode = uint32_t(m_frame.subMode);
    m_prison.SaveTo(record);
    record.Serialize(archive, version);
}

bool SStateGame::CheckSaved(SArchive& archive, int version, SReadError& fault) const {
    SWorldRecord record;
    return readRecord(archive, version, record, fault);
}

// The facing side follows from the heading; a saved game always resumes in free play with nothing
// queued, whatever dialog was open when it was saved.
bool SStateGame::SerializeForLoad(SArchive& archive, int version, SReadError& fault) {
    SWorldRecord record;
    if (!readRecord(archive, version, record, fault)) return false;
    m_place.LoadFrom(record);
    m_clockWeather.LoadFrom(record);
    m_frame.subMode = SPlaySubMode::kFree;
    m_events.Clear();
    m_prison.LoadFrom(record);
    return true;
}
