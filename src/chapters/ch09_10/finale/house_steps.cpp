/*
 * Answers the questions that the house scenes ask about the design paper and about who may pick up
 * or drop what, and sets the stage when play enters or resumes there. The paper's state is not
 * stored: it is read from the scene, by the object's parent and by its rigid body. The reaching
 * checks have an effect besides their answer, as they write the chosen item into
 * pickUpItemTriggerID of the hero who reaches.
 */
#include <algorithm>
#include <array>

#include "camera/screen_effects.h"
#include "chapters/ch09_10/finale/finale_ids.h"
#include "chapters/ch09_10/finale/finale_steps.h"
#include "chapters/ch09_10/finale/heroes10.h"
#include "chapters/ch09_10/finale/jamie10.h"
#include "chapters/ch09_10/finale/memory_city_people.h"
#include "chapters/common/progress.h"
#include "chapters/common/staging.h"
#include "core/scene_controller.h"
#include "heroes/input_controller.h"
#include "interaction/scene_trigger.h"
#include "platform/physics/rigid_body.h"

namespace Finale {
namespace {

constexpr Vec3 kHousePost{275, 36, -0.15f};
constexpr Vec3 kMemoryCityPost{137, 40, -0.15f};
/// Things come back into focus as Kyo remembers.
constexpr float kBlurClears = 0.5f;
constexpr int kBlurIterations = 10;
constexpr float kBlurSpread = 1;

// The order decides which item Jamie takes when several are in reach, and the same list limits
// what she may discard.
constexpr std::array kJamiesItems{Item::kBoxKey, Item::kDesignPaper, Item::kStick, Item::kSpanner};

/// The paper is the parent of its trigger; none while the paper is not in the scene.
Ref<Object> DesignPaper() {
    const Ref<SceneTrigger> trigger = SceneController::Get().GetTriggerByID(Item::kDesignPaper);
    return trigger ? trigger->Owner().Parent() : nullptr;
}

/// Whoever or whatever holds the paper; none while the paper is not in the scene.
Ref<Object> PaperHolder() {
    const Ref<Object> paper = DesignPaper();
    return paper ? paper->Parent() : nullptr;
}

}  // namespace

// Fixed means that the paper's body is kinematic. Without the paper or a body the answer is false.
bool IsPaperFixed() {
    const Ref<Object> paper = DesignPaper();
    const auto body = paper ? paper->Get<RigidBody>() : nullptr;
    return body && body->kinematic;
}

// The name of the parent tells: under "Items" the paper still lies in the scene, under any other
// parent it counts as picked.
bool IsDesignPaperPicked() {
    const Ref<Object> holder = PaperHolder();
    return holder && holder->Name() != "Items";
}

void BringEngineerForPaper() {
    const Ref<Object> holder = PaperHolder();
    if (!holder || holder->Name() != "tinyObject") return;
    Find("Scene/Puzzles/Puzzle-4/Interactions")->Child("Engineer")->SetActive(true);
}

// The first match wins, in the order box key, paper, screw, stick. A paper that is still fixed is
// passed over, so the screw or the stick can be chosen instead.
bool KyoReachesForItem() {
    if (!Pressed() || !KyoReady()) return false;
    const auto reaches = [](int item) { return Uses(item, {Who::Kyo}); };
    int item = 0;
    if (reaches(Item::kBoxKey)) {
        item = Item::kBoxKey;
    } else if (reaches(Item::kDesignPaper) && !IsPaperFixed()) {
        item = Item::kDesignPaper;
    } else if (reaches(Item::kScrew)) {
        item = Item::kScrew;
        // Choosing the screw also turns the litter-bin robot: it now follows Kyo, and its suckItem
        // is switched off.
        GarbageListener& robot = *SceneController::Get()
                                      .GetSkeletonAnimationByID(Cast::kLitterBinRobot)
                                      ->Owner()
                                      .GetInParents<GarbageListener>();
        robot.SetFollowTarget(&Kyo().Owner());
        robot.suckItem = false;
    } else if (reaches(Item::kStick)) {
        item = Item::kStick;
    } else {
        return false;
    }
    Kyo().pickUpItemTriggerID = item;
    return true;
}

bool JamieReachesForItem() {
    if (!Pressed() || !JamieIsCurrent()) return false;
    const auto reached = std::ranges::find_if(kJamiesItems, [](int item) { return Uses(item, {Who::Jamie}); });
    if (reached == kJamiesItems.end()) return false;
    Jamie().pickUpItemTriggerID = *reached;
    // She hangs where she is from here on; canFollow has to be set again before she flies.
    Jamie().StopFollow();
    return true;
}

// While she carries Kyo her item is kKyoInJamiesArms, which the list does not contain, so he is
// not discarded this way.
bool JamieMayDiscard() {
    const Jamie_Character10& jamie = Jamie();
    return InputController::Get()->Tbutton && JamieIsCurrent() && jamie.canControl &&
           (jamie.holdTinyObject || jamie.WhetherHoldObject()) &&
           std::ranges::find(kJamiesItems, jamie.pickUpItemTriggerID) != kJamiesItems.end();
}

void ResumeInHouse() {
    LightsOut();
    Jamie().canFollow = true;
    PlaceJamieTarget(kHousePost, false);
    RefreshSwitchButton(true);
    ForgetJamiesForm();
}

void GoIntoMemoryCity() {
    LightsOut();
    StoreCheckpoint(Checkpoint::kMemoryCity);
    CameraBlur::Get()->SetParam(kBlurClears, kBlurIterations, kBlurSpread);
}

// The same steps as for the house with another post for Jamie; the blur belongs to walking in, not
// to resuming.
void ResumeInMemoryCity() {
    LightsOut();
    PlaceJamieTarget(kMemoryCityPost, false);
    RefreshSwitchButton(true);
    Jamie().canFollow = true;
    ForgetJamiesForm();
}

}  // namespace Finale
