#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/scene/service.h"

namespace Utils {

/// Preferences that are kept enciphered, under hashed names. Nothing can be stored until the two keys are set.
class AES : public Service {
public:
    /// 24 characters.
    std::string sKEY;
    /// 16 bytes, in Base64.
    std::string sIV;

    static std::string GetHash(std::string_view key);
    static std::optional<std::string> Encrypt(std::string_view raw);
    static std::optional<std::string> Decrypt(std::string_view enc);

    /// They return whether the value was stored.
    static bool SetString(std::string_view key, std::string_view val);
    static bool SetInt(std::string_view key, int val);
    /// `fallback` for a value that was never stored or cannot be read.
    static std::string GetString(std::string_view key, std::string_view fallback);
    static int GetInt(std::string_view key, int fallback);
};

}  // namespace Utils
