/*
 * Runs the city's two elevators from their animation events. The street car moves a little each
 * step until it is level with its target, and the start of its "stop" clip then ends the ride: the
 * lower street is destroyed and everyone is let out. The office elevator has no movement here; its
 * closing clip places the heroes and leads into "up".
 */
#include "chapters/ch07_08/city/elevators.h"

#include <cmath>

#include "camera/camera_controller.h"
#include "chapters/ch07_08/city/heroes08.h"
#include "chapters/common/riding.h"
#include "chapters/common/staging.h"
#include "heroes/jamie_follow_controller.h"
#include "platform/audio/audio.h"

namespace {

// Only height is compared, 0.2 to either side, so one step's travel must stay under 0.4 or the car
// could pass the window unnoticed.
constexpr float kArrived = 0.2f;
constexpr Vec3 kJamieOnTheUpperStreet{333.5f, -22.8f, -0.15f};
/// In the office elevator DD stands at the back and Kyo just in front of him.
constexpr float kDDInside = 0.57f;
constexpr float kKyoInside = 0.55f;

}  // namespace

ElevatorAnimationStateListener::ElevatorAnimationStateListener() {
    OnAnimationStart({
        {"running",
         [this] {
             Audio::Play("ElevatorRunning", Owner());
             if (const Ref<Object> toy = Find("Scene/Puzzles/Puzzle-2/Environments/Puzzle-2-Part2/Skeletons/FlyToy")) {
                 toy->SetActive(true);
             }
         }},
        {"stop", [this] { Arrive(); }},
    });
    OnAnimationComplete({
        {"stop", ThenLoop("stay")},
    });
}

void ElevatorAnimationStateListener::Step() {
    if (!CheckMoving() || !targetPos) return;
    if (std::abs(targetPos->Position().y - Position().y) < kArrived) {
        StopMove();
        StopState(0);
        ChangeToState("stop", 0, true);
        return;
    }
    // The sign of speed alone sets the direction; it must point towards the target.
    Owner().Translate({0, speed * Time::Delta(), 0});
    ChangeToState("running", 0, true);
    // Taken once, on the ride's first moving step, since 0 stands for "not held". A camera 3 above
    // the car then stays 3 above it until Arrive sets 0 again.
    if (cameraOffsetY == 0) cameraOffsetY = CameraController::Get()->Position().y - Position().y;
}

void ElevatorAnimationStateListener::LateStep() {
    if (cameraOffsetY == 0) return;
    CameraController::Get()->Owner().SetY(Position().y + cameraOffsetY);
}

void ElevatorAnimationStateListener::Arrive() {
    Audio::Stop("ElevatorRunning");
    if (const Ref<Object> street = Find("Scene/Puzzles/Puzzle-2")) street->Destroy();
    // From here LateStep leaves the camera alone.
    cameraOffsetY = 0;

    JamieFollowController& jamie = Actor<JamieFollowController>(kJamie);
    // She leaves the car before she is told to follow, or she would stay a part of it.
    jamie.Owner().SetParent(Find("Instances"));
    jamie.follow = true;
    jamie.JamieTarget->SetPosition(kJamieOnTheUpperStreet);
    Alight({.holdsStill = false});
}

OfficeElevatorListener::OfficeElevatorListener() {
    OnAnimationStart({
        {"close", SoundHere("BlockElevatorClose"),
         [this] {
             Object& dd = DD_Character08::Get()->Owner();
             const Vec3 at = dd.Position();
             dd.SetPosition({at.x, at.y, kDDInside});
             // Kyo takes DD's x and y, so the two share one spot and only the 0.02 between their
             // depths keeps them apart.
             KYO_Character08::Get()->Owner().SetPosition({at.x, at.y, kKyoInside});
             // The doors are shut; it goes up at once.
             ChangeToState("up", Track());
         }},
        {"open", SoundHere("BlockElevatorOpen")},
    });
}
