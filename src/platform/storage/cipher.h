#pragma once
/// Digests, Base64 and AES, on strings of bytes.

#include <optional>
#include <string>
#include <string_view>

/// 32 lower-case hexadecimal digits.
std::string Md5Hex(std::string_view bytes);

std::string ToBase64(std::string_view bytes);
/// White space is ignored. Nothing if the rest is not Base64.
std::optional<std::string> FromBase64(std::string_view text);

/// Both directions give nothing if the key or the vector has the wrong length, or the bytes do not fit the scheme.
struct AesCipher {
    enum class Chaining { ECB, CBC };
    /// Deciphering takes off every trailing zero, so `Zeros` suits only text.
    enum class Padding { Zeros, PKCS7 };

    Chaining chaining;
    Padding padding;
    /// 16, 24 or 32 bytes.
    std::string key;
    /// 16 bytes for CBC.
    std::string iv;

    std::optional<std::string> Encrypt(std::string bytes) const;
    std::optional<std::string> Decrypt(std::string_view bytes) const;
};
