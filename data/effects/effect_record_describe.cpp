// The journal's and the race choice's texts for diseases and abilities.
#include <algorithm>

#include "data/effects/ability.h"
#include "data/effects/disease.h"
#include "data/effects/effect_lookups.h"
#include "engine/base/string.h"
#include "engine/draw/digit_glyphs.h"
#include "engine/draw/screen_mode.h"

// Clamps first to 0 and end to the effect count, so a range that is out of bounds or inverted
// describes only what exists; for example, first -2 and end 99 over 3 effects describes 0, 1 and
// 2. The output is cleared first, so an empty range leaves an empty string.
void SEffectRecord::describeEffects(const SEffectLookups& lookups, SEffectContext context, int first, int end,
                                    bool shortLabel, bool compact, SString& out) const {
    out.Assign("");
    SString text;
    const int start = std::max(first, 0);
    const int last = std::min(end, int(m_effects.Count()));
    for (int i = start; i < last; ++i) {
        // The "\r" goes only between descriptions, never before the first one or after the last.
        if (i > start) out.Append("\r");
        m_effects[i]->Describe(lookups, context, 0, text, shortLabel, compact);
        out.Append(text.Text());
    }
    // The digit glyph pass runs once over the whole joined text, not once per effect.
    ToDigitGlyphs(out);
}

void SDisease::Describe(const SEffectLookups& lookups, SString& out) const {
    describeEffects(lookups, kContextDisease, 0, m_effects.Count(), false, false, out);
}

void SAbility::Describe(const SEffectLookups& lookups, SString& out) const {
    describeEffects(lookups, kContextAbility, 0, m_effects.Count(), false, false, out);
}

void SAbility::DescribeForRace(const SEffectLookups& lookups, ScreenMode screenMode, SString& out, int first,
                               int end) const {
    // A small screen asks for short labels and a narrow screen asks for compact text.
    describeEffects(lookups, kContextAbility, first, end, IsSmallScreen(screenMode), IsNarrowScreen(screenMode), out);
}
