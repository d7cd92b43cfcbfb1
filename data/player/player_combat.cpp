// The player's side of fighting: armour class with shield blocks, the damage of the wielded
// weapons with their wear, and the weapon skills a blow trains.
#include <algorithm>

#include "data/items/item.h"
#include "data/items/item_classes.h"
#include "data/items/item_type.h"
#include "data/maps/creature.h"
#include "data/monsters/monster.h"
#include "data/player/equipment_slot.h"
#include "data/player/player.h"
#include "data/player/worn_weapon.h"
#include "data/rules/character_ids.h"
#include "engine/base/random.h"

namespace {

// The armour skill value at which the pieces give exactly their armour class; twice as much gives
// one and a half times.
constexpr int64_t kArmorSkillPar = 33;
// Above this Block value a shield may count three times.
constexpr int32_t kExpertBlock = 30;

// Below par the class grows in step with skill from zero; from par up, each further par of skill
// adds half the class again. With class 20: skill 11 gives 20*11/33 = 6, skill 33 gives 20, skill
// 66 gives 20 + 20*33/66 = 30.
int64_t scaledBySkill(int64_t armorClass, int64_t skill) {
    if (skill < kArmorSkillPar) return armorClass * skill / kArmorSkillPar;
    return armorClass + armorClass * (skill - kArmorSkillPar) / (2 * kArmorSkillPar);
}

// With no random source every roll comes out zero, so chance checks written as "roll below x"
// succeed for any positive x and ranges give their minimum.
int32_t roll(SRandom* random, int32_t n) { return random ? random->Next(n) : 0; }

// Draws among max - min + 1 values shifted up by min; for 3..7 that is Next(5) + 3, and with no
// random source it is 3.
int32_t rollWithin(SRandom* random, int32_t min, int32_t max) { return roll(random, max - min + 1) + min; }

// Sums are built in 64 bits and clamped here so a large total cannot wrap when handed back as 32
// bits.
int32_t clampToI32(int64_t value) { return int32_t(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX)); }

}  // namespace

int32_t SPlayer::GetArmorClass(bool& changed, uint32_t shieldFactor) const {
    // No slot is replaced, so every worn piece counts as it is.
    return armorClass(changed, shieldFactor, kNoSlot, nullptr);
}

// Heavy and light pieces are summed apart so each is scaled by its own armour skill; then
// Dexterity / 10 and any fortify total are added. Example: heavy 20 at skill 66 gives 30, light 10
// at skill 33 gives 10, Dexterity 55 gives 5, no fortify: 45.
int32_t SPlayer::armorClass(bool& changed, uint32_t shieldFactor, uint32_t pieceSlot, const SItem* piece) const {
    int64_t heavy = 0;
    int64_t light = 0;
    for (uint32_t slot = kSlotHelm; slot <= kLastEquipmentSlot; ++slot) {
        // The given piece stands in for whatever pieceSlot holds, even when that slot is empty.
        const SItem* item = slot == pieceSlot ? piece : m_equipment[slot];
        if (!IsDressSlot(slot) || item == nullptr || item->m_type == nullptr) continue;
        const SItemType& type = *item->m_type;
        if (type.m_class != kItemHeavyArmour && type.m_class != kItemLightArmour) continue;
        // Only a shield's class is multiplied; a blocked blow passes 2 or 3.
        const int64_t factor = type.m_subtype == kArmourShield ? shieldFactor : 1;
        (type.m_class == kItemHeavyArmour ? heavy : light) += int64_t(type.GetArmorClass(item)) * factor;
    }
    bool fortified = false;
    const int32_t fortify = m_effects.Total(kPlayerFortifyAc, 0, nullptr, &fortified);
    // Any fortify effect counted by the total, or any drunkenness, sets changed.
    changed = fortified || Drunkenness() != 0;
    return clampToI32(scaledBySkill(heavy, GetSkillValue(kSkillHeavyArmor)) +
                      scaledBySkill(light, GetSkillValue(kSkillLightArmor)) + GetAttribute(kDexterity) / 10 + fortify);
}

bool SPlayer::ArmorClassWith(const SItem& piece, int32_t& armorClass) const {
    if (piece.m_type == nullptr) return false;
    const SItemType& type = *piece.m_type;
    if (type.m_class != kItemHeavyArmour && type.m_class != kItemLightArmour) return false;
    // A piece worn already counts where it is; another takes the place its kind is worn in.
    uint32_t slot = EquipmentSlotFor(type, false);
    // A piece already worn keeps its own slot instead of the one its kind would take.
    for (uint32_t worn = kSlotHelm; worn <= kLastEquipmentSlot; ++worn)
        if (m_equipment[worn] == &piece) slot = worn;
    if (!IsDressSlot(slot)) return false;
    bool changed = false;
    // Shield factor 1: the comparison never includes a block.
    armorClass = this->armorClass(changed, 1, slot, &piece);
    return true;
}

int32_t SPlayer::GetArmorClass() const {
    bool changed = false;
    return GetArmorClass(changed, 1);
}

// Only a hit on the shield, with armour in the second hand, may block. At Block 30 or less one
// roll below Block doubles the shield. Above 30 a roll below Block / 2 triples it, else a second
// roll below 2 * Block / 3 doubles it; at Block 60 that is rolls below 30 and then below 40.
int32_t SPlayer::GetArmorClassWithBlock(bool shieldHit) {
    const SItem* shield = m_equipment[kSlotSecondHand];
    const bool armour = shield && shield->m_type &&
                        (shield->m_type->m_class == kItemHeavyArmour || shield->m_type->m_class == kItemLightArmour);
    uint32_t factor = 1;
    if (shieldHit && armour) {
        const int32_t block = GetSkillValue(kSkillBlock);
        if (block <= kExpertBlock) {
            if (roll(m_rules.random, 100) < block) factor = 2;
        } else if (roll(m_rules.random, 100) < block / 2) {
            factor = 3;
        } else if (roll(m_rules.random, 100) < 2 * block / 3) {
            factor = 2;
        }
        // Only a block that worked trains Block.
        if (factor > 1) CountSkillUse(kSkillBlock);
    }
    bool changed = false;
    return GetArmorClass(changed, factor);
}

// Bare hands deal Strength / 16 + Dexterity / 16 up to Strength / 8 + Dexterity / 8; Strength 40
// and Dexterity 40 give 5..10. A weapon adds its own range to the bonus of its kind.
SPlayer::SBlowRange SPlayer::blowRange(const SItem* weapon, const SItem* second) const {
    const int64_t strength = GetAttribute(kStrength);
    const int64_t dexterity = GetAttribute(kDexterity);
    SBlowRange range;
    if (weapon == nullptr || weapon->m_type == nullptr) {
        range.mainLow = strength / 16 + dexterity / 16;
        range.mainHigh = strength / 8 + dexterity / 8;
        return range;
    }
    int32_t weaponMin = 0;
    int32_t weaponMax = 0;
    weapon->m_type->GetDamageRange(weapon, *this, false, weaponMin, weaponMax);
    range.mainLow = weaponMin;
    range.mainHigh = weaponMax;
    const bool shoots = ShootsAmmunition(weapon);
    // A shooting weapon adds the loaded ammunition's damage and only a Dexterity bonus.
    if (shoots) {
        const SItem* ammunition = m_equipment[kSlotAmmunition];
        if (ammunition && ammunition->m_type) {
            range.mainLow += ammunition->m_type->m_minDamage;
            range.mainHigh += ammunition->m_type->m_maxDamage;
        }
        range.mainLow += dexterity / 10;
        range.mainHigh += dexterity / 8;
    } else {
        range.mainLow += strength / 10 + dexterity / 10;
        range.mainHigh += strength / 8 + dexterity / 8;
    }
    // A second weapon counts only beside a weapon that does not shoot.
    if (!shoots && IsWeapon(second)) {
        second->m_type->GetDamageRange(second, *this, true, range.secondMin, range.secondMax);
        range.second = true;
    }
    return range;
}

void SPlayer::halveWhenOverloaded(int64_t& low, int64_t& high) const {
    // A negative carry limit is read as zero, so any weight at all halves the blow. Halving 9..20
    // gives 4..10.
    if (SumItemWeights() <= uint32_t(std::max(GetMaxCarryWeight(), 0))) return;
    low /= 2;
    high /= 2;
}

void SPlayer::GetDamageRange(int32_t& min, int32_t& max, bool wear) {
    SItem* weapon = m_equipment[kSlotMainHand];
    SItem* second = m_equipment[kSlotSecondHand];
    const SBlowRange range = blowRange(weapon, second);
    // The weapons wear by what they dealt, the main one first, before the pack is weighed: a
    // weapon that broke no longer weighs in it.
    if (wear && weapon && weapon->m_type && weapon->m_type->m_subtype != kWeaponThrowing)
        BreakItem(weapon, rollWithin(m_rules.random, clampToI32(range.mainLow), clampToI32(range.mainHigh)),
                  SWearCause::Fighting);
    // The second weapon wears only when blowRange counted it.
    if (wear && range.second)
        BreakItem(second, rollWithin(m_rules.random, range.secondMin, range.secondMax), SWearCause::Fighting);
    int64_t low = range.mainLow + range.secondMin;
    int64_t high = range.mainHigh + range.secondMax;
    halveWhenOverloaded(low, high);
    min = clampToI32(low);
    max = clampToI32(high);
}

bool SPlayer::BlowRangeWith(const SItem& weapon, int32_t& min, int32_t& max) const {
    if (!IsWeapon(&weapon) || weapon.m_type->IsAmmunition()) return false;
    const SItem* second = m_equipment[kSlotSecondHand];
    // A candidate already held in the second hand is not counted a second time.
    if (second == &weapon) second = nullptr;
    const SBlowRange range = blowRange(&weapon, second);
    int64_t low = range.mainLow + range.secondMin;
    int64_t high = range.mainHigh + range.secondMax;
    halveWhenOverloaded(low, high);
    min = clampToI32(low);
    max = clampToI32(high);
    return true;
}

int32_t SPlayer::RollDamage(bool wear) {
    int32_t min = 0;
    int32_t max = 0;
    GetDamageRange(min, max, wear);
    return rollWithin(m_rules.random, min, max);
}

// Without a monster target the blow neither wears the weapons, nor meets armour, nor trains
// skills.
int32_t SPlayer::RollHitDamage(const SCreature* target) {
    if (target == nullptr || target->monster == nullptr) return RollDamage(false);
    const int32_t armorClass = target->monster->m_stats[kStatArmourClass];
    int32_t damage = RollDamage(true) - armorClass;
    // A blow the armour stops still has one chance in about two of doing a scratch from the
    // five-value roll.
    if (damage < 1) damage = roll(m_rules.random, 100) > 50 ? roll(m_rules.random, 5) : 0;
    CountWeaponUse();
    return damage;
}

// Each weapon trains both skills its type names; the second hand trains only when the main weapon
// does not shoot, and Dual Wield is counted whenever both hands hold weapons.
void SPlayer::CountWeaponUse() {
    auto countSkillsOf = [this](const SItem* weapon) {
        uint32_t primary = 0;
        uint32_t secondary = 0;
        weapon->m_type->GetTrainedSkills(primary, secondary);
        CountSkillUse(primary);
        CountSkillUse(secondary);
    };
    const SItem* weapon = m_equipment[kSlotMainHand];
    const SItem* second = m_equipment[kSlotSecondHand];
    if (IsWeapon(weapon)) countSkillsOf(weapon);
    if (IsWeapon(second) && !ShootsAmmunition(weapon)) countSkillsOf(second);
    if (IsWeapon(weapon) && IsWeapon(second)) CountSkillUse(kSkillDualWield);
}
