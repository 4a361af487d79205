#pragma once
/// All of a scene's prompts at once: those of the fields, and the heroes' own, which are the one between Kyo and DD
/// and their two for jumping.

namespace Prompts {

/// An action is over: every prompt is unlocked, and comes back if its hero is still there.
void CompleteAll();
/// While locked no new prompt appears; those that are showing stay.
void LockAll(bool lock);
void HideAll();
/// Hides and locks them all until `Resume`, without any of them forgetting who is there.
void Suspend();
void Resume();

void HideHeroes();
void LockHeroes(bool lock);
void CompleteHeroes();

}  // namespace Prompts
