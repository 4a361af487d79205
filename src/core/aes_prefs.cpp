/*
 * Keeps preferences under hashed names and with enciphered values. Integers go through the string
 * functions as decimal text, so both kinds share one path to and from the store.
 */
#include "core/aes_prefs.h"

#include "core/enciphered_text.h"
#include "core/parse_number.h"
#include "platform/storage/cipher.h"
#include "platform/storage/prefs.h"

namespace Utils {
namespace {

AesCipher Cipher() {
    const AES& keys = Use<AES>();
    // Made anew for each call from the current settings; the key is used as it stands, while the
    // IV is kept as Base64.
    return {AesCipher::Chaining::CBC, AesCipher::Padding::Zeros, keys.sKEY, FromBase64(keys.sIV).value_or("")};
}

}  // namespace

std::string AES::GetHash(std::string_view key) {
    return Md5Hex(key);
}

std::optional<std::string> AES::Encrypt(std::string_view raw) {
    return EncipherText(Cipher(), raw);
}

std::optional<std::string> AES::Decrypt(std::string_view enc) {
    return DecipherText(Cipher(), enc);
}

bool AES::SetString(std::string_view key, std::string_view val) {
    const std::optional<std::string> enc = Encrypt(val);
    // If enciphering fails, nothing is written and an earlier value stays. Saving the preferences
    // is left to the caller.
    if (enc) Use<Prefs>().SetString(GetHash(key), *enc);
    return enc.has_value();
}

bool AES::SetInt(std::string_view key, int val) {
    return SetString(key, std::to_string(val));
}

std::string AES::GetString(std::string_view key, std::string_view fallback) {
    const std::string stored = Use<Prefs>().GetString(GetHash(key), fallback);
    // The store gives back the fallback, which is plain text, when it has no entry, so that must
    // not be deciphered. A stored value that cannot be deciphered also gives the fallback.
    return stored == fallback ? stored : Decrypt(stored).value_or(std::string(fallback));
}

int AES::GetInt(std::string_view key, int fallback) {
    // A stored 42 comes back as "42" and is parsed; text that is no number gives the fallback.
    return ParseNumber<int>(GetString(key, std::to_string(fallback))).value_or(fallback);
}

}  // namespace Utils
