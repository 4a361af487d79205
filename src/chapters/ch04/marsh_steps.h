#pragma once
/// The steps of chapter 04's story, in files by place: the sky ride, the upper yard, the collector's ground and the
/// lower yard, and the bottom of the yard with the collector's hall and the ending. The condition node decides each
/// member's result; these only act, but for the one question that needs the camera.

#include <string_view>

#include "platform/scene/object.h"

class Collector_Controller2;

namespace Marsh {

// Shared by all places.

/// Where the camera may go, between two x.
void Borders(float left, float right);
/// The same, and the camera keeps its height from now on.
void BordersTrackOff(float left, float right);
/// The one the player does not have follows the one he has.
void PairTheHeroes();
void StopTapToWalk();
/// Turns the switch button at once to show Kyo in front, or DD.
void ButtonFront(bool kyo);
/// How near the hero keeps to whom he follows; the same for where he stops.
void SetFollowDistances(int heroID, float min, float max);
void SetFollowDistances(int heroID, float min, float max, float stopMin, float stopMax);
/// Where Jamie flies after.
void PlaceJamieTarget(Vec3 point);

// The sky ride.
void InitSky();
void InitDownToFloor();

// The upper yard.
void EnterUpperYard();
void ResumeUpperYard();

// The collector's ground.
void EnterCollectorGround();
void ResumeCollectorGround();
void ResumeCollectorGroundAsDD();
void HideJamieBehindDD();
void LetJamieRun();
void DDGivesUp();
/// Back to the start of the chase, after a hit.
void RestartTheChase();

// The lower yard.
void EnterLowerYard();
void ResumeLowerYard();
void ResumeLowerYardScared();

// The bottom of the yard.
void EnterBottom();
void ResumeBottom();
void ResumeBottomScared();
void UndoTheMarsh();
void ResetGarbagePath2();
/// The tap-fast prompt comes up, whether for the first time or again after a loss.
void OpenTapFastPrompt();
void BreakFree();
/// Whether the collector has caught up with them on the path: one of them has fallen behind the screen, or time is up.
bool PathLost();
/// The collector strikes at the one furthest behind.
void CatchTheStraggler();
void FinishThePath();

// The collector's hall.
void EnterHall();
/// The same, on continuing at the pipe: nobody has been told to follow yet.
void ResumeHall();
/// The arrival is over: the heroes are on their own feet, and the collector's warnings wait on the floor.
void LandInTheHall();
void RetryTheHallChase();
void RetryTheRaisedFight();
/// The heroes have got past it: the collector rises and fires on them, while they throw garbage back.
void RaiseTheCollector();
/// Out of reach of the chase, where Kyo finds the first piece of garbage to throw.
void EscapeTheChase();
/// The last word: the heroes walk on alone, and the collector goes back to its place.
void SendTheCollectorBack();
Collector_Controller2& LaterFight();
void RunningFollow();
/// The suction pipe drops the three of them into the hall: the first of the arrival's two clips.
void ArriveInTheHall(Vec3 soundAt);
void ArriveInTheHallSecondPart();
void EndToMainMenu();
void EndToNextChapter();
void ShowSoon();
void StartTheEndingWalk();

}  // namespace Marsh
