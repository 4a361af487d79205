/*
 * Shows robot cards from a pool. `AddIntro` spawns a card and fills it, a tap plays its tweens
 * backwards, and `RemoveIntro` returns it and clears the flag in the move controller.
 */
#include "interface/third_touch_mgr.h"

#include "core/game_controller.h"
#include "heroes/ios_move_controller.h"
#include "platform/scene/pool.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite_widget.h"
#include "platform/ui/tween.h"

namespace {

struct CardShape {
    float height, contentY;
};
constexpr CardShape kShortCard{390, 103}, kTallCard{455, 135.5f};
/// A longer description needs the tall card.
constexpr float kShortUsage = 82;
constexpr float kPadding = 288, kLeftMargin = 58;

}  // namespace

void ThirdTouchMgr::OnStart() {
    m_Instance = this;
    m_Pool = Pool::Named(poolName);
}

void ThirdTouchMgr::AddIntro(int robotID) {
    Object& card = m_Pool->Spawn(cardPrefab);
    // A card from the pool may still have the place and scale of its last use.
    card.SetLocalPosition(Vec3(0));
    card.SetLocalScale(Vec3(1));
    card.Get<UI_ThirdTouchController>()->SetData(robotID);
}

void ThirdTouchMgr::RemoveIntro(Object& card) {
    IOSMoveController::Get()->hasTriggerThirdTouch = false;
    m_Pool->Despawn(card);
}

void UI_ThirdTouchController::OnCreate() {
    m_Ts = Sibling<ScaleTween>();
    m_Ta = Sibling<AlphaTween>();
}

void UI_ThirdTouchController::SetData(int id) {
    // `Close` leaves this set, so a reused card would ignore taps without the reset.
    m_Close = false;
    const ConfigData::Robot robot = GameController::Get().GetRobotByID(id);
    // An id of 0 marks a robot that was not found; the card goes straight back, which also clears
    // the press flag.
    if (robot.id == 0) return ThirdTouchMgr::Get()->RemoveIntro(Owner());
    robotName->text = robot.name;
    company->text = robot.company;
    type->text = robot.type;
    usage->text = robot.usage;

    const Label& longer = TextLength(robot.company) > TextLength(robot.type) ? *company : *type;
    // Measured after the texts are set. A widest label of 300.6 gives 300 + 288 = 588, and the
    // content then starts at 58 - 294 = -236, which is 58 in from the left edge.
    const float width = glm::trunc(glm::max(longer.Size().x, usage->Size().x)) + kPadding;
    const CardShape& shape = usage->Size().y > kShortUsage ? kTallCard : kShortCard;
    background->size = {width, shape.height};
    content->SetLocalPosition({kLeftMargin - width / 2, shape.contentY, 0});
    Play(true);
}

void UI_ThirdTouchController::Play(bool forward) {
    forward ? m_Ts->PlayForward() : m_Ts->PlayReverse();
    forward ? m_Ta->PlayForward() : m_Ta->PlayReverse();
}

void UI_ThirdTouchController::OnClick() {
    // Only the first tap counts, so a card is not despawned twice.
    if (!std::exchange(m_Close, true)) StartRoutine(Close());
}

Routine UI_ThirdTouchController::Close() {
    Play(false);
    co_await Seconds(0.1f);
    ThirdTouchMgr::Get()->RemoveIntro(Owner());
}
