#pragma once
// What the screens that show something of the world are entered with. A screen leaves four words
// for the next one (SState::HandOn) and the switch passes them to the next one's Enter; each
// record here names those words for one kind of entry. Words and From are the only place where a
// pointer becomes a word and back.
#include <cstdint>

#include "ui/state.h"

class SItemList;
class SMap;
class SNpcType;
struct SPlacedObject;
struct SScene;

// The play screen's first word: a new game starts at the world's start position, any other entry
// goes on where the player stands.
enum SPlayEntry : uintptr_t { kPlayGoesOn = 0, kPlayNewGame = 1 };

// A person talked to, visited in their building or traded with: the conversation, the interior
// and the shop.
struct SPersonEntry {
    SNpcType* person = nullptr;
    SPlacedObject* object = nullptr;  // what stands for the person on the map (the shop's counter), if any
    SMap* map = nullptr;              // the map it stands on; without it the shop has no stock

    SScreenWords Words() const;
    static SPersonEntry From(const SScreenWords& words);
};

// The inventory: the bag, with a pile or container beside it or not.
struct SContainerEntry {
    // With kBagView the list is not shown: it is where dropped items go.
    enum View : uintptr_t { kContainerView = 0, kBagView = 1 };

    View view = kContainerView;
    SItemList* container = nullptr;
    SPlacedObject* object = nullptr;  // the chest or body that holds it; none for a pile
    SMap* map = nullptr;

    SScreenWords Words() const;
    static SContainerEntry From(const SScreenWords& words);
};

// A scene shown by the scene screen.
struct SSceneEntry {
    // The intro goes on to the character's creation, the credits and a scene from the play screen
    // go back to where they came from.
    enum Mode : uintptr_t { kIntro = 0, kFromPlay = 1, kCredits = 2 };

    Mode mode = kIntro;
    const SScene* scene = nullptr;  // none shows nothing

    SScreenWords Words() const;
    static SSceneEntry From(const SScreenWords& words);
};

// A card game against a person, for a stake.
struct SCardEntry {
    uintptr_t stake = 0;  // what the player asked to play for; the table bounds it
    const SNpcType* opponent = nullptr;

    SScreenWords Words() const;
    static SCardEntry From(const SScreenWords& words);
};
