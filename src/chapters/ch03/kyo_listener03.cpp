/*
 * Ties Kyo's animations in this chapter to what they do in the scene: picking up, reading, riding
 * the lift, trading things with DD and boarding the turtle. The constructor registers handlers for
 * an animation's start, end and completion and for named events inside it, and the methods below
 * are the longer handlers. Items() describes how each thing is held and let go, and both the
 * pick-up and the put-down events go through it. Some actions are split over one animation, with
 * an event doing the first half and the completion the second.
 */
#include "chapters/ch03/kyo_listener03.h"

#include "camera/camera_controller.h"
#include "camera/effect_mgr.h"
#include "chapters/ch03/chamberlain.h"
#include "chapters/ch03/dd03.h"
#include "chapters/ch03/elevator.h"
#include "chapters/ch03/kyo03.h"
#include "chapters/ch03/lab_ids.h"
#include "chapters/ch03/lab_items.h"
#include "chapters/ch03/lab_props.h"
#include "chapters/ch03/lab_steps.h"
#include "chapters/common/conditions.h"
#include "chapters/common/progress.h"
#include "chapters/common/staging.h"
#include "core/scene_controller.h"
#include "heroes/input_controller.h"
#include "heroes/jump_controller.h"
#include "interaction/interactive_field_test.h"
#include "interaction/props.h"
#include "interaction/scene_trigger.h"
#include "interface/dialogue_mgr.h"
#include "interface/ui_controller.h"
#include "interface/ui_setting_controller.h"
#include "interface/ui_throw_controller.h"
#include "platform/animation/clip_player.h"
#include "platform/audio/audio.h"
#include "platform/physics/shape.h"
#include "platform/render/light.h"
#include "platform/scene/clock.h"
#include "platform/skeleton/bone_follower.h"
#include "platform/skeleton/skeleton.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/tween.h"

using namespace Lab;

namespace {

constexpr int kHat = 24, kTube = 50;
constexpr int kJamieScreensZone = 87, kJamieScreenControl = 52, kJamieScreen = 53;
// How long CloseLecture leaves a panel active once its folding has been started.
constexpr float kCloseSeconds = 0.3f;
/// Open while the chamberlain's head still has something to say.
constexpr int kChamberlainTalksZone = 73;
/// Completed once the camera has first been picked up.
constexpr int kCameraHint = 11;

void Play(int objectID, const char* animation) {
    SceneController::Get().PlayAnimation(objectID, animation, false, true);
}

bool KyoIsIn(int zone) {
    return Holds(zone, Who::Kyo);
}

/// Held in the left hand, turning with him: the plain grip.
Grip InHand(std::optional<Vec3> offset = {}, std::optional<Vec3> initRotation = {}) {
    // An offset left out becomes zero, but a rotation left out stays empty and is passed on as
    // such, unlike the explicit zero rotation of kReading.
    return {.bone = "left_hand", .offset = offset.value_or(Vec3(0)), .initRotation = initRotation, .localZ = 0.02f};
}

/// Held up to read, upright in the hand.
const Grip kReading{
    .bone = "left_hand", .followBoneRotation = true, .offset = Vec3(0), .initRotation = Vec3(0), .localZ = 0.02f};

void Straighten(Hero&, Object& item) {
    item.SetLocalRotation(Vec3(0));
}

// Declared ahead because Items() stores both as callbacks, while their bodies follow further down.
void CloseCard(Hero&, Object&);
void CloseDiary(Hero&, Object&);

}  // namespace

// The table is built on the first call and shared from then on. Its callbacks therefore capture
// nothing and work on the hero and the item passed to them.
const CarriedItems& KYO_AnimationStateListener03::Items() {
    static const CarriedItems kItems{
        LooseItem(Zone::kLabItem, InHand(),
                  [](Hero&, Object&) { UIController::Instance->settingControl->CompleteHint(kCameraHint); }),
        LooseItem(Zone::kPhotoFrame, InHand(Vec3(-0.2f, 0.06f, 0))),
        LooseItem(Zone::kChamberlainHead, {.bone = "left_hand", .offset = Vec3(-0.1f, 0.04f, 0), .localZ = 0.009f},
                  [](Hero& hero, Object&) {
                      // The chamberlain has something to say about being carried off.
                      if (!IsOpen(kChamberlainTalksZone)) return;
                      // The number that AddDialogue returns is handed to the head's controller
                      // below, which ties the head to this very line.
                      const int line = DialogueMgr::Get()->AddDialogue(Cast::kChamberlainHead, 30054);
                      Audio::Play("Chamberlain_talk", hero.Position());
                      RobotHeadController::Get().SetDialogue(true, line, 2);
                  }),
        LooseItem(Zone::kJamieHead, InHand()),
        LooseItem(Zone::kJamieWing, InHand()),
        LooseItem(Zone::kJamieTail, InHand()),
        LooseItem(Zone::kWrongPart1, InHand()),
        LooseItem(Zone::kWrongPart2, InHand()),
        LooseItem(Zone::kWrongPart3, InHand()),
        {.trigger = Zone::kBear,
         .field = 0,
         .grip = {.bone = "left_hand", .offset = Vec3(-0.1f, 0.1f, 0), .localZ = 0.02f},
         .intangibleInHand = true,
         .pickUpSound = "dd_pickup_toy",
         .afterPickUp = Straighten},
        {.trigger = Zone::kBrokenJamie,
         .field = Field::kBrokenJamie,
         .grip =
             {.bone = "left_hand", .offset = Vec3(-0.5f, 0.31f, 0), .initRotation = Vec3(0, 0, -90), .localZ = 0.009f},
         .pickUpSound = "pickup_jamie",
         .afterPickUp =
             [](Hero&, Object&) {
                 // Both hands are full: the lab's other things are out of his reach.
                 for (const int field : {Field::kLabItem, Field::kPhotoFrame, Field::kChamberlainHead}) {
                     SceneController::Get().GetInteractiveFieldByID(field)->SetCharacterCanInteractive(true, false);
                 }
             }},
        {.trigger = Zone::kCard,
         .field = 0,
         .isTrigger = true,
         .grip = kReading,
         .putDownParent = "Scene_03/DynamicObjects/Part1",
         .putDownSound = "KYO_dropcard",
         .afterPickUp = [](Hero&, Object&) { Unfold(Find("UI Root/UI/Card"), true); },
         .afterLettingGo = CloseCard},
        {.trigger = Zone::kDiary,
         .field = 0,
         .isTrigger = true,
         .grip = kReading,
         .pickUpSound = "KYO_pickup_book",
         .putDownParent = "Scene_03/DynamicObjects/Part2",
         .putDownSound = "KYO_putdown_book",
         .afterPickUp =
             [](Hero&, Object&) {
                 // CloseLecture deactivates this panel after each reading, so it has to be made
                 // active again before it unfolds.
                 const Ref<Object> diary = Find("UI Root/UI")->Child("Diary");
                 diary->SetActive(true);
                 Unfold(diary, true);
             },
         .afterLettingGo = CloseDiary},
    };
    return kItems;
}

namespace {

void CloseCard(Hero& hero, Object& card) {
    // A local position, so where the card ends up depends on its parent at this moment; the card's
    // entry in Items() names Part1 for that.
    card.SetLocalPosition({42, 7.8f, -0.66f});
    card.SetLocalRotation(Vec3(0));
    Unfold(Find("UI Root/UI/Card"), false);
    hero.StartRoutine(hero.Sibling<KYO_AnimationStateListener03>()->CloseCardUI());
}

void CloseDiary(Hero& hero, Object& diary) {
    diary.SetLocalPosition({114.5f, 7.27f, -1.1f});
    diary.SetLocalRotation(Vec3(0));
    // Folding starts at once, while the panel is switched off only later by the routine. The
    // letter from A_Kyo_closeletter is closed by the same pair of steps.
    Unfold(Find("UI Root/UI/Diary"), false);
    hero.StartRoutine(hero.Sibling<KYO_AnimationStateListener03>()->CloseLecture("UI Root/UI/Diary"));
}

}  // namespace

KYO_AnimationStateListener03::KYO_AnimationStateListener03() {
    TalksAloud();
    OnAnimationStart({
        {"KYO_destroy_05", [this] { LightTheLabsEnd(); }},
        {"KYO_playfishtank", SoundHere("kyo_play_fishtank")},
        {"KYO_jump1_3", [this] { LandingSound(); }},
        {"KYO_talk_suspicious", SoundAttached("KYO_ask")},
        {"KYO_pickup",
         [this] {
             // KYO_pickup is shared by several things, so the card's own sound hangs on the
             // trigger he is picking up from.
             if (m_Cha->pickUpItemTriggerID == Zone::kCard) Audio::Play("kyo_pickup_card", Position());
         }},
        {"KYO_readmail", SoundHere("KYO_readmail")},
        {"KYO_readmail3", SoundHere("KYO_readmail3")},
    });
    OnAnimationEnd({
        {{"KYO_jump1_3", "KYO_jump2_3"},
         FinishJump(),
         ThenFirstIdle(),
         [this] {
             // Not every landing has a jump controller behind it, hence the check.
             if (m_Cha->jumpCtrl) m_Cha->jumpCtrl->JudgeVisible(kKyo);
         }},
        // Even a step down the store house's ladder, which leads nowhere else, lets him off at the top next time.
        {{"KYO_climbUp2_1", "KYO_climbUp2_2"}, [this] { canLeaveLadder = true; }},
    });
    // On the ladder, the clinging pose comes one short of the count: with a floorCount of 8 he
    // takes it when curFloor is 7. The other entries mostly move him to where the finished
    // animation left him and pass on to the next one, and there the move has to come before the
    // new pose.
    OnAnimationComplete({
        {{"KYO_climbUp1_1", "KYO_climbUp1_2"},
         SoundHere("KYO_footstep"),
         [this] {
             // At the top of a ladder that leads nowhere he clings on.
             if (floorCount == curFloor + 1) ChangeToState("KYO_withlightbulb_hightest_stay", Track(), true);
         }},
        {"KYO_chapter03fall", MoveBy({-0.4215f, -10.1664f, 0}),
         [this] {
             Owner().SetRotation({0, 0, -33.92f});
         },
         ThenFirstIdle()},
        {{"KYO_interactwithdd2", "KYO_elevatorstuck", "KYO_elevatorstuck2"}, ResumeChoosing()},
        {{"KYO_talk_suspicious", "KYO_suspicious2", "KYO_comeoutoftube3", "KYO_stay12"}, Then("KYO_stay1")},
        {"KYO_elevatorbutton", [this] { ChooseLiftRide(); }},
        {"KYO_comeoutoftube2", MoveBy({6.7028f, -0.2366f, 0}), [this] { m_Cha->lockRotation = false; },
         Then("KYO_comeoutoftube3")},
        {"KYO_putdown3", [this] { m_Cha->tinyObject->Children().front()->SetActive(false); }},
        {"KYO_pickup", [this] { AfterPickUp(); }},
        {"KYO_withbear", MoveBy({1.8563f, 0, 0}), FaceLeft(), Then("KYO_stay12"), Bubble(kKyo, 30103),
         SoundHere("KYO_talk")},
        {"KYO_enterturtle2", [this] { SitOnTurtle(); }, Then("KYO_stay1")},
        {"KYO_destroy_09", MoveBy({0.196f, 0, 0}), Then("KYO_stay1"), Checkpoint(Checkpoint::kLabDestroyed)},
        {"KYO_stay8", [this] { ForceChangeToState("KYO_stay8", Track()); }},
        {"KYO_comeoutoftube", [this] { DropJamiesParts(); }},
        {"KYO_readmail", ThenLoop("KYO_readmail2")},
    });
    // These fire part of the way through an animation, ahead of its completion handler.
    // A_Kyo_pickup thus puts the thing in his hand while KYO_pickup is still playing, and
    // AfterPickUp chooses the next animation when it is done.
    OnEvent({
        {"S_Kyo_hat", SoundHere("kyo_pickup_hat")},
        {"S_Kyo_checkonjamie", SoundHere("kyo_knock_metal")},
        {"S_Kyo_chapterfall", SoundHere("kyo_fall_metalplate")},
        {"A_Kyo_pickup", [this] { Items().PickUp(*m_Cha); }},
        {"A_Kyo_putdown", [this] { PutDown(); }},
        {"A_Kyo_scan", ScanCamera},
        {"D_Kyo_001", Bubble(kKyo, 30001), SoundAt("KYO_talk", {20, 14, -1.251f})},
        {"A_Kyo_pushbuttons", [this] { PressButtons(); }, SoundHere("KYO_controlscreen")},
        {"D_Kyo_002", Subtitle(kKyo, 30013), SoundHere("KYO_talk")},
        {"A_Kyo_rotate", MoveBy({-0.174f, 0, 0}), FaceLeft()},
        {"A_Kyo_wakejamieup", Plays(kJamie, "jamie_dying2")},
        {"A_Kyo_touchcoat",
         [this] {
             // The side he stands on decides the swing: at x 10 with the coat at 8 he counts as
             // coming from the right, and coat_passby_righttoleft plays.
             const float coatX = SceneController::Get().GetSkeletonAnimationByID(Cast::kCoat)->Position().x;
             Play(Cast::kCoat, Position().x > coatX ? "coat_passby_righttoleft" : "coat_passby_lefttoright");
         }},
        {"A_Kyo_touchhat", Plays(kHat, "shake_righttoleft")},
        {"A_Kyo_givebear", [this] { GiveBearToDD(); }},
        {"A_Kyo_jumpontoturtle",
         [this] {
             // Kyo and the hat change depth together, 0.04 apart. SitOnTurtle later keeps this
             // depth, because its follower leaves z alone.
             Owner().SetZ(-1.11f);
             SceneController::Get().GetSkeletonAnimationByID(kHat)->Owner().SetZ(-1.15f);
         }},
        {"D_Kyo_003", Subtitle(kKyo, 30038), SoundHere("KYO_talk")},
        {"A_Kyo_getthebear", [this] { TakeHeadFromDD(); }},
        {"D_Kyo_004", Bubble(kKyo, 30085), SoundHere("KYO_talk")},
        {"D_Kyo_005", Bubble(kKyo, 30086), SoundHere("KYO_talk")},
        {"D_Kyo_006", Bubble(kKyo, 30100), SoundHere("KYO_talk")},
        {"D_Kyo_007", Subtitle(kKyo, 30109), SoundHere("KYO_talk")},
        {"A_Kyo_openletter",
         [] {
             const Ref<Object> lecture = Find("UI Root/UI")->Child("Lecture");
             lecture->SetActive(true);
             Unfold(lecture, true);
         }},
        {"A_Kyo_closeletter",
         [this] {
             Unfold(Find("UI Root/UI/Lecture"), false);
             StartRoutine(CloseLecture("UI Root/UI/Lecture"));
         }},
        {"S_KYO_chap3ground", SoundHere("kyo_jumpdown")},
        {"S_KYO_playboot1", SoundAttached("KYO_pickupboots")},
        {"S_KYO_playboot2", SoundAttached("KYO_dropdownboots")},
        {"S_Kyo_climbdown1", SoundHere("KYO_footstep")},
        {"S_KYO_jumpcheckjamie", SoundHere("KYO_jump1_1")},
    });
}

Routine KYO_AnimationStateListener03::CloseCardUI() {
    return HideCardExit();
}

// The path is taken by value, so that the routine owns its text across the wait. A reference would
// point to the caller's temporary string, which is gone by the time the routine resumes.
Routine KYO_AnimationStateListener03::CloseLecture(std::string path) {
    co_await Seconds(kCloseSeconds);
    const Ref<Object> panel = Find(path);
    // Scrolled back while the panel is still active, so that the next reading starts at the top. A
    // panel without a scroll view is only switched off.
    if (const Ref<ScrollView> text = panel->GetInChildren<ScrollView>()) text->ResetPosition();
    panel->SetActive(false);
}

void KYO_AnimationStateListener03::PutDown() {
    if (!m_Cha->holdTinyObject) return;
    // He keeps hold of the bear and of Jamie; what he would put down only stops passing through things.
    const int carried = m_Cha->CarriedTriggerID();
    // The order of the tests matters: for the bear and for Jamie, Items().PutDown is never called.
    // Those two, and anything that PutDown declines, go on to the step below, which makes the
    // shape on the trigger's parent solid again.
    if (carried != Zone::kBear && carried != Zone::kBrokenJamie && Items().PutDown(*m_Cha)) return;
    if (const Ref<SceneTrigger> trigger = m_Cha->CarriedTrigger()) {
        if (const Ref<Shape> shape = trigger->Owner().Parent()->Get<Shape>()) shape->SetEnabled(true);
    }
}

void KYO_AnimationStateListener03::LandingSound() {
    // Sound1 is asked first and wins where both surfaces lie under him. Of the three landings only
    // the sand raises dust; KickUpDust() returns an action, and the second pair of brackets runs
    // it.
    if (IsOver("Sound1")) return Audio::Play("KYO_jump1_3_box", Position());
    if (!IsOver("Sound2")) return Audio::Play("KYO_jump1_3", Position());
    Audio::Play("KYO_jump_sand", Position());
    KickUpDust()();
}

// Runs as KYO_destroy_05 starts. The objects are looked up by their scene paths, so renaming or
// moving one in the scene has to be matched here.
void KYO_AnimationStateListener03::LightTheLabsEnd() {
    EffectMgr::Get()->AddEffect(30002, Vec3(0), EffectMgr::Get()->Owner());
    EffectMgr::Get()->AddEffect(30003, Vec3(0), Find("Scene_03/DynamicObjects/Part2/Lifter/Obstacles/lab02Point13"));
    const Ref<Object> lights = Find("Scene_03/Lights/lab02");
    lights->Child("alarm")->SetActive(true);
    lights->Child("Light")->Get<Light>()->intensity = 1.2f;
    Find("Scene_03/StaticObjects/Part1/sence03_shiyanshi_common")->SetActive(false);
    Audio::Play("machine_electricspark", Vec3(124, 12.9f, -1));
}

// The zones are tried in order and only the first match acts. At the lift's panel this merely
// plays the button; the ride itself is chosen by ChooseLiftRide when KYO_elevatorbutton completes.
// With no direction set and the car at the lower floor, no button plays.
void KYO_AnimationStateListener03::PressButtons() {
    if (KyoIsIn(Zone::kLiftCall)) {
        Play(Cast::kLiftCall, "2");
        ElevatorController::Instance->PlayAnimation(1);
    } else if (KyoIsIn(Zone::kLiftPanel)) {
        const ElevatorController& lift = *ElevatorController::Instance;
        if (lift.direction) {
            Play(Cast::kLiftUpButton, "2");
        } else if (lift.curFloor == ElevatorController::kUpper) {
            Play(Cast::kLiftDownButton, "2");
        }
    } else if (KyoIsIn(kJamieScreensZone)) {
        // The control and the screen advance in the same press, which keeps their stages in step.
        Actor<JamieScreenController_AnimationStateListener>(kJamieScreenControl).ChangeStage();
        Actor<JamieScreen_AnimationStateListener>(kJamieScreen).ChangeStage();
    }
}

// With `direction` set, ride 3 starts from the lower floor and ride 4 from the upper. Without it,
// the upper floor gives ride 2, and elsewhere no ride starts: both lift fields are opened again so
// that a direction can be picked.
void KYO_AnimationStateListener03::ChooseLiftRide() {
    if (!KyoIsIn(Zone::kLiftPanel)) return;
    ElevatorController& lift = *ElevatorController::Instance;
    if (lift.direction) {
        CameraController::Get()->damping = 0.2f;
        // Up from either floor: the car sticks halfway.
        if (lift.curFloor == ElevatorController::kLower) lift.PlayAnimation(3);
        if (lift.curFloor == ElevatorController::kUpper) lift.PlayAnimation(4);
    } else if (lift.curFloor == ElevatorController::kUpper) {
        lift.PlayAnimation(2);
    } else {
        SceneController::Get().SetInteractiveFieldByID(Field::kLiftUp, true);
        SceneController::Get().SetInteractiveFieldByID(Field::kLiftDown, true);
    }
    // The vertical input is dropped whichever branch ran, but is left alone when he was outside
    // the panel's zone.
    InputController::Get()->y = 0;
}

void KYO_AnimationStateListener03::AfterPickUp() {
    switch (m_Cha->pickUpItemTriggerID) {
        case Zone::kDiary: return ChangeToState("KYO_readmail2_2", Track(), true);
        // Shifts him before KYO_withbear begins. The move at that animation's completion is 1.8563
        // the other way, so 0.174 of the 2.0303 is left between the two figures.
        case Zone::kBear: Owner().Translate({-2.0303f, 0, 0}); return ChangeToState("KYO_withbear", Track());
        default: return;
    }
}

// The bear must be the first child of Kyo's tinyObject and already carry a BoneFollower, which is
// turned from his hand to DD's bone rather than replaced. The two holdTinyObject flags change over
// together, so that just one hero counts as holding it.
void KYO_AnimationStateListener03::GiveBearToDD() {
    Object& bear = *m_Cha->tinyObject->Children().front();
    DD_Character03& dd = *DD_Character03::Get();
    bear.SetParent(dd.tinyObject);
    BoneFollower& hold = *bear.Get<BoneFollower>();
    hold.skeleton = dd.ani;
    hold.boneName = "bearbone";
    hold.offset = Vec3(0);
    hold.initRotation = {0, 0, -40};
    bear.SetLocalZ(0.057f);
    m_Cha->holdTinyObject = false;
    dd.holdTinyObject = true;
    Audio::Play("dd_pickup_toy", Position());
}

// The bone, offset and depth repeat the grip that Items() gives the chamberlain's head. Change
// them in both places, or the head will sit differently depending on how he came by it.
void KYO_AnimationStateListener03::TakeHeadFromDD() {
    Object& head = SceneController::Get().GetSkeletonAnimationByID(Cast::kChamberlainHead)->Owner();
    head.SetParent(m_Cha->tinyObject);
    if (const Ref<BoneFollower> hold = head.Get<BoneFollower>()) {
        hold->skeleton = m_Cha->ani;
        hold->boneName = "left_hand";
        hold->offset = {-0.1f, 0.04f, 0};
        hold->SetEnabled(true);
    }
    head.SetLocalPosition({0, 0, 0.009f});
    // Kyo's hand is enabled along with being filled, since a hero switch may have left
    // enableTinyObject off: ChangeCharacter03::ToKyo clears it.
    m_Cha->holdTinyObject = m_Cha->enableTinyObject = true;
    if (const Ref<UI_ThrowController> button = UIController::Instance->throwCtrl) {
        button->KYOPickUp = true;
        button->DDPickUp = false;
    }
    DD_Character03::Get()->holdTinyObject = false;
    Audio::Play("dd_pickup_toy", Position());
}

void KYO_AnimationStateListener03::SitOnTurtle() {
    BoneFollower& seat = Owner().Add<BoneFollower>();
    seat.skeleton = SceneController::Get().GetSkeletonAnimationByID(Cast::kTurtle);
    seat.boneName = "kyoddonturtle";
    // The seat moves him in x and y and turns him with the turtle, but his depth stays as
    // A_Kyo_jumpontoturtle set it.
    seat.followZPosition = false;
    seat.followFlip = true;
    // The hat goes on with him: he wears his own from here.
    SceneController::Get().GetSkeletonAnimationByID(kHat)->Owner().SetActive(false);
    Sibling<Skeleton>()->SetAttachment("woolly_hat", "woolly_hat");
}

void KYO_AnimationStateListener03::DropJamiesParts() {
    Play(kTube, "drop");
    SceneController::Get().GetSkeletonAnimationByID(kJamie)->Sibling<ClipPlayer>()->Play("jamieFallDown");
    // The same six things that kFittings in jamie03.cpp knows, her three parts and the three wrong
    // ones. They hang still until `start` is raised here, and a trigger without an item is passed
    // over.
    for (const int part : {Zone::kJamieHead, Zone::kJamieWing, Zone::kJamieTail, Zone::kWrongPart1, Zone::kWrongPart2,
                           Zone::kWrongPart3}) {
        if (const Ref<Object> item = ItemOfTrigger(part)) item->Get<GravitySimu>()->start = true;
    }
}
