#include "chapters/ch06/scene06_condition2.h"

#include "core/menus/trip_select_scene.h"
#include "platform/video/video_player.h"

namespace {

/// Fails if the scene has no such object, or the object no such component.
template <class T>
Status CallOn(std::string_view path, void (T::*method)()) {
    const Ref<Object> object = Find(path);
    const Ref<T> component = object ? object->Get<T>() : nullptr;
    if (component) (*component.*method)();
    return Check(bool(component));
}

}  // namespace

Status Scene06Condition2::Tick() {
    switch (condition) {
        case Condition::TripSelectPlayVideo: return CallOn("TripSelect", &VideoPlayer::Play);
        case Condition::TripSelectComplete: return CallOn("UI Root", &TripSelectScene::EnterNextScene);
    }
    return Status::Failure;
}
