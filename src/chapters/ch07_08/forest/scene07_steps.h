#pragma once
/// The steps that chapter 07's condition node takes, in files by place.

// In the forest
/// The heroes and Jamie come in shrunk, as they were in the garden.
void ShrinkEveryone();
/// They are their own size again, and the forest is heard.
void RestoreEveryone();
/// Kyo jumps with the lifter as it rises, as DD does.
void JumpWithLifter();
bool LifterHasRisen();

// By the river
/// Jamie, asleep, rides DD's head from the river on.
void PutJamieToSleepOnDD(bool seated);
void LetJamieSitOnDD();
void MeetSuckBot();
/// The far bank, resumed: the suck bot has Jamie.
void SetUpFarBank();

// In the tent
void RescueJamie();
void SetBloom(bool on);
bool TentMailClosed();
