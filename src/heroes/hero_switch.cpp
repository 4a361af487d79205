/*
 * Carries one switch of heroes across several ticks, and keeps up to date the flag that bars
 * switching. The first tick calls the chapter's Switch, which may name a hero through
 * AwaitAnimation; later ticks poll that hero's listener. The volumes further down write
 * canChangeCharacter in SceneController, which Refuses reads before a switch begins.
 */
#include "heroes/hero_switch.h"

#include <algorithm>
#include <cmath>

#include "camera/camera_controller.h"
#include "camera/camera_offset_yz_controller.h"
#include "core/scene_controller.h"
#include "heroes/character.h"
#include "interface/ui_change_character.h"
#include "interface/ui_controller.h"
#include "interface/ui_throw_controller.h"
#include "platform/physics/shape.h"

Status HeroSwitch::Tick() {
    if (!m_Execute) {
        if (Refuses()) return Status::Success;
        m_Latest = this;
        m_Cha = nullptr;
        if (!Switch()) return Status::Failure;
    }
    // m_Cha is still empty if Switch never called AwaitAnimation, and the node then ends in this
    // same tick.
    m_Execute = m_Cha && !m_Cha->aniStateListener->changeComplete;
    if (m_Execute && m_Cha->aniStateListener->curState != m_Awaited) {
        // The story has played something over it, so it will never complete and give him control.
        m_Cha->canControl = true;
        m_Execute = false;
    }
    return WaitFor(!m_Execute);
}

bool HeroSwitch::Refuses() const {
    const SceneController& scene = SceneController::Get();
    return !scene.canChangeCharacter || scene.curCharacter->GetPrepareJump() || scene.curCharacter->jump;
}

void HeroSwitch::MakeCurrent(Character& hero) {
    SceneController::Get().curCharacter = hero;
    const Ref<UIController> hud = UIController::Instance;
    if (hud && hud->changeCha) hud->changeCha->ChangeCharacter(hero.ID() == kKyo);
}

void HeroSwitch::OfferThrowButton() {
    const Ref<UIController> hud = UIController::Instance;
    if (hud && hud->throwCtrl) hud->throwCtrl->Visible(true);
}

bool HeroSwitch::PointCameraAt(const Character& hero) {
    const Ref<Object> target = hero.Owner().Child("target");
    // A camera that is not following a character is left alone, and the result is still true.
    if (target && CameraController::Get()->followCharacter) CameraController::Get()->SetTarget(target);
    return bool(target);
}

void HeroSwitch::EaseCameraHeight(float targetY) {
    constexpr float kSeconds = 2;
    CameraOffsetYZController& camera = *CameraOffsetYZController::Get();
    // The last argument is distance over time: going from 3 to 7 gives 4 / 2 = 2.
    camera.ChangeY(true, false, targetY, 0, std::abs(targetY - camera.Position().y) / kSeconds);
}

void HeroSwitch::AwaitAnimation(Character& hero, std::string_view animation) {
    hero.canControl = false;
    hero.aniStateListener->ForceChangeToState(animation);
    hero.aniStateListener->changeComplete = false;
    m_Cha = hero;
    m_Awaited = animation;
}

void CantChangeCharacter::canChangeCharater() {
    // Asks the whole list, since leaving one volume may still leave a hero inside another. Empty
    // entries count as unoccupied, and an empty list allows switching.
    SceneController::Get().canChangeCharacter =
        std::ranges::none_of(triggerList, [](const auto& trigger) { return trigger && trigger->enter; });
}

bool CantChangeCharacterSubTrigger::Watches(const Shape& other) const {
    const Ref<SkeletonAnimation> skeleton = other.Sibling<SkeletonAnimation>();
    return skeleton && skeleton->globalID == objectID;
}

void CantChangeCharacterSubTrigger::OnTriggerEnter(Shape& other) {
    if (!Watches(other)) return;
    enter = true;
    SceneController::Get().canChangeCharacter = false;
}

void CantChangeCharacterSubTrigger::OnTriggerExit(Shape& other) {
    if (!Watches(other)) return;
    // Cleared before the group is asked, or this volume would still count as occupied.
    enter = false;
    mainTrigger->canChangeCharater();
}
