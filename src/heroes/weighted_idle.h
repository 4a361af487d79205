#pragma once
/// Choosing among idle animations by weight.

#include <string>
#include <vector>

std::vector<int> RunningSums(const std::vector<int>& weights);

/// One of `idles`, by the running sums of their weights; "" if those rule them all out.
std::string DrawIdle(const std::vector<std::string>& idles, const std::vector<int>& sums);
