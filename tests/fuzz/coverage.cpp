/// Coverage for libFuzzer from g++. The game is built by g++, which can call a function at each basic block
/// (-fsanitize-coverage=trace-pc) but cannot keep libFuzzer's own counters. This keeps them: each pair of blocks
/// in a row counts in a table that libFuzzer is told about, which is enough for it to notice new paths.
/// Comparisons reach libFuzzer directly (trace-cmp), since their calls are the same from either compiler.

#include <cstddef>
#include <cstdint>

namespace {

constexpr std::size_t kCounters = 1 << 16;
alignas(64) std::uint8_t counters[kCounters];
thread_local std::uintptr_t previousBlock;

}  // namespace

extern "C" void __sanitizer_cov_8bit_counters_init(std::uint8_t* begin, std::uint8_t* end);

extern "C" __attribute__((no_sanitize_coverage, no_sanitize_address, no_sanitize_undefined)) void
__sanitizer_cov_trace_pc() {
    const auto block = reinterpret_cast<std::uintptr_t>(__builtin_return_address(0));
    ++counters[(block ^ previousBlock) % kCounters];
    // Shifted, so that A then B and B then A count apart.
    previousBlock = block >> 1;
}

// g++ reports comparisons of floating-point numbers as well, which libFuzzer has no use for.
extern "C" __attribute__((no_sanitize_coverage)) void __sanitizer_cov_trace_cmpf(float, float) {}
extern "C" __attribute__((no_sanitize_coverage)) void __sanitizer_cov_trace_cmpd(double, double) {}

__attribute__((constructor, no_sanitize_coverage)) static void TellTheFuzzer() {
    __sanitizer_cov_8bit_counters_init(counters, counters + kCounters);
}
