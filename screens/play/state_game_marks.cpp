// The pictures the play screen lays over the 3-D view: the flashes over a creature that a blow or
// poison hurts, and the mark beside the name of a hostile target.
#include "engine/packages/resource_cache.h"
#include "game/game_data.h"
#include "game/world_tables.h"
#include "render/view_descriptor.h"
#include "screens/play/state_game.h"

namespace {

// The view draws marker A over a creature a blow lands on and marker B over one poison hurts.
constexpr const char* kHitFlash = "bres_hitflash";
constexpr const char* kPoisonFlash = "bres_poisonflash";
constexpr const char* kSelectionMark = "bres_selectmark";

SPictureEntry* loadedPicture(SResourceCache& cache, const char* name) {
    SPictureEntry* picture = cache.FindPicture(name);
    return picture != nullptr && cache.LoadPicture(*picture) ? picture : nullptr;
}

uint16_t slotOf(const SPictureEntry* picture) { return picture != nullptr ? uint16_t(picture->slot) : 0; }

}  // namespace

void SStateGame::loadViewMarks() {
    SResourceCache& cache = m_game->Tables().cache;
    SViewDescriptor& view = m_game->PlayView();
    view.m_markerA = slotOf(loadedPicture(cache, kHitFlash));
    view.m_markerB = slotOf(loadedPicture(cache, kPoisonFlash));
    loadedPicture(cache, kSelectionMark);
    // The panels keep room for the mark only when there is one.
    layoutTargetPanels();
}

// Found by name at each use: the tables' pictures go when another world's packages open.
const SPictureEntry* SStateGame::selectionMark() const {
    const SPictureEntry* mark = m_game->Tables().cache.FindPicture(kSelectionMark);
    return mark != nullptr && mark->data != nullptr ? mark : nullptr;
}
