#pragma once
// SPlayScreenView: what the dialogs and widgets over the play screen read of it (where the player
// stands and faces, the clock, the grid and the automap) and ask of it (messages, travel, the
// ambient sounds, the hp bar). The play screen answers it and the game hands it on
// (SGameData::PlayScreenView); a dialog never reaches its fields.
#include <cstdint>

#include "data/maps/map.h"

class SModule;
class SString;
struct SAutomapCell;
struct SMapCell;
struct SPlacedObject;

class SPlayScreenView {
public:
    // The side of the square grid of cells around the player.
    static constexpr int kGridSize = SMap::kGridCells;

    virtual ~SPlayScreenView() = default;

    // The world package the player is in and its current map; null while none is.
    virtual SModule* CurrentWorld() const = 0;
    virtual SMap* CurrentMap() const = 0;
    // The player's cell on the current map.
    virtual uint8_t PlayerMapX() const = 0;
    virtual uint8_t PlayerMapY() const = 0;
    // Degrees counter-clockwise from north (90 west).
    virtual int PlayerHeading() const = 0;
    // The player's cell on the grid, and where in it (16.16 fractions).
    virtual int32_t PlayerGridX() const = 0;
    virtual int32_t PlayerGridY() const = 0;
    virtual int32_t PlayerFractionX() const = 0;
    virtual int32_t PlayerFractionY() const = 0;
    virtual SMapCell* GetCell(int x, int y) const = 0;
    virtual const SAutomapCell* GetAutomapCell(int x, int y) const = 0;
    virtual bool IsCellExplored(int x, int y) const = 0;
    virtual SPlacedObject* FindObjectAt(int x, int y, uint8_t id) const = 0;
    // Whether the automap outlines the current surface section.
    virtual bool ShowsSectionBorder() const = 0;
    // Game minutes since the start, and as the player reads them.
    virtual uint32_t GameMinutes() const = 0;
    virtual void FormatTime(SString& out) const = 0;
    // The lock the lock-picking dialog works on.
    virtual SPlacedObject* LockTarget() const = 0;

    virtual void StopAmbientSounds(bool pauseMusic) = 0;
    virtual void AppendMessage(const char* text, bool firstLine) = 0;
    virtual void QueueMessage(const char* text, uint32_t buttons, const char* sound) = 0;
    virtual void TravelToPosition(const char* position, uint32_t kind) = 0;
    virtual void QueueTravelToCoords(const char* package, const char* map, int32_t x, int32_t y, uint32_t quarter,
                                     uint32_t kind) = 0;
    // The hp bar shows the player's hp as this percentage of the most.
    virtual void ShowHpPercent(uint32_t percent) = 0;
};
