/*
 * Works out a sound's length without decoding it: the last page gives the total sample count, the
 * first page the rate to divide it by. `TakePage` cuts checked pages off the front of a view until
 * the last is reached. Pages are views into the file's bytes, which must outlive them.
 */
#include "platform/audio/ogg.h"

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/storage/files.h"

namespace {

// A page is a fixed header, a table of segment sizes, and the segments.
constexpr std::size_t kFlagsAt = 5;
constexpr std::size_t kSamplesSoFarAt = 6;
constexpr std::size_t kChecksumAt = 22;
constexpr std::size_t kSegmentCountAt = 26;
constexpr std::size_t kHeaderSize = 27;
constexpr unsigned kLastPageFlag = 4;

// The first page holds the stream's description.
constexpr std::string_view kVorbisMark = "\x01vorbis";
constexpr std::size_t kRateAt = 12;

struct Page {
    std::string_view header;
    std::string_view body;
};

std::uint64_t LittleEndian(std::string_view bytes) {
    std::uint64_t value = 0;
    // Goes from the last byte back: 44 AC 00 00 gives 0xAC44, or 44100. Without the cast, bytes
    // from 0x80 up would be negative where `char` is signed.
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte) value = value << 8 | std::uint8_t(*byte);
    return value;
}

constexpr auto kChecksumTable = [] {
    constexpr std::uint32_t kPolynomial = 0x04c11db7;
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t byte = 0; byte < table.size(); ++byte) {
        table[byte] = byte << 24;
        for (int bit = 0; bit < 8; ++bit) table[byte] = table[byte] << 1 ^ (table[byte] >> 31 ? kPolynomial : 0);
    }
    return table;
}();

/// The checksum covers the whole page, with zeros in its own place.
bool IsIntact(std::string_view page) {
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i < page.size(); ++i) {
        const std::uint8_t byte = i >= kChecksumAt && i < kSegmentCountAt ? 0 : page[i];
        // The top byte of `sum` and the new byte together choose the entry that stands for eight
        // single-bit steps.
        sum = sum << 8 ^ kChecksumTable[sum >> 24 ^ byte];
    }
    return sum == LittleEndian(page.substr(kChecksumAt, sizeof sum));
}

std::optional<Page> TakePage(std::string_view& rest) {
    if (rest.size() < kHeaderSize || !rest.starts_with("OggS")) return {};
    const std::size_t segments = std::uint8_t(rest[kSegmentCountAt]);
    const std::size_t bodyAt = kHeaderSize + segments;
    std::size_t bodySize = 0;
    // Segments of 255, 255 and 10 put the body at 30 with 520 bytes, so the next page starts at
    // 550. A table cut short is clipped here, and fails the size test that follows.
    for (const char size : rest.substr(kHeaderSize, segments)) bodySize += std::uint8_t(size);
    if (rest.size() < bodyAt + bodySize || !IsIntact(rest.substr(0, bodyAt + bodySize))) return {};

    const Page page{rest.substr(0, kHeaderSize), rest.substr(bodyAt, bodySize)};
    rest.remove_prefix(bodyAt + bodySize);
    return page;
}

}  // namespace

std::optional<float> OggDuration(const std::string& path) {
    const std::string bytes = ReadWholeFile(path).value_or("");
    std::string_view rest = bytes;
    std::optional<Page> page = TakePage(rest);
    if (!page || !page->body.starts_with(kVorbisMark) || page->body.size() < kRateAt + 4) return {};
    const std::uint64_t rate = LittleEndian(page->body.substr(kRateAt, 4));

    while (page && !(page->header[kFlagsAt] & kLastPageFlag)) page = TakePage(rest);
    // `page` is empty here if the file broke off or was damaged before its last page.
    if (!page || rate == 0) return {};
    return float(LittleEndian(page->header.substr(kSamplesSoFarAt, 8))) / rate;
}
