#include "heroes/weighted_idle.h"

#include <algorithm>
#include <numeric>

#include "platform/scene/clock.h"
#include "platform/scene/fault.h"

std::vector<int> RunningSums(const std::vector<int>& weights) {
    std::vector<int> sums;
    std::partial_sum(weights.begin(), weights.end(), back_inserter(sums));
    return sums;
}

std::string DrawIdle(const std::vector<std::string>& idles, const std::vector<int>& sums) {
    const int drawn = Random::Int(0, At(sums, std::ssize(sums) - 1));
    // "At least" favours the first idle by one share, at the cost of the last; the weights are tuned to that.
    const auto found = std::ranges::find_if(sums, [&](int sum) { return sum >= drawn; });
    return found == sums.end() ? "" : At(idles, found - sums.begin());
}
