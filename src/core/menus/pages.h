#pragma once
/// What the trip selection and the main menu do alike.

#include "platform/ui/tween.h"

inline constexpr const char* kMenuMusic = "MainRhythm";

/// Fades one page out and the other in. The first stays active.
inline void SwitchPage(AlphaTween& from, AlphaTween& to) {
    from.Play(1, 0);
    to.Owner().SetActive(true);
    to.Play(0, 1);
}
