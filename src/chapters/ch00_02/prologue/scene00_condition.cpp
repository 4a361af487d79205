#include "chapters/ch00_02/prologue/scene00_condition.h"

#include "chapters/common/conditions.h"
#include "core/scene_controller.h"
#include "heroes/character.h"

namespace {

constexpr int kTube = 4;
constexpr int kDoor = 5;
constexpr int kStove = 7;

/// True anywhere to DD's left, however far.
bool KyoHasReachedDD() {
    constexpr float kDistance = 6;
    const SceneController& scene = SceneController::Get();
    return scene.GetCharacterByID(kKyo)->Position().x - scene.GetCharacterByID(kDD)->Position().x < kDistance;
}

/// Asking for the language settles it, if nothing has yet.
bool HasLanguage() {
    SceneController::Get().language();
    return SceneController::Get().GetLanguageFiled() != -1;
}

}  // namespace

Status Scene00Condition::Tick() {
    switch (condition) {
        using enum Condition;
        case KYOInteractWithStove: return Check(Interacts({.fields = {1}, .trigger = kStove, .who = Who::Kyo}));
        case KYOInteractWithTube: return Check(Interacts({.fields = {2, 3}, .trigger = kTube, .who = Who::Kyo}));
        case DDInteractWithTube: return Check(Interacts({.fields = {4, 5}, .trigger = kTube, .who = Who::DD}));
        case KYOOpenDoor: return Check(Interacts({.fields = {6}, .trigger = kDoor, .who = Who::Kyo}));
        case DDOpenDoor: return Check(Interacts({.fields = {6}, .trigger = kDoor, .who = Who::DD}));
        case KYODiaglogue9: return Check(KyoHasReachedDD());
        // Despite its name, it succeeds when there is no need.
        case NeedChooseLanguage: return Check(HasLanguage());
    }
    return Status::Failure;
}
