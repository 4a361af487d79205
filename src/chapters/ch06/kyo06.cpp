/*
 * Keeps the record of fitted pipes and puts a pipe's free end into Kyo's hand. PickUpPipeline
 * works on whatever pickUpItemTriggerID names, so that must be set before the call.
 * InstallPipeline writes to the list that CheckPipelineComplete reads, and the puzzle's steps and
 * Kyo's listener both rely on that answer.
 */
#include "chapters/ch06/kyo06.h"

#include <algorithm>
#include <string>

#include "chapters/ch06/ship_ids.h"
#include "core/scene_controller.h"
#include "heroes/parameter_config.h"
#include "interaction/interactive_field_test.h"
#include "platform/audio/audio.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/drawable.h"

using namespace Ship;

namespace {

/// The carried end is drawn above its own pipe, and the pipe above the room.
constexpr int kCarriedEndOrder = 11;
constexpr int kCarriedPipeOrder = 10;

}  // namespace

KYO_Character06::KYO_Character06() {
    m_HeadZ = 0.0f;
    carryPoses = {.largeItems = {Item::kCrate, Item::kBox},
                  .largeScriptedWalk = "KYO_walk1_body4",
                  .smallStand = "KYO_stay1",
                  .largeJumps = false};
}

void KYO_Character06::OnCreate() {
    KyoCharacter::OnCreate();
    // Set after the base class has done its own setup, so that this list is the one that stands.
    mask = {"Floor", "Platform", "Head", "Platform3", "KYOObstacle"};
}

// The scene tree itself is the record: joining the pipes makes the steel one a child of the memory
// pipe, so there is no flag to keep in step.
bool KYO_Character06::HasPipeConnect() const {
    const Ref<Object> memoryPipe = Find("MemoryPipe");
    return memoryPipe && memoryPipe->Child("SteelPipe");
}

bool KYO_Character06::CheckDoorknobOnWindow() {
    const Ref<InteractiveFieldTest> field = SceneController::Get().GetInteractiveFieldByID(Item::kDoorBar);
    // The bar is the nearest thing above its prompt that has a body.
    const Ref<RigidBody> body = field ? field->Owner().GetInParents<RigidBody>() : nullptr;
    // A bar that physics does not move counts as hanging. Without a field or a body the answer is
    // no.
    return body && body->kinematic;
}

void KYO_Character06::PickUpPipeline() {
    if (!PipeOf(pickUpItemTriggerID)) return;
    const Ref<Object> end = ItemOfTrigger(pickUpItemTriggerID);
    if (!end) return;
    PickUp(*end, {.bone = "left_hand", .localZ = 0.15f});
    Audio::Play("KYO_pickup", Position());

    // Raises the end to 11 and its pipe to 10. FitPipe lowers them to 4 and 3 once the end is in
    // its socket.
    if (const Ref<Drawable> sprite = end->Get<Drawable>()) sprite->sortingOrder = kCarriedEndOrder;
    const std::string pipe = "Puzzles/Puzzle-2/Interactions/Pipeline" + std::to_string(pickUpItemTriggerID);
    if (const Ref<Object> content = Find(pipe + "/Content")) {
        for (const Object* segment : content->Children()) {
            if (const Ref<Drawable> drawn = segment->Get<Drawable>()) drawn->sortingOrder = kCarriedPipeOrder;
        }
    }
}

bool KYO_Character06::InstallPipeline(int id) {
    // A repeated call adds nothing, which keeps each pipe in the list once.
    if (CheckPipelineComplete(id)) return false;
    completePipelines.push_back(id);
    return true;
}

Ref<TriggerConfigParameter> KYO_Character06::GetConfigTrigger() const {
    const Ref<ParameterConfig> config = Owner().GetInChildren<ParameterConfig>();
    return config ? config->Trigger() : nullptr;
}

bool KYO_Character06::CheckPipelineComplete(int id) const {
    return std::ranges::find(completePipelines, id) != completePipelines.end();
}
