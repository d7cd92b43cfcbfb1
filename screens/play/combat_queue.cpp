/*
 * Keeps the fight's animation records as owned pointers in push order. Reset also clears the
 * landing stroke and the hit values, and FindKind returns the first record that matches.
 */
#include "screens/play/combat_queue.h"

#include <iterator>

void SCombatQueue::Reset() {
    m_anims.clear();
    m_currentStroke = {};
    m_hitValues = {};
}

void SCombatQueue::Finish(size_t index) { m_anims.erase(m_anims.begin() + std::ptrdiff_t(index)); }

SCombatAnim* SCombatQueue::FindKind(uint32_t kind, int side) const {
    for (const auto& anim : m_anims)
        if (anim->kind == kind && (side == -1 || anim->side == side)) return anim.get();
    return nullptr;
}
