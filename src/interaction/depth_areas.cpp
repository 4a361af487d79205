/*
 * Sets the local z of things for as long as they touch an area, and can put it back when they
 * leave. Either kind of area looks for its partner component beside the touching shape and matches
 * it by id, so other shapes are left alone.
 */
#include "interaction/depth_areas.h"

#include <algorithm>

#include "platform/physics/shape.h"
#include "platform/skeleton/bone_follower.h"

bool ChangePosZTrigger::CheckId(int id) const {
    return std::ranges::count(ids, id) > 0;
}

bool ChangePosZTrigger::CheckExcludeStayCondition() const {
    if (excludeStayCondition == ExcludeStayCondition::NONE) return true;
    const Ref<BoneFollower> carrier = Sibling<BoneFollower>();
    // An enabled BoneFollower is the sign of being carried.
    return !carrier || !carrier->IsEnabled();
}

void ChangePosZField::OnTriggerStay(Shape& other) {
    const Ref<ChangePosZTrigger> thing = other.Sibling<ChangePosZTrigger>();
    if (!thing || !thing->CheckId(id)) return;
    // Asked on every stay, so a thing picked up inside the area returns to fromZ, and one put down
    // there goes to toZ, without having to leave.
    if (thing->CheckExcludeStayCondition()) {
        thing->ChangeToZ();
    } else {
        thing->ChangeFromZ();
    }
}

void ChangePosZField::OnTriggerExit(Shape& other) {
    const Ref<ChangePosZTrigger> thing = other.Sibling<ChangePosZTrigger>();
    if (thing && thing->CheckId(id) && thing->ifRestoreOnExit) thing->ChangeFromZ();
}

const ChangeZIndexTrigger::TriggerItem* ChangeZIndexTrigger::GetTriggerById(int id) const {
    // The first row wins if an id is listed twice. The pointer returned leads into triggerList and
    // lasts only until that list changes.
    const auto found = std::ranges::find(triggerList, id, &TriggerItem::id);
    return found == triggerList.end() ? nullptr : &*found;
}

void ChangeZIndexTrigger::OnTriggerStay(Shape& other) {
    const Ref<ChangeZIndexItem> item = other.Sibling<ChangeZIndexItem>();
    const TriggerItem* row = item ? GetTriggerById(item->id) : nullptr;
    if (row) item->ChangeToZ(row->toZ);
}

void ChangeZIndexTrigger::OnTriggerExit(Shape& other) {
    const Ref<ChangeZIndexItem> item = other.Sibling<ChangeZIndexItem>();
    const TriggerItem* row = item ? GetTriggerById(item->id) : nullptr;
    if (row && row->ifRestoreOnExit) item->ChangeToZ(row->fromZ);
}
