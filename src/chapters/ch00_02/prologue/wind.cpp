/*
 * Turns the wind signals into blowing particles and swaying skeletons. On start a receiver
 * collects its children's particle systems and subscribes to WindMgr, whose signals then call its
 * startwind() and stopwind(). A gust sets the dust of windcomes going, hides the motes of nowind
 * and changes the animation of windscale, and the stop reverses this.
 */
#include "chapters/ch00_02/prologue/wind.h"

#include <cmath>

#include "core/scene_controller.h"
#include "platform/render/particles.h"

namespace {

constexpr float kStrongWind = 1;
constexpr float kGustZoneStrength = 5;
constexpr float kTossPerFrame = 0.15f;

void SetZoneStrength(float strength) {
    Find("WindZone")->Get<WindZone>()->windMain = strength;
}

}  // namespace

void windcontrol::OnStart() {
    getchilds();
    WindMgr::Get().StartWind.Subscribe(*this, &windcontrol::startwind);
    WindMgr::Get().StopWind.Subscribe(*this, &windcontrol::stopwind);
}

void windcontrol::getchilds() {
    for (const Object* child : Owner().Children()) {
        if (const Ref<ParticleSystem> system = child->Get<ParticleSystem>()) liziList.push_back(system);
    }
}

void windcomes::OnStart() {
    // The base fills both lists through the virtual getchilds(), so it must run before stopwind()
    // reads them.
    windcontrol::OnStart();
    stopwind();
}

void windcomes::getchilds() {
    windcontrol::getchilds();
    for (const Ref<ParticleSystem>& system : liziList) speedList.push_back(system->startSpeed);
}

void windcomes::startwind(float force) {
    theForce = force;
    SetZoneStrength(kGustZoneStrength);
    for (std::size_t i = 0; i < liziList.size(); ++i) {
        // Scaling the recorded speed rather than the current one keeps gusts from compounding: a
        // start speed of 4 becomes 2 at force 0.5, however often it blows.
        liziList[i]->startSpeed = speedList[i] * force;
        liziList[i]->Play();
        if (liziList[i]->Owner().Name() == "Dirt_land") windland = liziList[i];
        blow = true;
    }
}

void windcomes::stopwind() {
    SetZoneStrength(0);
    for (std::size_t i = 0; i < liziList.size(); ++i) {
        liziList[i]->Stop();
        liziList[i]->startSpeed = speedList[i];
        blow = false;
    }
}

void windcomes::blowwind(float force) {
    if (!blow) return;
    // The sine less 0.4 runs from -1.4 to 0.6, so at force 1 the gravity swings between -0.7 and
    // 0.3. At 0.15 radians a frame, one swing takes about 42 frames.
    windforce = std::sin(num) - 0.4f;
    num += kTossPerFrame;
    if (windland) windland->gravityModifier = windforce * 0.5f * force;
}

void nowind::startwind(float /*force*/) {
    for (const Ref<ParticleSystem>& system : liziList) {
        system->Stop();
        system->Owner().SetActive(false);
    }
}

void nowind::stopwind() {
    for (const Ref<ParticleSystem>& system : liziList) {
        system->Owner().SetActive(true);
        system->Play();
    }
}

void windscale::startwind(float force) {
    // Of the tube's two gusts, 0.5 counts as weak and 1 as strong.
    const bool strong = force >= kStrongWind;
    SceneController::Get().PlayAnimation(objectID, strong ? playAnimationb : playAnimations, playLoop, true,
                                         strong ? bwind : swind);
}

void windscale::stopwind() {
    SceneController::Get().PlayAnimation(objectID, stopAnimation, playLoop);
}
