/*
 * Gold arithmetic held to SPlayer::kMaxGold, with wide inputs taken in 64 bits.
 */
#include "data/player/gold_rules.h"

#include <algorithm>

#include "data/player/item_phrase.h"
#include "data/player/player.h"
#include "engine/base/string.h"

uint32_t ClampGold(uint64_t amount) { return uint32_t(std::min<uint64_t>(amount, SPlayer::kMaxGold)); }

// The income is capped before the addition, so the 64-bit sum cannot wrap: 999999900 held plus 500
// gives exactly 1000000000.
uint32_t GoldAfterIncome(uint32_t held, uint64_t income) { return ClampGold(uint64_t(held) + ClampGold(income)); }

// A payment equal to the purse also gives 0.
uint32_t GoldAfterPayment(uint32_t held, uint64_t payment) { return payment < held ? uint32_t(held - payment) : 0; }

void FormatGold(uint32_t amount, SString& out) { out.Format("%u%c", amount, kCoinSign); }
