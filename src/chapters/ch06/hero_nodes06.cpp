/*
 * Lists the ship's ladder ends for the climbing code, and copies a volume's camera settings onto a
 * hero whose body enters it. The camera itself is not moved here; the hero only carries the new
 * values.
 */
#include "chapters/ch06/hero_nodes06.h"

#include "chapters/ch06/ship_ids.h"
#include "interaction/scene_trigger.h"
#include "platform/physics/shape.h"

using namespace Ship;

// Of the three ladders the last that holds Kyo is taken, and at each the foot before the top.
const std::vector<ClimbLadder::Entrance>& ClimbLadder6::Entrances() {
    static const std::vector<Entrance> kEntrances{
        {Ladder::kFoot2, "Ladder2", End::Bottom}, {Ladder::kFoot1, "Ladder1", End::Bottom},
        {Ladder::kTop1, "Ladder1", End::Top},     {Ladder::kFoot0, "Ladder0", End::Bottom},
        {Ladder::kTop0, "Ladder0", End::Top},
    };
    return kEntrances;
}

void CharacterParams06::OnTriggerEnter(Shape& other) {
    const Ref<SceneTrigger> body = other.Owner().Get<SceneTrigger>();
    if (!body) return;
    // A locked hero keeps the settings he came with. The hero is looked up on first entry and
    // remembered; if he isn't found, the next entry tries again.
    if (!kyoLock && body->triggerID == kKyoBodyTrigger) {
        if (!m_KYO) m_KYO = KYO_Character06::Get();
        if (m_KYO) {
            m_KYO->ifChangeCameraY = kyoChangeCameraY;
            m_KYO->cameraTargetY = kyoTargetY;
        }
    }
    if (!ddLock && body->triggerID == kDDBodyTrigger) {
        if (!m_DD) m_DD = DD_Character06::Get();
        if (m_DD) {
            m_DD->ifChangeCameraY = ddChangeCameraY;
            m_DD->cameraTargetY = ddTargetY;
        }
    }
}
