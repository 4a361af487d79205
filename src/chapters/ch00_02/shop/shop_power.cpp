/*
 * Switches the shop's lights and its screen. The story's light node reads the power flag that
 * ShopElectricController holds, while the light rig's clips call in through the listener for the
 * daylight, the movie and the next clip. Both the node and the daylight also tell DD whether to
 * show his bulb.
 */
#include "chapters/ch00_02/shop/shop_power.h"

#include "chapters/ch00_02/town/dd02.h"
#include "chapters/ch00_02/town/town_ids.h"
#include "core/scene_controller.h"
#include "platform/animation/clip_player.h"
#include "platform/render/light.h"
#include "platform/video/video_player.h"

namespace {

constexpr const char* kScreen = "Scene_02/StaticObject/movie";

}  // namespace

Status ControlShopLight::Tick() {
    // Until the controller has started there is no instance, which counts as no power.
    const bool power = ShopElectricController::Get() && ShopElectricController::Get()->open;
    Find("Scene_02/Light/shop1F_light/Lights")->SetActive(power && firstFloorLight);
    Find("Scene_02/Light/shop2F_light/Lights")->SetActive(power && secondFloorLight);
    // Without power the screen is neither played nor paused here.
    if (power) {
        VideoPlayer& screen = *Find(kScreen)->Get<VideoPlayer>();
        firstFloorLight ? screen.Play() : screen.Pause();
    }
    if (const Ref<DD_Character02> dd = DD_Character02::Get()) dd->ShowBulb(true);
    return Status::Success;
}

void Scene02AnimationListener::ChangeShop2fLight() {
    Find("Scene_02/Light/shop2F_light/Light2")->Get<Light>()->intensity = 0.6f;
    Find("Scene_02/Light/shop2F_light/Light3")->Get<Light>()->SetEnabled(true);
    SceneController::Get().PlayAnimation(Town::Cast::kSecondKyo, "KYO_encounteranotherkyo_charging0");

    DD_Character02& dd = *DD_Character02::Get();
    // openWindow is set only if he had the bulb out; DD_ControlBulb checks it before having him
    // put the bulb away.
    if (!dd.holdBulb) return;
    dd.ShowBulb(false);
    dd.openWindow = true;
}

void Scene02AnimationListener::PlayMovie() {
    Find(kScreen)->SetActive(true);
}

void Scene02AnimationListener::Play(std::string_view clip) {
    Sibling<ClipPlayer>()->Play(clip);
}
