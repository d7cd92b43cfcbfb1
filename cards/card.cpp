#include "cards/card.h"

#include <cstring>

#include "engine/base/format.h"
#include "engine/base/read_error.h"
#include "engine/packages/data_picture.h"
#include "engine/packages/resource_cache.h"

namespace {

int CountPlaceholders(const char* text) {
    int count = 0;
    for (const char* at = std::strstr(text, "%u"); at; at = std::strstr(at + 2, "%u")) ++count;
    return count;
}

// Rule texts are short, so a bounded buffer is enough; a longer result would be cut, never overrun.
// Like every text of the game, it goes through the game's own formatter.
template <typename... Numbers>
void AppendNumbers(std::string& out, const char* format, Numbers... numbers) {
    char buffer[256];
    Format(buffer, sizeof buffer, format, numbers...);
    out += buffer;
}

}  // namespace

void SCard::GetText(std::string& out, uint32_t shownCount) const {
    if (!text) return;
    // Instant and combo cards show their values; cards that stay on the table show their count.
    const bool showsValues = (kind & (kCardInstant | kCardCombo)) != 0;
    const uint32_t count = shownCount == kNoShownCount ? uint32_t(value3) : shownCount;
    switch (CountPlaceholders(text)) {
        case 0: out += text; break;
        case 1: AppendNumbers(out, text, showsValues ? uint32_t(value1) : count); break;
        case 2: AppendNumbers(out, text, uint32_t(value1), showsValues ? uint32_t(value2) : count); break;
        case 3:
            if (!showsValues) AppendNumbers(out, text, uint32_t(value1), uint32_t(value2), count);
            break;
        default: break;
    }
}

SCard::SCard() = default;
SCard::~SCard() = default;

bool SCard::LoadPicture(SPdb& package, SReadError& fault) {
    picture = LoadDataPicture(package, pictureId, fault);
    return picture != nullptr;
}

void SCard::ReleasePicture() { picture.reset(); }
