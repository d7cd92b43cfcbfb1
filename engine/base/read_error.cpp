/*
 * Builds the player-facing wording of a read fault from the place parts that are set, joining them
 * in a fixed order.
 */
#include "engine/base/read_error.h"

namespace {

void appendPart(std::string& text, const char* separator, const std::string& part) {
    // No separator goes before the first part, so a fault without a file starts at "record 4".
    if (!text.empty()) text += separator;
    text += part;
}

}  // namespace

bool SReadError::Fail(std::string fault, std::optional<uint32_t> at) {
    what = std::move(fault);
    offset = at;
    return false;
}

std::string SReadError::Message() const {
    std::string place = file;
    if (record) appendPart(place, ": ", "record " + std::to_string(*record));
    if (!contents.empty()) appendPart(place, " ", "(" + contents + ")");
    if (offset) appendPart(place, " ", "at byte " + std::to_string(*offset));
    // With no place known, the message is the fault alone.
    return place.empty() ? what : place + ": " + what;
}

std::string SReadError::Told() const {
    std::string text = refusal;
    if (const std::string place = Message(); !place.empty()) appendPart(text, placeOnNewLine ? ".\r" : ": ", place);
    text += ".";
    if (!advice.empty()) text += " " + advice;
    return text;
}
