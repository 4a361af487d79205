/*
 * Each step moves the owner, either straight to the main camera or part of the way towards the
 * hero.
 */
#include "sound/audio_listeners.h"

#include "core/scene_controller.h"
#include "heroes/character.h"
#include "platform/render/camera.h"

void AudioListenerController::Step() {
    if (const Ref<Camera> camera = Camera::Main()) Owner().SetPosition({Vec2(camera->Position()), defaultZ});
}

void AudioListenerFollowTarget::Step() {
    // While no hero is under control, the last one stays the target.
    if (const Ref<Character> hero = SceneController::Get().curCharacter) m_target = hero->Owner();
    if (m_target) Owner().SetPosition(Lerp(Position(), m_target->Position() + offset, step));
}
