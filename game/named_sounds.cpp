// Sounds by name: the interface's clicks and every sound that data names.
#include "game/game_data.h"
#include "game/world_tables.h"

int SGameData::PlaySound(const char* name, int volume) {
    return name ? m_tables->soundTable.PlaySound(name, volume) : 0;
}
