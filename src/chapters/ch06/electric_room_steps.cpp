#include <string>

#include "camera/camera_controller.h"
#include "chapters/ch06/ship_ids.h"
#include "chapters/ch06/ship_steps.h"
#include "chapters/common/kyo_ladders.h"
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

}  // namespace

const KyoLadders& Ladders() {
    using enum ClimbLadder::End;
    // Of the ends that hold Kyo the last listed names his ladder. The third has no top to begin at.
    static const KyoLadders kLadders{
        .ends = {{Ladder::kFoot0, "Scene/Puzzles/Puzzle-2/Points/Ladder0", Bottom},
                 {Ladder::kTop0, "Scene/Puzzles/Puzzle-2/Points/Ladder0", Top},
                 {Ladder::kFoot1, "Scene/Puzzles/Puzzle-2/Points/Ladder1", Bottom},
                 {Ladder::kTop1, "Scene/Puzzles/Puzzle-2/Points/Ladder1", Top},
                 {Ladder::kFoot2, "Scene/Puzzles/Puzzle-5/Points/Ladder2", Bottom}},
        .lastWins = true,
    };
    return kLadders;
}

// Kyo comes in with the door bar to wedge the door: the room is his from then on. Empty-handed he only looks in.
bool EntersElectricRoom() {
    const Ref<KYO_Character06> kyo = Kyo();
    if (!kyo || !PressedAt(Place::kElectricRoomDoor, Place::kElectricRoomDoor, Who::Kyo)) return false;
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
