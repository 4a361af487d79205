/*
 * Spawns effects from templates that load over several frames. `AddEffect` wraps the placing in a
 * callback; `Request` finds the path and issues an id; `Load` waits for the template, makes the
 * instance, places it and enters it in `m_EffectDic`. Lookup and deletion go through that map, so
 * an id means nothing there until its load is done.
 */
#include "camera/effect_mgr.h"

#include "core/game_controller.h"
#include "core/scene_controller.h"
#include "interaction/skeleton_animation.h"
#include "platform/content/template.h"
#include "platform/skeleton/bone_follower.h"

int EffectMgr::AddEffect(int effectID, Vec3 pos) {
    return AddEffect(effectID, pos, Owner());
}

int EffectMgr::AddEffect(int effectID, Vec3 pos, Ref<Object> parent) {
    // `hadParent` tells a parent that was never given from one that was destroyed during the load.
    // The first leaves the effect without a parent, the second discards it.
    return Request(effectID, [pos, parent, hadParent = bool(parent)](Object& instance) {
        if (hadParent && !parent) return instance.Destroy();
        instance.SetParent(parent);
        instance.SetLocalPosition(pos);
    });
}

int EffectMgr::AddEffect(int effectID, Vec3 pos, int objectID, std::string boneName) {
    return Request(effectID, [pos, objectID, boneName = std::move(boneName)](Object& instance) {
        // Looked up after the load, so the skeleton that counts is the one present then, not at
        // the request.
        const Ref<SkeletonAnimation> skeleton = SceneController::Get().GetSkeletonAnimationByID(objectID);
        if (!skeleton) return instance.Destroy();
        BoneFollower& follower = instance.Add<BoneFollower>();
        follower.skeleton = skeleton;
        follower.boneName = boneName;
        follower.followBoneRotation = true;
        instance.SetParent(skeleton->Owner());
        instance.SetLocalPosition(pos);
        instance.SetLocalRotation(Vec3(0));
    });
}

Ref<Object> EffectMgr::GetEffectByID(int id) const {
    const auto found = m_EffectDic.find(id);
    return found == m_EffectDic.end() ? nullptr : found->second;
}

void EffectMgr::DeleteEffectByID(int id) {
    const Ref<Object> instance = GetEffectByID(id);
    m_EffectDic.erase(id);
    // Empty for an unknown id, and for an effect that has already destroyed itself, whose entry
    // stays in the map until now.
    if (instance) instance->Destroy();
}

void EffectMgr::DeleteEffectAll() {
    while (!m_EffectDic.empty()) DeleteEffectByID(m_EffectDic.begin()->first);
}

int EffectMgr::Request(int effectID, Place place) {
    const std::string& path = GameController::Get().GetEffectByID(effectID);
    // No id is used up here. The first one issued is 1, so none equals `kNoEffect`.
    if (path.empty()) return kNoEffect;
    const int id = GenID();
    StartRoutine(Load(path, id, std::move(place)));
    return id;
}

// Path and callback are taken by value, because the routine outlives the call that started it.
Routine EffectMgr::Load(std::string path, int id, Place place) {
    const TemplateRequest request(std::move(path));
    while (!request.IsDone()) co_await NextFrame();
    const Template effect = request.Result();
    // The caller already holds the id, but it never gets an entry, so looking it up gives an empty
    // reference.
    if (!effect) co_return;
    Object& instance = effect.Instantiate();
    place(instance);
    m_EffectDic[id] = instance;
}

void EffectDestroy::Step() {
    m_CurTime += Time::Delta();
    if (duration <= m_CurTime) Owner().Destroy();
}

Status PlayEffect::Tick() {
    for (const EffectData& effect : effectList) EffectMgr::Get()->AddEffect(effect.effectID, effect.position);
    return Status::Success;
}

void PlayEffect::Lint() {
    for (const EffectData& effect : effectList) GameController::Get().GetEffectByID(effect.effectID);
}
