// What the play screen draws each frame: the view with what lies around and over it, the controls
// over both and the open dialog on top.
#include "engine/draw/display.h"
#include "screens/play/state_game.h"
#include "screens/play/world_grid.h"

void SStateGame::Draw() {
    if (CoversScreen(m_frame.subMode)) {
        if (m_child != nullptr) m_child->Draw();
        return;
    }
    // The world moves on between key presses: a door swings, a creature steps, a script raises a
    // gate. Whatever changed in what the view is drawn from draws it again.
    if (SWorldGrid* grid = m_gridWorld.OwnGrid(); grid != nullptr && grid->TakeViewChange()) m_view.MarkStale();
    const bool viewDrawn = m_view.Changes();
    if (IsDirty() && m_display != nullptr) m_display->FillRect(0, 0, m_w, m_h, 0);
    if (viewDrawn) m_view.Draw();
    DrawSelf();
    if (m_child != nullptr) {
        if (viewDrawn) m_child->SetDirty();
        m_child->Draw();
    }
}
