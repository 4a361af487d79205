/*
 * Works out a sum while reading it, with no tree in between. Each level of precedence is a method
 * that calls the next tighter one and takes text from the front of `rest`; a parenthesis leads
 * from `Factor` back to `Sum`.
 */
#include "platform/content/arithmetic.h"

#include <charconv>
#include <cmath>

namespace {

/// Recursive descent. Whatever is malformed becomes NaN, which spreads to the result.
struct Calculator {
    std::string_view rest;

    bool Take(char symbol) {
        while (rest.starts_with(' ')) rest.remove_prefix(1);
        const bool taken = rest.starts_with(symbol);
        if (taken) rest.remove_prefix(1);
        return taken;
    }

    double Sum() {
        // Adding up in a loop groups from the left: "10 - 4 - 3" is 6 - 3, not 10 - 1.
        for (double value = Product();;) {
            if (Take('+'))
                value += Product();
            else if (Take('-'))
                value -= Product();
            else
                return value;
        }
    }

    double Product() {
        for (double value = Factor();;) {
            if (Take('*'))
                value *= Factor();
            else if (Take('/'))
                value /= Factor();
            else
                return value;
        }
    }

    double Factor() {
        if (Take('-')) return -Factor();
        if (Take('(')) {
            const double value = Sum();
            return Take(')') ? value : NAN;
        }
        double value = NAN;
        // Where no number starts, `from_chars` moves nothing and leaves the NaN in place.
        rest.remove_prefix(std::from_chars(rest.data(), rest.data() + rest.size(), value).ptr - rest.data());
        return value;
    }
};

}  // namespace

std::optional<double> Calculate(std::string_view sum) {
    // Also bounds the recursion, as each "(" or "-" nests another call.
    constexpr std::size_t kLongest = 1000;
    if (sum.size() > kLongest) return std::nullopt;
    Calculator calculator{sum};
    const double value = calculator.Sum();
    return calculator.rest.empty() && std::isfinite(value) ? std::optional(value) : std::nullopt;
}
