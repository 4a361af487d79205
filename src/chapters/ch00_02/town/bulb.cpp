/*
 * Ties the bulb's on and off animations to the board's light, and in each frame matches the bulb
 * to the way DD faces.
 */
#include "chapters/ch00_02/town/bulb.h"

#include "core/scene_controller.h"
#include "platform/animation/clip_player.h"
#include "platform/render/light.h"

namespace {

constexpr const char* kBoardLight = "Scene_02/Light/ad_light";

}  // namespace

Bulb_AnimationStateListener::Bulb_AnimationStateListener() {
    OnAnimationStart({
        {"on", SoundHere("light_on"), [] { Find(kBoardLight)->Get<ClipPlayer>()->Play("diandengpao"); }},
        {"off", [] { Find(kBoardLight)->Get<Light>()->intensity = 0; }},
    });
}

void BulbController::OnStart() {
    m_DD = SceneController::Get().GetSkeletonAnimationByID(kDD);
}

void BulbController::Step() {
    const bool turned = m_DD->flipX;
    Owner().SetLocalRotation({0, turned ? 180 : 0, 0});
    for (const Ref<Object>& light : {pointLight, spotLight}) {
        // The half turn reverses local z, so the sign must change with it; taking the magnitude
        // first keeps a lamp at 2 from swapping sides every frame.
        const float distance = glm::abs(light->LocalPosition().z);
        light->SetLocalPosition({0, 0, turned ? distance : -distance});
    }
}
