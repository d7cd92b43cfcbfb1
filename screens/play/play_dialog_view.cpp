// What the dialogs and widgets over the play screen read of it and ask of it, handed on to the
// rooms that hold it.
#include "screens/play/play_dialog_view.h"

#include <utility>

#include "screens/play/state_game.h"

// Every member hands the question or request on to the part of the screen that owns it, and none
// keeps state of its own. The world here is the package the grid world holds.
SModule* SPlayDialogView::CurrentWorld() const { return m_screen.GridWorld().Package(); }

SMap* SPlayDialogView::CurrentMap() const { return m_screen.GridWorld().CurrentMap(); }

uint8_t SPlayDialogView::PlayerMapX() const { return m_screen.Place().MapX(); }

uint8_t SPlayDialogView::PlayerMapY() const { return m_screen.Place().MapY(); }

int SPlayDialogView::PlayerHeading() const { return int(m_screen.Place().Heading()); }

int32_t SPlayDialogView::PlayerGridX() const { return m_screen.Place().X(); }

int32_t SPlayDialogView::PlayerGridY() const { return m_screen.Place().Y(); }

int32_t SPlayDialogView::PlayerFractionX() const { return m_screen.Place().FractionX(); }

int32_t SPlayDialogView::PlayerFractionY() const { return m_screen.Place().FractionY(); }

SMapCell* SPlayDialogView::GetCell(int x, int y) const { return m_screen.GridWorld().GetCell(x, y); }

// std::as_const sends the call through the const screen, so the grid world's const accessor serves
// the automap.
const SAutomapCell* SPlayDialogView::GetAutomapCell(int x, int y) const {
    // The automap is only read here.
    return std::as_const(m_screen).GridWorld().Automap(x, y);
}

bool SPlayDialogView::IsCellExplored(int x, int y) const { return m_screen.GridWorld().IsCellExplored(x, y); }

SPlacedObject* SPlayDialogView::FindObjectAt(int x, int y, uint8_t id) const {
    return m_screen.GridWorld().FindObjectAt(x, y, id);
}

bool SPlayDialogView::ShowsSectionBorder() const { return m_screen.GridWorld().ShowsSectionBorder(); }

// The game's time comes from the clock-and-weather part, both as a minute count and as formatted
// text.
uint32_t SPlayDialogView::GameMinutes() const { return m_screen.ClockWeather().Minutes(); }

void SPlayDialogView::FormatTime(SString& out) const { m_screen.ClockWeather().FormatTime(out); }

SPlacedObject* SPlayDialogView::LockTarget() const { return m_screen.Doors().LockTarget(); }

void SPlayDialogView::StopAmbientSounds(bool pauseMusic) { m_screen.Sounds().StopAll(pauseMusic); }

// Both kinds of message go to the play events: this one is appended, and QueueMessage queues one
// with its buttons and a sound.
void SPlayDialogView::AppendMessage(const char* text, bool firstLine) {
    m_screen.PlayEvents().AppendMessage(text, firstLine);
}

void SPlayDialogView::QueueMessage(const char* text, uint32_t buttons, const char* sound) {
    m_screen.PlayEvents().QueueMessage(text, buttons, sound);
}

// A named position is handed straight to the travel part, while travel to coordinates goes to the
// play events' queue instead.
void SPlayDialogView::TravelToPosition(const char* position, uint32_t kind) {
    m_screen.Travel().TravelToPosition(position, kind);
}

void SPlayDialogView::QueueTravelToCoords(const char* package, const char* map, int32_t x, int32_t y, uint32_t quarter,
                                          uint32_t kind) {
    m_screen.PlayEvents().QueueTravelToCoords(package, map, x, y, quarter, kind);
}

// The percent is set on the view's HP bar as given; no range check is made here.
void SPlayDialogView::ShowHpPercent(uint32_t percent) { m_screen.View().HpBar().SetPercent(percent); }
