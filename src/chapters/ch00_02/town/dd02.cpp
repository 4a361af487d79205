/*
 * Gives DD his behaviour in the town: carrying the bulb, pushing the lift, and using the seesaw,
 * the switches and the gate. The character chooses his walking and standing animations by what he
 * holds, and moves the lift along with him while he pushes it. The listener turns animation
 * starts, completions and skeleton events into sounds, moves and scene changes. The bulb passes
 * between the two: ReceiveBulb hangs it on his hand, and InstallBulb destroys it as the shop
 * lights up.
 */
#include "chapters/ch00_02/town/dd02.h"

#include "camera/effect_mgr.h"
#include "chapters/ch00_02/town/lift.h"
#include "chapters/ch00_02/town/town_ids.h"
#include "chapters/common/conditions.h"
#include "core/game_controller.h"
#include "core/load_asyn_object.h"
#include "core/scene_controller.h"
#include "platform/animation/clip_player.h"
#include "platform/audio/audio.h"
#include "platform/render/camera.h"

using namespace Town;

namespace {

constexpr int kBulbResource = 103;
constexpr int kSecondKyoResource = 104;
constexpr int kGateEffect = 20001;
constexpr float kPushingReach = 3.2f;
constexpr float kSquareFloor = 2.501f;

bool IsIn(int zone) {
    return Holds(zone, Who::DD);
}

void LoadSecondKyo() {
    LoadAsynObject::Get()->LoadObject(kSecondKyoResource, {310.8f, 114.1738f, 0.03f}, true);
}

void StartCameraMove() {
    Camera::Main()->Sibling<ClipPlayer>()->Play("CameraAnimation1");
}

}  // namespace

void DD_Character02::OnCreate() {
    DDCharacter::OnCreate();
    // Looked up once, since PushLift compares the lift against these points in each frame of
    // pushing.
    m_LiftLeftPoint = Find("LiftLeftPoint");
    m_LiftRightPoint = Find("LiftRightPoint");
}

void DD_Character02::ReceiveBulb() {
    Object& bulb = Template::Load(GameController::Get().GetObjectFromResourceDic(kBulbResource)).Instantiate(Owner());
    // The bulb turns with the hand bone but ignores the skeleton's flip, which BulbController
    // answers with its own half turn.
    AttachToBone(bulb, *ani, {.bone = "DD_hand6", .followBoneRotation = true, .followFlip = false});
    bulb.SetActive(true);
    holdBulb = true;
    Find("Scene_02/Obstacles/Shop/ShopObstacle")->SetActive(false);
}

void DD_Character02::ShowBulb(bool show) {
    if (!Bulb()) return;
    needCloseBulb = !show;
    Bulb()->SetActive(show);
}

Hero::Mode DD_Character02::CurrentMode() const {
    // Following overrides whatever mode the base would report.
    return startFollow ? Mode::Free : DDCharacter::CurrentMode();
}

bool DD_Character02::StartsToFall() const {
    // True for the one frame in which he tips over: 0.2 then -0.1 counts, -0.1 then -0.4 does not.
    return lastVelocityY >= 0 && controller->Velocity().y < 0;
}

void DD_Character02::OnFallStart() {
    if (const Ref<LiftController> lift = LiftController::Get()) lift->CatchIfAbove(Who::DD, kEachOtherTrigger);
}

void DD_Character02::OnGround() {
    // A landing that is neither on the floor nor in the lift's zone leaves onTheLift as it was.
    if (StandsOn("Floor")) {
        if (const Ref<LiftController> lift = LiftController::Get()) lift->SetSolidFor(Who::DD, false);
        onTheLift = false;
    } else if (IsIn(Zone::kLift)) {
        onTheLift = true;
    }
}

void DD_Character02::ShowScriptedWalk() {
    if (!canControl) DDCharacter::ShowScriptedWalk();
}

void DD_Character02::ShowWalking() {
    // The lift comes before the bulb, so with both he pushes.
    if (holdObject) {
        PushLift();
    } else if (ShowsBulb()) {
        ShowLoop("DD_walk_withlight");
    } else {
        DDCharacter::ShowWalking();
    }
}

void DD_Character02::ShowStanding() {
    if (splitBody || (!holdObject && !ShowsBulb())) {
        DDCharacter::ShowStanding();
    } else if (holdObject) {
        ShowLoop("DD_push_stay");
        LiftController::Get()->ShowParked();
    } else {
        ShowLoop("DD_stay_withlight");
    }
}

void DD_Character02::PushLift() {
    const bool pulling = velocity.x < 0;
    // Pulling moves him left, yet he must go on facing the lift, which is kept 3.2 to his right:
    // with DD at 300 it stands at 303.2.
    ani->flipX = false;
    ShowLoop(pulling ? "DD_push_revert" : "DD_push");
    Lift->SetX(Position().x + kPushingReach);
    LiftController::Get()->ShowRolling(pulling);

    // At either end of its track it slips from his hands.
    const bool pastLeft = Lift->Position().x < m_LiftLeftPoint->Position().x;
    // Exactly on an end point he still holds it; beyond, the lift is set back on that point and
    // holdObject is cleared, so the next frame no longer pushes.
    if (!pastLeft && Lift->Position().x <= m_LiftRightPoint->Position().x) return;
    holdObject = false;
    Lift->SetPosition((pastLeft ? m_LiftLeftPoint : m_LiftRightPoint)->Position());
    LiftController::Get()->ShowParked();
}

DD_AnimationStateListener02::DD_AnimationStateListener02() {
    m_LeapFloor = kSquareFloor;

    OnAnimationStart({
        {"DD_button_shopfirstfloor", SoundHere("DD_light_powerup")},
        {"DD_greetings", SoundHere("DD_greetings")},
        {"DD_jumpdowntoseesaw2", SoundHere("DD_jump1_3")},
    });
    // The two ways down from the seesaw set an absolute x, 298.7413 or 302.9756, so he ends at the
    // same spot wherever his object was; the MoveBy steps are offsets from where he stands.
    OnAnimationComplete({
        {"DD_jumpdowntoseesaw", SoundHere("DD_jumpdownfromseesaw")},
        {"DD_jumpdownfromseesaw", [this] { Owner().SetX(298.7413f); }, Then("DD_stay")},
        {"DD_jumpdownfromseesaw_revert", [this] { Owner().SetX(302.9756f); }, Then("DD_stay")},
        {"DD_interactwithkyo3", ResumeChoosing(), LoadSecondKyo},
        {"DD_button_shopfirstfloor", [this] { InstallBulb(); }, Checkpoint(Checkpoints::kShopLit),
         SoundEverywhere("light_on")},
        {"DD_trytoopenshipgate", MoveBy({1.283175f, 0, 0}), Then("DD_trytoopenshipgate2")},
        {"DD_trytoopenshipgate2", ThenLoop("DD_trytoopenshipgate_stay")},
        {"DD_trytoopenshipgate_getup", Then("DD_stay")},
        {"DD_walk4", MoveBy({3.213f, 0, 0}), Then("DD_stay"), StartCameraMove},
    });
    // Events named with A_ act on the scene or on DD himself, and those named with S_ play a
    // sound.
    OnEvent({
        {"A_DD_pushbuttons", [this] { PushButton(); }},
        {"A_DD_falltoseesaw", [this] { DropOntoSeesaw(); }},
        {"S_DD_sit", SoundHere("DD_sitdwon")},
        {"S_DD_knockdoor", SoundHere("DD_trytoopenshipgate")},
        {"S_DD_hitseesaw", SoundHere("DD_touchseesaw")},
        {{"S_DD_seesaw", "S_DD_ground"}, SoundHere("DD_jump1_3")},
        {"S_DD_sandjump", SoundHere("DD_surfsand")},
    });
}

void DD_AnimationStateListener02::Jump() {
    // A name left by an earlier JumpToTarget would otherwise still be there for OnLeapLanded, and
    // a plain jump could set off the seesaw.
    m_SeesawChangeState.clear();
    DDListener::Jump();
}

void DD_AnimationStateListener02::JumpToTarget(Vec3 target, const std::string& SeesawChangeState) {
    // Kept for OnLeapLanded, which plays it on the seesaw when he comes down; an empty name leaves
    // the seesaw alone.
    m_SeesawChangeState = SeesawChangeState;
    DDListener::JumpToTarget(target, SeesawChangeState);
}

void DD_AnimationStateListener02::OnLeapLanded() {
    if (!m_SeesawChangeState.empty()) SceneController::Get().PlayAnimation(Cast::kSeesaw, m_SeesawChangeState);
}

void DD_AnimationStateListener02::PushButton() {
    const auto push = [this](int button, const char* animation, const char* sound) {
        SceneController::Get().PlayAnimation(button, animation);
        Audio::Play(sound, Position());
    };

    // One skeleton event serves all the buttons, so the zone he stands in decides which is meant.
    // The first match wins, and outside these zones nothing happens.
    if (IsIn(Zone::kBoardButton)) {
        push(Cast::kBoardButton, "push", "DD_pushbutton");
    } else if (IsIn(Zone::kMainSwitch)) {
        push(Cast::kMainSwitch, "buttonshopfirstfloor_open", "DD_handle");
    } else if (IsIn(Zone::kHappyRobotHome)) {
        push(Cast::kHappyRobotHome, "happyrobothome_click", "kyo_button");
    } else if (IsIn(Zone::kGateButton)) {
        push(Cast::kGateButton, "buttonshopfinaldoor_press", "DD_rollinggate_button");
        SceneController::Get().PlayAnimation(Cast::kGate, "door_open");
        Find("Scene_02/Light/shop2F_light/Light4")->SetActive(true);
        EffectMgr::Get()->AddEffect(kGateEffect, Vec3(0));
    }
}

void DD_AnimationStateListener02::InstallBulb() {
    Find("Light/shop1F_light/Lights")->SetActive(true);
    DD_Character02& dd = *Sibling<DD_Character02>();
    dd.holdBulb = false;
    if (dd.Bulb()) dd.Bulb()->Destroy();
}

void DD_AnimationStateListener02::DropOntoSeesaw() {
    const Vec2 seesaw = SceneController::Get().GetSkeletonAnimationByID(Cast::kSeesaw)->Position();
    // Takes x and y from the seesaw but keeps his own depth.
    Owner().SetPosition({seesaw, Position().z});
}
