#include "chapters/ch07_08/forest/kyo07.h"

#include "chapters/ch07_08/forest/ids07.h"
#include "chapters/common/conditions.h"
#include "heroes/parameter_config.h"
#include "interaction/depth_areas.h"

using namespace Scene07;

KYO_Character07::KYO_Character07() {
    // The seed is as big as he is. Everything else he holds in one hand, standing straight.
    carryPoses = {.largeItems = {Item::kSeed}, .smallStand = "KYO_stay1", .largeJumps = false};
}

void KYO_Character07::OnCreate() {
    KyoCharacter::OnCreate();
    mask = {"Floor", "Platform", "Head", "Platform3"};
    m_ChangeZIndexItem = Owner().GetInChildren<ChangeZIndexItem>();
    isOnHead = false;
}

void KYO_Character07::Step() {
    if (m_ChangeZIndexItem) floorZ = m_ChangeZIndexItem->originalZ;
    KyoCharacter::Step();
}

bool KYO_Character07::CheckOnCliffEdge() const {
    return ani->flipX && Holds(Zone::kCliffEdge, Who::Kyo);
}

bool KYO_Character07::CheckOnConsole() const {
    return !ani->flipX && Holds(Zone::kConsole, Who::Kyo);
}

Ref<TriggerConfigParameter> KYO_Character07::GetConfigTrigger() const {
    return config ? config->Trigger() : nullptr;
}

void KYO_Character07::ShowLanding() {
    // Coming down the cliff he lands in the climb's own last step.
    if (IsShowing("KYO_climboffcliff_mid")) return Show("KYO_climboffcliff_end");
    KyoCharacter::ShowLanding();
}
