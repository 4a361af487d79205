#pragma once
/// Text enciphered and written in Base64. Both directions log a failure and give nothing.

#include <optional>
#include <string>
#include <string_view>

struct AesCipher;

std::optional<std::string> EncipherText(const AesCipher& cipher, std::string_view text);
/// What does not come out as UTF-8 was damaged, or enciphered with another key.
std::optional<std::string> DecipherText(const AesCipher& cipher, std::string_view base64);
