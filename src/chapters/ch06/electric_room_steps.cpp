#include <string>

#include "camera/camera_controller.h"
#include "chapters/ch06/ship_ids.h"
#include "chapters/ch06/ship_steps.h"
#include "chapters/common/progress.h"
#include "core/scene_controller.h"
#include "heroes/input_controller.h"
#include "interaction/interactive_field_test.h"
#include "interaction/skeleton_animation.h"
#include "platform/audio/audio.h"
#include "platform/render/camera.h"
#include "platform/render/particles.h"

namespace Ship {
namespace {

constexpr int kPowerOnSavePoint = 3;

struct LadderEnd {
    int trigger;
    const char* point;
};
constexpr const char* kLadder0 = "Scene/Puzzles/Puzzle-2/Points/Ladder0";
constexpr const char* kLadder1 = "Scene/Puzzles/Puzzle-2/Points/Ladder1";
constexpr const char* kLadder2 = "Scene/Puzzles/Puzzle-5/Points/Ladder2";
constexpr LadderEnd kFeet[] = {{Ladder::kFoot0, kLadder0}, {Ladder::kFoot1, kLadder1}, {Ladder::kFoot2, kLadder2}};
constexpr LadderEnd kTops[] = {{Ladder::kTop0, kLadder0}, {Ladder::kTop1, kLadder1}};

/// Each end that holds Kyo becomes his ladder in turn, so the last of them is the one he takes.
template <std::size_t N>
bool ChooseLadder(const LadderEnd (&ends)[N]) {
    const Ref<KYO_Character06> kyo = Kyo();
    bool found = false;
    for (const LadderEnd& end : ends) {
        if (!kyo || !Holds(end.trigger, Who::Kyo)) continue;
        kyo->curInteractive = Find(end.point);
        found = true;
    }
    return found;
}

bool IsAtALadder() {
    for (const int trigger : {Ladder::kFoot0, Ladder::kTop0, Ladder::kFoot1, Ladder::kTop1, Ladder::kFoot2}) {
        if (Holds(trigger, Who::Kyo)) return true;
    }
    return false;
}

}  // namespace

bool ClimbsLadder() {
    const Ref<KYO_Character06> kyo = Kyo();
    return InputController::Get()->y != 0 && IsUnderControl(kyo.Get()) && (kyo->WhetherClimbLadder() || IsAtALadder());
}

bool ChooseLadderFoot() {
    return InputController::Get()->y > 0 && ChooseLadder(kFeet);
}

bool ChooseLadderTop() {
    return InputController::Get()->y < 0 && ChooseLadder(kTops);
}

// Kyo comes in with the door bar to wedge the door: the room is his from then on. Empty-handed he only looks in.
bool EntersElectricRoom() {
    const Ref<KYO_Character06> kyo = Kyo();
    if (!E() || !kyo || !FieldPressed(Place::kElectricRoomDoor) || !Holds(Place::kElectricRoomDoor, Who::Kyo)) {
        return false;
    }
    if (kyo->holdTinyObject) {
        if (const Ref<CameraController> camera = CameraController::Get()) camera->CameraFollowY(false, 0);
        StoreCheckpoint(kPowerOnSavePoint);
    }
    return true;
}

bool AsksAboutPipe() {
    const Ref<KYO_Character06> kyo = Kyo();
    if (!E() || !kyo) return false;
    for (const Pipe& pipe : kPipes) {
        if (!FieldPressed(pipe.checkField)) continue;
        kyo->checkPipeId = pipe.checkField;
        return true;
    }
    return false;
}

bool ReachesForPipe() {
    if (!E() || !IsReady(Kyo().Get())) return false;
    for (const Pipe& pipe : kPipes) {
        if (FieldPressed(pipe.pickUpField)) return true;
    }
    return false;
}

// He takes a pipe's end in a hop, so only in the air.
bool TakesPipe() {
    const Ref<KYO_Character06> kyo = Kyo();
    if (!IsUnderControl(kyo.Get()) || kyo->isGrounded || kyo->holdTinyObject) return false;
    for (const Pipe& pipe : kPipes) {
        if (!Holds(pipe.id, Who::Kyo) || kyo->CheckPipelineComplete(pipe.id)) continue;
        kyo->pickUpItemTriggerID = pipe.id;
        kyo->PickUpPipeline();
        return true;
    }
    return false;
}

bool FitsPipe() {
    const Ref<KYO_Character06> kyo = Kyo();
    if (!E() || !IsReady(kyo.Get()) || kyo->climbLadder) return false;
    for (const Pipe& pipe : kPipes) {
        if (FieldPressed(pipe.installField)) return true;
    }
    return false;
}

// Where he asked, the socket puffs and bubbles.
void ShowPipeCheck() {
    const Ref<KYO_Character06> kyo = Kyo();
    const Ref<InteractiveFieldTest> field =
        kyo ? SceneController::Get().GetInteractiveFieldByID(kyo->checkPipeId) : nullptr;
    if (!field) return;
    Object& place = field->Owner();
    if (const Ref<Object> smoke = place.Child("Smoke")) {
        if (const Ref<Skeleton> puff = smoke->Get<Skeleton>()) puff->State().SetAnimation(0, "animation", false);
    }
    if (const Ref<Object> bubbles = place.Child("Effect2")) {
        if (const Ref<ParticleSystem> particles = bubbles->Get<ParticleSystem>()) particles->Play();
    }
    Audio::Play("PipeBubble", place.Position());
}

bool HoldsFittedPipe() {
    const Ref<KYO_Character06> kyo = Kyo();
    return kyo && kyo->CheckPipelineComplete(kyo->pickUpItemTriggerID);
}

// With the last pipe in, the camera goes to look at the computer; it will come back to where it is now.
bool AllPipesFitted() {
    const Ref<KYO_Character06> kyo = Kyo();
    if (!kyo) return false;
    for (const Pipe& pipe : kPipes) {
        if (!kyo->CheckPipelineComplete(pipe.id)) return false;
    }
    const Ref<Character> hero = SceneController::Get().GetCharacterByID(SceneController::Get().CurCharacterID());
    const Ref<Camera> camera = Camera::Main();
    if (hero && camera) hero->cameraPosRecord = camera->Position();
    return true;
}

void BringCameraBack() {
    constexpr float kSeconds = 2;
    const Ref<Character> hero = SceneController::Get().GetCharacterByID(SceneController::Get().CurCharacterID());
    const Ref<CameraController> camera = CameraController::Get();
    if (hero && camera) camera->StartMovePosition(hero->cameraPosRecord, kSeconds, true);
}

}  // namespace Ship
