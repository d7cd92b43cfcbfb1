/*
 * Forwards each inventory host request to the play state found from the game data. When
 * SStateGame::Of finds no play state, the void calls do nothing and UnderThreat and DrinkPotion
 * report false. Attach must set m_game first, because every call dereferences it.
 */
#include "screens/inventory/play_screen_host.h"

#include "screens/play/state_game.h"

void SPlayScreenHost::QueueMessage(const char* text, uint32_t buttons, const char* sound) {
    if (SStateGame* play = SStateGame::Of(*m_game)) play->PlayEvents().QueueMessage(text, buttons, sound);
}

void SPlayScreenHost::StopAmbientSounds() {
    if (SStateGame* play = SStateGame::Of(*m_game)) play->Sounds().StopAll(false);
}

bool SPlayScreenHost::UnderThreat() const {
    const SStateGame* play = SStateGame::Of(*m_game);
    return play != nullptr && play->MayBeUnderThreat();
}

void SPlayScreenHost::ContainerClosed(SMap* map, SPlacedObject* object, const SItemList& container) {
    if (SStateGame* play = SStateGame::Of(*m_game))
        play->TalkAndContainers().NotifyContainerClosed(map, object, container);
}

bool SPlayScreenHost::DrinkPotion(SItem& potion) {
    SStateGame* play = SStateGame::Of(*m_game);
    return play != nullptr && play->Actions().Drink(potion);
}
