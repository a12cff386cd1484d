#include "mission_editor/panels/condition_lines.h"

#include "mission_editor/files/mission_model.h"

#include "platform/text/vb.h"

#include <cctype>
#include <cmath>

namespace plotwright {

int firstFreeCondition(const ItemList& conditionNames)
{
    for (int p = 1; p <= conditionNames.count(); ++p) {
        if (conditionNumber(conditionNames.at(p - 1)) != p) {
            return p;
        }
    }
    return conditionNames.count() + 1;
}

bool holdsNumber(std::string_view box)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n'; };
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    std::size_t i = 0;
    while (i < box.size() && blank(box[i])) {
        ++i;
    }
    if (i < box.size() && (box[i] == '+' || box[i] == '-')) {
        ++i;
    }
    while (i < box.size() && blank(box[i])) {
        ++i;
    }
    if (i + 2 < box.size() && box[i] == '&') {
        // A hexadecimal or octal number: "&H1F", "&O17".
        const char radix = static_cast<char>(box[i + 1] | 0x20);
        const char first = box[i + 2];
        return (radix == 'h' && std::isxdigit(static_cast<unsigned char>(first)) != 0) ||
               (radix == 'o' && first >= '0' && first <= '7');
    }
    if (i < box.size() && box[i] == '.') {
        ++i;
    }
    return i < box.size() && digit(box[i]);
}

std::string countedIfValue(int kind, std::string_view box)
{
    const double value = vb::val(box);
    const int most = kind == 1 ? 15 : 100;
    long long v = std::isfinite(value) ? vb::nearest(value) : 0;
    if (v < 0) {
        v = 0;
    }
    if (v > most) {
        v = most;
    }
    return vb::zeroPad(v, 2);
}

} // namespace plotwright
