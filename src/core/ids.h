#pragma once
/// The numbers and names that every scene agrees on.

#include <string_view>

// The heroes' object ids.
inline constexpr int kKyo = 1;
inline constexpr int kDD = 2;
inline constexpr int kJamie = 20;
inline constexpr int kHumanJamie = 30;

// The scene triggers that the heroes carry, by which other volumes know them.
inline constexpr int kKyoBodyTrigger = 101;
inline constexpr int kDDBodyTrigger = 102;
inline constexpr int kJamieBodyTrigger = 103;
/// The area around DD in which Kyo is close enough for the two to act together.
inline constexpr int kEachOtherTrigger = 2;

/// `SceneController::interactiveID` while no field's prompt is pressed.
inline constexpr int kNoField = -1;

/// The keys of the stored preferences, which hold all of the player's progress.
namespace PrefKey {
/// The chapter to resume.
inline constexpr std::string_view kSceneID = "SceneID";
/// The checkpoint within that chapter; 0 at its start.
inline constexpr std::string_view kSavePoint = "SavePoint";
/// How many entries of the chapter list are unlocked.
inline constexpr std::string_view kCompleteScene = "CompleteScene";
inline constexpr std::string_view kLanguage = "Language";
inline constexpr std::string_view kTripSelected = "tripSelected";
inline constexpr std::string_view kAuthorized = "authorized";
}  // namespace PrefKey

/// Stored by number, so the order is fixed.
enum class Language {
    chinese,
    french,
    spanish,
    portuguese,
    korean,
    english,
    german,
    traditionalchinese,
    japanese,
    russian,
};
inline constexpr int kLanguageCount = 10;
/// What the language reads as while a stored −1 leaves it undecided. Its texts are those of the first language.
inline constexpr Language kUndecidedLanguage = static_cast<Language>(-1);
