/*
 * Maps a locale's name to a language the game knows, and finds that name in the environment.
 */
#include "platform/host/system_language.h"

#include <cstdlib>
#include <utility>

SystemLanguage LanguageOfLocale(std::string_view locale) {
    using enum SystemLanguage;
    static constexpr std::pair<std::string_view, SystemLanguage> kCodes[] = {
        {"en", English},    {"fr", French},  {"de", German},  {"ja", Japanese},          {"ko", Korean},
        {"pt", Portuguese}, {"ru", Russian}, {"es", Spanish}, {"zh", ChineseSimplified},
    };

    // "pt_BR.UTF-8" gives "pt"; a name without a separator is taken whole.
    const std::string_view code = locale.substr(0, locale.find_first_of("_-.@"));
    if (code == "zh") {
        for (const std::string_view traditional : {"TW", "HK", "MO", "Hant"}) {
            // Skips "zh" and its separator, so "zh_TW.UTF-8" is tested from "TW". The size check
            // comes first because substr throws on a plain "zh", which ends up simplified.
            if (locale.size() > 3 && locale.substr(3).starts_with(traditional)) return ChineseTraditional;
        }
    }
    for (const auto& [known, language] : kCodes) {
        if (code == known) return language;
    }
    return Other;
}

std::string EnvironmentLocale() {
    // The order is that of precedence; an empty variable counts as unset.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) return value;
    }
    return {};
}
