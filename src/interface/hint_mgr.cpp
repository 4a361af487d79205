/*
 * Shows a pooled icon over a hero for a set time. AddHint spawns and places it, and SetHint lays
 * it out and starts a timer, which calls back into RemoveHint. That returns the icon to the pool
 * and raises the flag that CompleteHint reports.
 */
#include "interface/hint_mgr.h"

#include "core/scene_controller.h"
#include "interaction/hover.h"
#include "interaction/skeleton_animation.h"
#include "interface/speech.h"
#include "platform/scene/pool.h"
#include "platform/ui/sprite_widget.h"
#include "platform/ui/tween.h"

void HintMgr::OnStart() {
    m_Instance = this;
    m_Pool = Pool::Named(poolName);
}

bool HintMgr::AddHint(int objectID, const std::string& hintName, float duration) {
    const std::optional<Vec3> point = SpeakingPoint(objectID);
    if (!point) return false;
    Object& icon = m_Pool->Spawn(hintPrefab);
    m_CompleteHint = false;
    HoverOver(icon, *point);
    icon.Get<HintController>()->SetHint(hintName, duration, HintController::Type::RightTop, objectID);
    return true;
}

void HintMgr::RemoveHint(Object& icon) {
    m_CompleteHint = true;
    m_Pool->Despawn(icon);
}

void HintController::OnCreate() {
    tweenScale = Sibling<ScaleTween>();
}

void HintController::SetHint(const std::string& hintName, float duration, Type type, int followObject) {
    followObjectID = followObject;
    content->art = hintName;
    if (type == Type::LeftTop || type == Type::RightTop) {
        // The sign mirrors the layout: LeftTop puts the anchor at x = -8 and the offset at (-70,
        // 70).
        const float side = type == Type::RightTop ? 1 : -1;
        anchor->SetLocalPosition({8 * side, 38, 0});
        border->SetLocalScale({side, 1, 1});
        content->Owner().SetLocalPosition({0, 8, 0});
        offset = {70 * side, 70, 0};
    }
    // Called by hand so that the icon already stands at its new offset when the tween starts.
    LateStep();
    tweenScale->Restart();
    StartRoutine(DestroyHint(duration));
}

void HintController::LateStep() {
    // Only Kyo and DD have a bone of their own to follow.
    const std::string_view bone = SpeakingBone(followObjectID);
    const Ref<SkeletonAnimation> hero = SceneController::Get().GetSkeletonAnimationByID(followObjectID);
    // Without that bone the icon stays where AddHint put it, and the offset goes unused.
    if (hero && hero->HasBone(bone)) HoverOver(Owner(), hero->BoneInWorld(bone), offset);
}

Routine HintController::DestroyHint(float time) {
    co_await Seconds(time);
    HintMgr::Get()->RemoveHint(Owner());
}
