/*
 * Turns a shape's entry into a volume into a lasting change of the camera or its borders. A
 * handler first works out who came in, then writes to the shared camera controllers or moves scene
 * objects; nothing here undoes it. The height is handed over between two controllers, so one is
 * switched off whenever the other takes charge.
 */
#include "camera/camera_triggers.h"

#include "camera/camera_controller.h"
#include "camera/camera_offset_yz_controller.h"
#include "core/scene_controller.h"
#include "heroes/character.h"
#include "heroes/input_controller.h"
#include "interaction/body.h"
#include "interaction/scene_trigger.h"
#include "interaction/skeleton_animation.h"
#include "platform/physics/shape.h"

void CameraTrigger::OnTriggerEnter(Shape& other) {
    if (!Counts(other)) return;
    if (changeCameraMode) {
        CameraController::Get()->CameraFollowY(followY, offsetY);
        // Ends an ease under way, which would otherwise go on writing the height and depth, and
        // forgets its targets, so that a later trigger can ask for the same ones again.
        CameraOffsetYZController::Get()->Reset();
    } else {
        CameraController::Get()->CameraFollowY(false, 0);
        CameraOffsetYZController::Get()->ChangeY(changeY, changeZ, targetY, targetZ, speed);
    }
}

bool CameraTrigger::Counts(const Shape& shape) const {
    const Ref<Object> followed = CameraController::Get()->GetTarget();
    const Body body = BodyOf(shape);
    // With nothing followed, nobody counts, not even the one named by `SpecialObjectID`.
    if (!followed || !body) return false;
    if (SpecialObjectID != 0) return body.id == SpecialObjectID;
    return body.skeleton == followed->GetInParents<SkeletonAnimation>();
}

bool ConditionCameraTrigger::checkCondition() const {
    const InputController& input = *InputController::Get();
    switch (condition) {
        case CameraTriggerCondition::ClimbUp: return input.y > 0;
        case CameraTriggerCondition::ClimbDown: return input.y < 0;
        case CameraTriggerCondition::Left: return input.x < 0;
        case CameraTriggerCondition::Right: return input.x > 0;
    }
    return false;
}

// The push is read at the moment of entry. Pushing the right way later, while already inside, does
// nothing.
void ConditionCameraTrigger::OnTriggerEnter(Shape& other) {
    if (checkCondition()) CameraTrigger::OnTriggerEnter(other);
}

void CameraFollow::OnTriggerEnter(Shape&) {
    CameraController::Get()->followEnable = follow;
}

void CameraBorderController::OnTriggerEnter(Shape& other) {
    const Ref<Character> hero = BodyOf(other).hero;
    // The test for an empty hero comes first, or a shape without one would match an empty
    // `curCharacter`.
    if (!hero || hero != SceneController::Get().curCharacter) return;
    if (changeLeftBorder) {
        leftBorder->SetPosition(leftBorderPos);
        leftObstacle->SetPosition(leftObstaclePos);
    }
    if (changeRightBorder) {
        rightBorder->SetPosition(rightBorderPos);
        rightObstacle->SetPosition(rightObstaclePos);
    }
    if (triggerOnce) Owner().SetActive(false);
}

void TriggerCameraBorder::OnTriggerEnter(Shape& other) {
    m_Char = SceneController::Get().GetCharacterByID(characterId);
    // Even where any scene trigger counts, the character with `characterId` must be in the scene.
    if (!m_Char || !Counts(other)) return;
    if (leftTf) leftTf->SetPosition(leftBorderPos);
    if (rightTf) rightTf->SetPosition(rightBorderPos);
}

bool TriggerCameraBorder::Counts(const Shape& shape) const {
    switch (characterId) {
        case kKyo: return TriggerIDOf(shape) == kKyoBodyTrigger;
        case kJamie: return TriggerIDOf(shape) == kJamieBodyTrigger;
        default: return bool(shape.Sibling<SceneTrigger>());
    }
}
