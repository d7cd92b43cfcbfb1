/*
 * Packs each entry record into the four screen words and unpacks it again, each pointer travelling
 * as a uintptr_t through reinterpret_cast. For each record, Words and From must agree on which
 * slot holds which value, or the next screen's Enter reads a pointer of the wrong type.
 */
#include "screens/screen_entries.h"

namespace {

template <class T>
uintptr_t wordOf(T* pointer) {
    return reinterpret_cast<uintptr_t>(pointer);
}

template <class T>
T* pointerIn(uintptr_t word) {
    return reinterpret_cast<T*>(word);
}

}  // namespace

// Slot 0 is left zero, so person, object and map sit in slots 1 to 3, where From reads them back.
SScreenWords SPersonEntry::Words() const { return {0, wordOf(person), wordOf(object), wordOf(map)}; }

SPersonEntry SPersonEntry::From(const SScreenWords& words) {
    return {pointerIn<SNpcType>(words[1]), pointerIn<SPlacedObject>(words[2]), pointerIn<SMap>(words[3])};
}

SScreenWords SContainerEntry::Words() const { return {view, wordOf(container), wordOf(object), wordOf(map)}; }

SContainerEntry SContainerEntry::From(const SScreenWords& words) {
    return {View(words[0]), pointerIn<SItemList>(words[1]), pointerIn<SPlacedObject>(words[2]),
            pointerIn<SMap>(words[3])};
}

SScreenWords SSceneEntry::Words() const { return {mode, wordOf(scene), 0, 0}; }

SSceneEntry SSceneEntry::From(const SScreenWords& words) { return {Mode(words[0]), pointerIn<const SScene>(words[1])}; }

SScreenWords SCardEntry::Words() const { return {stake, wordOf(opponent), 0, 0}; }

SCardEntry SCardEntry::From(const SScreenWords& words) { return {words[0], pointerIn<const SNpcType>(words[1])}; }
