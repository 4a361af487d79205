#include "heroes/ios_move_controller.h"

#include "core/scene_controller.h"
#include "heroes/character.h"
#include "heroes/input_controller.h"
#include "heroes/jump_controller.h"
#include "interaction/interactive_each_other_field.h"
#include "interaction/scene_trigger.h"
#include "interface/third_touch_mgr.h"
#include "interface/ui_circle.h"
#include "interface/ui_controller.h"
#include "platform/physics/raycast.h"
#include "platform/render/camera.h"
#include "platform/scene/pool.h"
#include "platform/ui/input.h"

namespace {

constexpr float kArrived = 0.05f;
/// A target this close behind the hero is not worth turning round for.
constexpr float kArrivedBehind = 0.2f;
/// Jamie in either form stops of her own accord once she is within a tenth of where she was sent.
constexpr float kArrivedByOrder = 0.1f;
/// Blocked this early in a walk, Kyo never got going, and says so.
constexpr float kStandingStart = 0.1f;

constexpr float kFirmPressure = 5;
constexpr float kFirmPressFrom = -10;
constexpr float kFirmPressReach = 20;

bool InCutScene() {
    return UIController::Instance && UIController::Instance->maskStart;
}

/// The current hero, if the player can send him somewhere now.
Ref<Character> ReadyHero() {
    const Ref<Character> hero = SceneController::Get().curCharacter;
    return hero && hero->canControl && hero->isGrounded ? hero : nullptr;
}

/// Jamie, flying or in human form, moves by orders and never looks at the joypad: she is sent where a tap or a
/// prompt asks for, at her own depth.
bool GoesByOrders(const Character& hero) {
    return hero.ID() == kJamie || hero.ID() == kHumanJamie;
}

Vec3 AtDepthOf(const Character& hero, Vec2 screenPoint) {
    const Camera& camera = *Camera::Main();
    return camera.ScreenToWorld({screenPoint, hero.Position().z - camera.Position().z});
}

void HideOwnPrompts() {
    if (const auto eachOther = InteractiveEachOtherField::Get()) eachOther->DisableHint(false);
    const Ref<Character> hero = SceneController::Get().curCharacter;
    if (hero && hero->jumpCtrl) hero->jumpCtrl->DisableHint(false);
}

void JudgeJumpPrompt(const Character& hero) {
    if (hero.jumpCtrl) hero.jumpCtrl->JudgeVisible(hero.ID());
}

void JudgeOwnPrompts(const Character& hero) {
    if (const auto eachOther = InteractiveEachOtherField::Get()) eachOther->JudgeVisible();
    JudgeJumpPrompt(hero);
}

/// Kyo's listener allows walking again when the animation has played. Returns the animation.
std::string ShowKyoCannotGoOn(Character& kyo) {
    SceneController& scene = SceneController::Get();
    const Ref<SceneTrigger> body = scene.GetTriggerByID(kKyoBodyTrigger);
    const bool tooHigh = body && body->GetConnetObjectByName("TooHigh");
    std::string animation = tooHigh ? "KYO_toohighwontjump" : "KYO_unabletomove";
    kyo.dontChangeState = true;
    scene.PlayAnimation(kKyo, animation);
    return animation;
}

}  // namespace

void IOSMoveController::OnStart() {
    m_Pool = Pool::Named("Circle");
}

void IOSMoveController::SetTarget(Vec3 target, bool dontChangeFlip, OnCallbackWhenFinish callback) {
    callbackWhenFinish = std::move(callback);
    if (m_DontMove) {
        Finish(false);
    } else if (const Ref<Character> hero = SceneController::Get().curCharacter) {
        BeginWalk(target);
        hero->lockFlip = dontChangeFlip;
        if (GoesByOrders(*hero)) hero->MoveToPoint({Vec2(target), hero->Position().z});
    }
    HideOwnPrompts();
}

void IOSMoveController::SetMoving(bool move) {
    m_Walk = move;
    if (!move) InputController::Get()->x = 0;
}

void IOSMoveController::CanMove(bool enable) {
    m_DontMove = !enable;
    // Whoever sets it now owns the bar, as the story does while it acts.
    m_CannotGoOn.clear();
}

void IOSMoveController::ResetMoveParam() {
    CanMove(true);
    SetMoving(false);
    for (const int id : {kKyo, kDD}) {
        if (const Ref<Character> hero = SceneController::Get().GetCharacterByID(id)) hero->lockFlip = false;
    }
}

void IOSMoveController::OnClick() {
    if (InCutScene()) return;
    const Vec2 tap = Use<Input>().CurrentTouch().position;
    ShowMarker(tap);

    const Ref<Character> hero = ReadyHero();
    if (m_DontMove || !hero) return;
    const Vec3 target = AtDepthOf(*hero, tap);
    if (GoesByOrders(*hero)) {
        // Sent elsewhere, she gives up the way to a prompt, as the walkers do.
        m_Walk = false;
        Finish(false);
        hero->MoveToPoint(target);
        return;
    }
    BeginWalk(target);
    Finish(false);
    HideOwnPrompts();
}

void IOSMoveController::ShowMarker(Vec2 screenPoint) {
    Object& marker = m_Pool->Spawn(circlePrefab);
    marker.SetPosition(Camera::ForLayer(Layer("UI"))->ScreenToPlane(screenPoint, marker.Position().z));
    marker.Get<UI_Circle>()->Play();
}

void IOSMoveController::BeginWalk(Vec3 target) {
    m_Target = target;
    m_Walk = true;
    m_WalkTime = 0;
}

void IOSMoveController::Step() {
    // In a pause the hero means to move and does not, which would pass for being blocked.
    const Ref<Character> hero = SceneController::Get().curCharacter;
    if (m_Walk && hero && Time::Delta() > 0) {
        m_WalkTime += Time::Delta();
        Steer(*hero);
        StopIfBlocked(*hero);
    }
    LiftBarOnceKyoGoesOn();
    WatchForFirmPress();
}

void IOSMoveController::Steer(Character& hero) {
    const float dx = m_Target.x - hero.Position().x;
    const bool ahead = hero.ani->flipX == (dx < 0);
    const float reach = GoesByOrders(hero) ? kArrivedByOrder : ahead ? kArrived : kArrivedBehind;
    if (std::abs(dx) <= reach) {
        SetMoving(false);
        if (callbackWhenFinish) {
            Finish(true);
        } else {
            JudgeOwnPrompts(hero);
        }
        return;
    }

    if (hero.ID() == kKyo && !(dx > 0 ? kyoCanMoveRight : kyoCanMoveLeft)) {
        SetMoving(false);
    } else if (!GoesByOrders(hero)) {
        InputController::Get()->x = Sign(dx);
    }
    JudgeJumpPrompt(hero);
}

void IOSMoveController::StopIfBlocked(Character& hero) {
    const Vec3 real = hero.controller->Velocity();
    if (real.x != 0 || hero.velocity.x == 0) return;

    SetMoving(false);
    JudgeOwnPrompts(hero);
    Finish(false);
    if (real.y < 0.001f && m_WalkTime < kStandingStart && hero.ID() == kKyo) {
        m_DontMove = true;
        m_CannotGoOn = ShowKyoCannotGoOn(hero);
    }
}

void IOSMoveController::LiftBarOnceKyoGoesOn() {
    // His listener lifts the bar as the animation completes. Cut short by a jump or by the story, it never completes,
    // and nothing would let the player walk him anywhere again.
    if (m_CannotGoOn.empty()) return;
    const Ref<Character> kyo = SceneController::Get().GetCharacterByID(kKyo);
    if (kyo && kyo->ani->State().Current(0) == m_CannotGoOn) return;
    CanMove(true);
}

void IOSMoveController::Finish(bool success) {
    // Taken out first, because the callback may start the next walk.
    if (const OnCallbackWhenFinish callback = std::exchange(callbackWhenFinish, nullptr)) callback(success);
}

void IOSMoveController::WatchForFirmPress() {
    const Input& input = Use<Input>();
    if (!input.reportsPressure || hasTriggerThirdTouch || input.Touches().empty()) return;
    const Touch& touch = input.Touches().front();
    const Ref<Character> hero = ReadyHero();
    if (touch.pressure <= kFirmPressure || InCutScene() || !hero) return;

    const Vec3 from(Vec2(AtDepthOf(*hero, touch.position)), kFirmPressFrom);
    const std::optional<RayHit> hit = CastRay(from, {0, 0, 1}, kFirmPressReach, {"PressureTouch"});
    if (const Ref<PressureTouchTrigger> robot = hit ? hit->shape->Sibling<PressureTouchTrigger>() : nullptr) {
        hasTriggerThirdTouch = true;
        ThirdTouchMgr::Get()->AddIntro(robot->id);
    }
}
