/*
 * Turns numbers into interface texts: shortened, grouped by thousands, or as a distance. The
 * shortening is driven by a table of thresholds, and numbers below the last one, negative ones
 * included, are written in full.
 */
#include "game/core/utilities/StringsUtility.h"

#include <fmt/format.h>

#include <cstdint>
#include <cstdlib>

namespace Game::StringsUtility {
namespace {

struct ShortForm {
    int From;
    int Unit;
    int StepsPerUnit;  ///< 10 keeps one decimal, 100 keeps two
    char Suffix;
};

// Must stay sorted from the largest threshold down, because the first row that the number reaches
// is used.
constexpr ShortForm ShortForms[] = {
    {100'000'000, 1'000'000, 10, 'M'},
    {1'000'000, 1'000'000, 100, 'M'},
    {100'000, 1'000, 10, 'k'},
    {10'000, 1'000, 100, 'k'},
};

}  // namespace

std::string FormatNumber(int num) {
    for (const ShortForm& form : ShortForms) {
        if (num >= form.From) {
            // Rounded in integers, so that a half always goes up.
            const int step = form.Unit / form.StepsPerUnit;
            // For 12345 a step is 10, and (12345 + 5) / 10 gives 1235 steps, shown as 12.35k. The
            // 64 bits keep the addition from overflowing near the largest int.
            const std::int64_t steps = (std::int64_t{num} + step / 2) / step;
            return fmt::format("{}{}", static_cast<double>(steps) / form.StepsPerUnit, form.Suffix);
        }
    }
    return std::to_string(num);
}

std::string FormatGrouped(int num) {
    constexpr std::size_t GroupDigits = 3;
    // Widened first, because the smallest int has no positive counterpart in 32 bits.
    const std::string digits = std::to_string(std::abs(std::int64_t{num}));
    std::string grouped = num < 0 ? "-" : "";
    for (std::size_t index = 0; index < digits.size(); ++index) {
        if (index > 0 && (digits.size() - index) % GroupDigits == 0) {
            grouped += ' ';
        }
        grouped += digits[index];
    }
    return grouped;
}

std::string FormatMetres(int metres) {
    return fmt::format("{}\u00A0M", metres);
}

}  // namespace Game::StringsUtility
