/*
 * Shows one portrait picture, found by name, with an optional overlay drawn on top of it. SetFace
 * first tries the name as a face picture and then as a base type's portrait. SetPictureName loads
 * a cached picture when it is first asked for. Setting any portrait drops the overlay and the
 * background colour, so SetOverlay, SetMark and SetInterfaceOverlay must come after it. Draw fills
 * the background and then draws the portrait at its own size, shrunk or stretched; the overlay is
 * drawn only in the first two cases.
 */
#include "ui/widgets/face_ctrl.h"

#include "engine/draw/display.h"
#include "game/game_data.h"
#include "game/portrait_source.h"
#include "game/world_tables.h"
#include "ui/colour_word.h"
#include "ui/picture_sets.h"

SFaceCtrl::SFaceCtrl() { m_input = SCtrlInput::kPen; }

// A name known as a face picture wins over a base type of the same name. With no source, no name,
// or no match, the control is emptied.
void SFaceCtrl::SetFace(const char* name) {
    const SPortraitSource* source = m_game->Tables().portraits;
    if (source && name) {
        if (const char* face = source->FacePictureName(name)) {
            SetPictureName(face);
            return;
        }
        if (const std::optional<SBaseTypePictures> type = source->FindBaseType(name)) {
            // People and creatures keep their portrait at different indices of the type's picture
            // list. An index past the list's end empties the control instead of reading out of
            // range.
            const size_t portrait = type->kind == kPeopleKind ? kPeoplePortrait : kCreaturePortrait;
            SetPicture(portrait < type->pictures.size() ? type->pictures[portrait] : nullptr);
            return;
        }
    }
    SetPicture(nullptr);
}

void SFaceCtrl::SetPictureName(const char* name) {
    SPictureEntry* entry = m_game->Tables().cache.FindPicture(name);
    // An entry that is found but not yet loaded is loaded here. If loading fails, the control is
    // emptied as if the name were unknown.
    if (entry && entry->data == nullptr && !m_game->Tables().cache.LoadPicture(*entry)) entry = nullptr;
    SetPicture(entry);
}

void SFaceCtrl::SetPicture(const SPictureEntry* picture) {
    m_portrait = picture;
    m_picW = PictureWidth(picture);
    m_picH = PictureHeight(picture);
    m_bgColor = 0;
    m_overlay = nullptr;
    m_overlayPalette = nullptr;
    SetDirty();
}

void SFaceCtrl::SetOverlay(uint32_t pictureIndex, uint32_t paletteIndex) {
    m_overlay = m_game->Tables().cache.Picture(pictureIndex);
    // Palette index 0 means no palette, and the overlay is then drawn with a null palette.
    m_overlayPalette = paletteIndex ? m_game->Tables().cache.Palette(paletteIndex) : nullptr;
    m_overlayKeyed = 0;
    SetDirty();
}

void SFaceCtrl::SetMark(uint32_t keyed, uint32_t second) {
    // Any nonzero second picks the second portrait-mark picture.
    SetInterfaceOverlay(m_game->InterfacePicture(SInterfaceRole::kPortraitMarks, second ? 1 : 0), keyed);
}

void SFaceCtrl::SetInterfaceOverlay(const SPictureEntry* picture, uint32_t keyed) {
    m_overlay = picture;
    m_overlayPalette = nullptr;
    m_overlayKeyed = keyed;
    SetDirty();
}

void SFaceCtrl::ClearOverlay() {
    m_overlay = nullptr;
    m_overlayPalette = nullptr;
    SetDirty();
}

uint32_t SFaceCtrl::OnPen(int32_t x, int32_t y, uint32_t down, uint32_t drag) {
    // While an overlay is shown, the control ignores the pen. Otherwise only a release that is not
    // a drag, inside the control, answers the id.
    if (m_overlay) return 0;
    return down == 0 && drag == 0 && Contains(x, y) ? m_id : 0;
}

void SFaceCtrl::Draw() {
    m_display->FillRect(m_x, m_y, m_w, m_h, ColourWord565(m_bgColor));
    // The background is filled before this check, so an emptied control still clears its area.
    if (m_portrait == nullptr || m_portrait->data == nullptr) return;
    if (m_picW == m_w && m_picH == m_h) {
        m_display->BlitOpaque(*m_portrait, m_x, m_y);
        drawOverlay(0, 0);
    } else if (m_picW > m_w || m_picH > m_h) {
        // A 50x50 portrait in a smaller control is shrunk, not cut.
        m_display->BlitShrink40(*m_portrait, nullptr, m_x, m_y);
        // The source offset centres the control on the overlay: a 50x50 overlay on a 40x40 control
        // starts at (5,5).
        drawOverlay((PictureWidth(m_overlay) - m_w) / 2, (PictureHeight(m_overlay) - m_h) / 2);
    } else {
        // A portrait smaller than the control is stretched to fill it, and no overlay is drawn in
        // this case.
        m_display->BlitScaled(*m_portrait, m_x, m_y, m_w, m_h);
    }
}

// A keyed overlay is drawn whole; one in its palette shows the part from the source position.
void SFaceCtrl::drawOverlay(int sourceX, int sourceY) {
    if (m_overlay == nullptr || m_overlay->data == nullptr) return;
    if (m_overlayKeyed) {
        m_display->BlitKeyed(*m_overlay, m_x, m_y);
        return;
    }
    const bool whole = sourceX == 0 && sourceY == 0;
    // At source (0,0) the overlay is drawn at its full size; at any other offset, only a window
    // the size of the control is drawn.
    m_display->BlitKeyedRectPal(*m_overlay, m_overlayPalette, m_x, m_y, sourceX, sourceY,
                                whole ? PictureWidth(m_overlay) : m_w, whole ? PictureHeight(m_overlay) : m_h);
}
