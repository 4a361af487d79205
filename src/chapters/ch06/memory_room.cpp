#include "chapters/ch06/memory_room.h"

#include "chapters/ch06/kyo06.h"
#include "platform/physics/capsule_mover.h"

// He rises through the box and lands on it. Standing on it, his capsule reports no fall at all, and the floor stays.
void MemoryBox::Step() {
    if (!cha) cha = KYO_Character06::Get();
    if (!cha) return;
    const float rise = cha->controller->Velocity().y;
    const bool onIt = cha->isGrounded && rise == 0 && floor->IsActive();
    floor->SetActive(rise < 0 || cha->isOnHead || onIt);
}

MemoryMachineListener06::MemoryMachineListener06() {
    OnAnimationComplete({{"on", ThenLoop("stayon")}});
}
