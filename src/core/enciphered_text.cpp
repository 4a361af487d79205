/*
 * Wraps the cipher in Base64, so that enciphered bytes can be kept as text, and checks on the way
 * back that the result is plausible.
 */
#include "core/enciphered_text.h"

#include <bit>

#include "platform/scene/log.h"
#include "platform/storage/cipher.h"

namespace {

// `owed` counts the continuation bytes still to come. E4 B8 AD begins with 3, 1 and 1 one-bits, so
// it goes 2, 1, 0; a text cut off in mid-character ends above 0.
bool LooksLikeUtf8(std::string_view bytes) {
    int owed = 0;
    for (const unsigned char byte : bytes) {
        const int ones = std::countl_one(byte);
        if (ones > 4 || (ones == 1) != (owed > 0)) return false;
        owed = ones > 1 ? ones - 1 : owed - ones;
    }
    return owed == 0;
}

}  // namespace

std::optional<std::string> EncipherText(const AesCipher& cipher, std::string_view text) {
    if (const std::optional<std::string> bytes = cipher.Encrypt(std::string(text))) return ToBase64(*bytes);
    Log::Error("Cannot encipher: the key is not set, or has the wrong length");
    return {};
}

std::optional<std::string> DecipherText(const AesCipher& cipher, std::string_view base64) {
    const std::optional<std::string> bytes = FromBase64(base64);
    std::optional<std::string> text = bytes ? cipher.Decrypt(*bytes) : std::nullopt;
    if (text && LooksLikeUtf8(*text)) return text;
    Log::Error("Cannot decipher: the text is damaged, or the key is not the right one");
    return {};
}
