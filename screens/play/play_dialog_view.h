#pragma once
// SPlayDialogView: the play screen as the dialogs and widgets over it see it: the map, the compass,
// the lock pick, the rest, mark and recall and the ship's voyage read where the player stands, the
// clock and the automap, and ask for messages, travel, quiet and the hp bar. The play screen owns
// one and the game hands it to them for as long as the screen lives.
#include "game/play_screen_view.h"

class SStateGame;

class SPlayDialogView : public SPlayScreenView {
public:
    explicit SPlayDialogView(SStateGame& screen) : m_screen(screen) {}

    SModule* CurrentWorld() const override;
    SMap* CurrentMap() const override;
    uint8_t PlayerMapX() const override;
    uint8_t PlayerMapY() const override;
    int PlayerHeading() const override;
    int32_t PlayerGridX() const override;
    int32_t PlayerGridY() const override;
    int32_t PlayerFractionX() const override;
    int32_t PlayerFractionY() const override;
    SMapCell* GetCell(int x, int y) const override;
    const SAutomapCell* GetAutomapCell(int x, int y) const override;
    bool IsCellExplored(int x, int y) const override;
    SPlacedObject* FindObjectAt(int x, int y, uint8_t id) const override;
    bool ShowsSectionBorder() const override;
    uint32_t GameMinutes() const override;
    void FormatTime(SString& out) const override;
    SPlacedObject* LockTarget() const override;
    void StopAmbientSounds(bool pauseMusic) override;
    void AppendMessage(const char* text, bool firstLine) override;
    void QueueMessage(const char* text, uint32_t buttons, const char* sound) override;
    void TravelToPosition(const char* position, uint32_t kind) override;
    void QueueTravelToCoords(const char* package, const char* map, int32_t x, int32_t y, uint32_t quarter,
                             uint32_t kind) override;
    void ShowHpPercent(uint32_t percent) override;

private:
    SStateGame& m_screen;
};
