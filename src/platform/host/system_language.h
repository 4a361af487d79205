#pragma once
/// The language that the player's machine is set to, as far as the game tells languages apart.

#include <string>
#include <string_view>

enum class SystemLanguage {
    Other,
    ChineseSimplified,
    ChineseTraditional,
    English,
    French,
    German,
    Japanese,
    Korean,
    Portuguese,
    Russian,
    Spanish,
};

/// Reads a locale's name, such as "pt_BR.UTF-8" or "zh-Hant".
SystemLanguage LanguageOfLocale(std::string_view locale);

/// The locale that the environment asks messages to be in.
std::string EnvironmentLocale();
