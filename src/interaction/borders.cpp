/*
 * Acts on robots at the edges through plain flags: the hero's border marks, the walker's
 * permissions and the skeleton's flipX. The first two components respond to trigger contacts,
 * whereas LookAtDirection does nothing until LookAt is called.
 */
#include "interaction/borders.h"

#include "core/scene_controller.h"
#include "heroes/character.h"
#include "heroes/ios_move_controller.h"
#include "interaction/body.h"
#include "interaction/lint.h"
#include "interaction/skeleton_animation.h"
#include "platform/physics/shape.h"

void CheckCharacterBorder::Tell(const Shape& other, bool near) const {
    const Ref<Character> hero = other.Sibling<Character>();
    if (hero) (type == BorderType::Right ? hero->nearRightBorder : hero->nearLeftBorder) = near;
}

void DontMove::SetMove(bool enable) {
    const Ref<IOSMoveController> walker = IOSMoveController::Get();
    // OnDisable comes through here as well, and without a walker there is nothing to bar or give
    // back.
    if (walker) (flip ? walker->kyoCanMoveLeft : walker->kyoCanMoveRight) = enable;
}

void DontMove::OnTriggerEnter(Shape& other) {
    if (const Body body = BodyOf(other); body && body.id == objectID) SetMove(false);
}

void DontMove::OnTriggerExit(Shape& other) {
    if (const Body body = BodyOf(other); body && body.id == objectID) SetMove(true);
}

bool LookAtDirection::Check() const {
    const float x = SceneController::Get().GetSkeletonAnimationByID(id)->Position().x;
    // Both comparisons are strict, so a skeleton exactly on the border meets neither condition.
    return condition == Condition::Greater ? x > border->Position().x : x < border->Position().x;
}

void LookAtDirection::LookAt() {
    // An empty m_CustomCheck counts as passed; calling it would throw.
    if (!Check() || (m_CustomCheck && !m_CustomCheck())) return;
    SceneController::Get().GetSkeletonAnimationByID(id)->flipX = flipx;
}

void LookAtDirection::Lint() {
    LintSkeleton(id);
}
