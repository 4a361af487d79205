/*
 * Runs the city's scenery and its self-acting volumes. Some props move a little each frame, some
 * chain their clips through tables filled in the constructor, and some wait for a body to enter
 * their shape. The volumes first find out who entered, through BodyOf, TriggerIDOf or
 * IsKyoOrDDBody, and return at once for anyone they don't serve. Several change state that belongs
 * to others, such as Kyo's walk, Jamie's flight, the camera's border or the throw button, and that
 * change lasts after the hero has moved on.
 */
#include "chapters/ch07_08/city/props.h"

#include <cmath>

#include "camera/camera_controller.h"
#include "chapters/ch07_08/city/city_ids.h"
#include "chapters/ch07_08/city/heroes08.h"
#include "chapters/common/carried_items.h"
#include "chapters/common/kyo_listener.h"
#include "chapters/common/staging.h"
#include "heroes/jamie_follow_controller.h"
#include "interaction/body.h"
#include "interaction/interactive_each_other_field.h"
#include "interaction/scene_trigger.h"
#include "interface/ui_controller.h"
#include "interface/ui_throw_controller.h"
#include "platform/audio/audio.h"
#include "platform/physics/shape.h"
#include "platform/skeleton/skeleton.h"
#include "platform/ui/tween.h"

namespace {

/// Within this of an end, in x, the plane turns.
constexpr float kTurn = 0.05f;
// Greatest distance from the flight line to either side. The way flown serves as the angle in
// radians, so one full wave takes about 6.28 units.
constexpr float kWave = 0.5f;
/// A bobbing light comes back up this far below where it began.
constexpr float kBobDepth = 0.4f;
// A speed, not a height: the upward velocity the light gets at the bottom of its bob.
constexpr float kBobUp = 0.5f;

}  // namespace

// The slope is taken once, at the start, while Step reads the end points anew each frame. The two
// points must lie apart, since their distance is a divisor: a line of (3, 4) has length 5, sine
// 0.8 and cosine 0.6.
void ToyPlane::OnStart() {
    const Vec3 line = rightPosTf->Position() - leftPosTf->Position();
    const float length = std::hypot(line.x, line.y);
    sinAngle = line.y / length;
    cosAngle = line.x / length;
    velocity = glm::normalize(Vec3(line.x, line.y, 0));
    accumulatedX = Position().x - leftPosTf->Position().x;
}

void ToyPlane::RotatePos(Vec3& pos) const {
    // The new x waits in a local, because the next line still needs the old one. With sine 1 and
    // cosine 0, (2, 0) becomes (0, 2).
    const float x = pos.x * cosAngle - pos.y * sinAngle;
    pos.y = pos.x * sinAngle + pos.y * cosAngle;
    pos.x = x;
}

void ToyPlane::Step() {
    // The direction is set and not flipped, so several frames within the margin can't make the
    // plane tremble. Past an end the difference is negative and the test still holds.
    if (rightPosTf->Position().x - Position().x < kTurn) {
        direction = -1;
    } else if (Position().x - leftPosTf->Position().x < kTurn) {
        direction = 1;
    }
    Sibling<Skeleton>()->flipX = direction < 0;
    accumulatedX += speed * velocity.x * Time::Delta() * float(direction);
    Vec3 along{accumulatedX, kWave * std::cos(accumulatedX), 0};
    RotatePos(along);
    const Vec3 left = leftPosTf->Position();
    Owner().SetPosition({left.x + along.x, left.y + along.y, 0});
}

// Two rings of clips: stay and stay_random take turns until stay_jamiesiton is started from
// elsewhere. That leads into the broken pair, from which no row leads back.
SwingAnimationStateListener::SwingAnimationStateListener() {
    OnAnimationComplete({
        {"stay", Then("stay_random")},
        {"stay_random", Then("stay")},
        {"stay_jamiesiton", Then("stay_afterbroken")},
        {"stay_afterbroken", Then("stay_afterbroken_random")},
        {"stay_afterbroken_random", Then("stay_afterbroken")},
    });
}

TriggerStreetLamp::TriggerStreetLamp() {
    OnAnimationStart({
        {"on", SoundHere("StreetLampOn")},
        {"stay_on", SoundHere("StreetLampOnLoop")},
    });
    OnAnimationComplete({
        {"on", ThenLoop("stay_on")},
    });
}

void TriggerStreetLamp::OnTriggerEnter(Shape& other) {
    if (!IsKyoOrDDBody(other)) return;
    // Switching off its own shape is what makes the lamp light just once; a later passer-by would
    // start "on" again.
    Sibling<Shape>()->SetEnabled(false);
    ChangeToState("on");
}

TrucktListener::TrucktListener() {
    OnAnimationStart({
        {"start", SoundAttached("TrukGoAway")},
    });
    // The tween waits for the end of "start", so the truck moves off only when that clip is over,
    // with stay_on looping.
    OnAnimationComplete({
        {"start", ThenLoop("stay_on"), [this] { Sibling<PositionTween>()->PlayForward(); }},
    });
}

void TrucktListener::End() {
    Owner().SetActive(false);
}

// Kyo must already exist when a ladder starts, and his state listener must be a KyoListener, as
// both are used without a test.
void Ladder08::OnStart() {
    KYO_Character08::Get()->aniStateListener.As<KyoListener>()->AddLadder(Owner().Name());
}

DrinksmachineListener::DrinksmachineListener() {
    OnAnimationStart({
        {"KYO", SoundAttached("DrinkMachineOn")},
    });
    // The clip that serves Kyo ends in the same random draw as the idles, so the machine needs no
    // separate way back.
    OnAnimationComplete({
        {{"1", "2", "3", "KYO"}, [this] { ForceChangeToState(RandomIdleState(), Track(), true); }},
    });
}

FlowerpotAnimationStateListener::FlowerpotAnimationStateListener() {
    OnAnimationComplete({
        {{"mainofficeplant_stay", "mainofficeplant_stay_random", "mainofficeplant_righttoleft",
          "mainofficeplant_lefttoright"},
         ThenIdle()},
    });
}

void FlowerpotAnimationStateListener::OnTriggerEnter(Shape& other) {
    const Body body = BodyOf(other);
    // The hero who merely follows is ignored, so the plant sways for the one the player steers.
    if (!body.hero || body.id != SceneController::Get().CurCharacterID()) return;
    ChangeToState(body.skeleton->flipX ? "mainofficeplant_righttoleft" : "mainofficeplant_lefttoright");
}

void EnterCity::OnTriggerEnter(Shape& other) {
    if (!BodyOf(other).hero) return;
    Audio::PlayAmbience("AMB_City");
    // Destroying itself makes this happen once, for whichever hero comes first.
    Owner().Destroy();
}

FinalControllerScreenListener::FinalControllerScreenListener() {
    OnAnimationComplete({
        {"on", ThenLoop("stay_on"), [this] { Owner().Child("Elliot")->SetActive(true); }},
    });
}

void FloatLight::OnStart() {
    originalPos = Position();
    bottom = originalPos.y - kBobDepth;
}

void FloatLight::Step() {
    // The delay counts frames, not seconds: with delayFrames at 3, two frames pass idle and the
    // light moves in the third.
    if (++totalFrames < delayFrames) return;
    velocity.y -= gravaty * Time::Delta();
    Owner().Translate(Owner().Rotate(velocity * Time::Delta()));
    // The test for a falling light keeps it from being pushed again on its way up, while it is
    // still below the bottom. The push is the same however fast it fell.
    if (velocity.y < 0 && Position().y <= bottom) velocity.y = kBobUp;
}

void UpdateCameraLeftBorder::OnEnable() {
    if (!m_Cc) m_Cc = CameraController::Get();
}

// Both states stay like this until TriggerDialogJamieGoBlock in Scene08Condition sets them back to
// KYO_walk1 and jamie_flywalk.
void UpdateCameraLeftBorder::ChangeKYOWalkState() {
    m_HasChanged = true;
    KYO_Character08::Get()->walkState = "KYO_walk_lookaround";
    Actor<JamieFollowController>(kJamie).flyState = "jamie_flywalk3";
}

void UpdateCameraLeftBorder::OnTriggerStay(Shape& other) {
    if (TriggerIDOf(other) != kKyoBodyTrigger) return;
    if (!m_HasChanged) ChangeKYOWalkState();
    // A border is the edge of the view, not where the camera stands: it follows the view's left edge, so that the
    // camera never turns back. Put where the camera stands, it would push the camera on for ever.
    Object& border = *m_Cc->leftBorder;
    const float viewEdge = m_Cc->Position().x - m_Cc->HalfViewAtBorders();
    // The border moves to the right alone. With the view's edge at 12 and the border at 10 it goes
    // to 12; if the edge then falls back to 11, it stays at 12.
    if (viewEdge > border.Position().x) border.SetPosition({viewEdge, border.Position().y, border.Position().z});
}

void TriggerIceCreamThaw::OnTriggerEnter(Shape& other) {
    if (TriggerIDOf(other) != kKyoBodyTrigger) return;
    const Ref<KYO_Character08> kyo = KYO_Character08::Get();
    // The id can outlast the thing it names, so holdTinyObject is asked as well.
    if (!kyo || !kyo->holdTinyObject || kyo->pickUpItemTriggerID != City::Street::kIceCream) return;
    kyo->holdTinyObject = false;
    if (const Ref<UI_ThrowController> button = UIController::Instance->throwCtrl) {
        button->SetPickUp(kKyo, false);
        button->Remove();
    }
    const std::vector<Object*>& held = kyo->tinyObject->Children();
    if (held.empty()) return;
    Object& iceCream = *held.front();
    // Put aside and switched off, not destroyed, so that TakeIceCream can find the same object and
    // switch it on again.
    iceCream.SetParent(Find(kLooseItems));
    iceCream.SetActive(false);
}

void TriggerUpslopeEnd::OnTriggerEnter(Shape& other) {
    if (!IsKyoOrDDBody(other)) return;
    // On a second entry the rooftops are already gone, which the test allows for; the obstacle and
    // the prompt are then just set again.
    if (const Ref<Object> rooftops = Find("Scene/Puzzles/Puzzle-1")) rooftops->Destroy();
    Find("Scene/Puzzles/Puzzle-2/Obstacles")->Child("UpslopeObstable")->SetActive(true);
    InteractiveEachOtherField::Get()->EnableEachOther();
}

ElevatorRemindListener::ElevatorRemindListener() {
    OnAnimationStart({
        {"lock", SoundAttached("ElevatorDoorNo")},
        {"unlock", SoundAttached("ElevatorDoorYes")},
    });
    OnAnimationComplete({
        {"unlock", ThenLoop("stay2")},
    });
}
