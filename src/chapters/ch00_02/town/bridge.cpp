/*
 * Links the bridge machinery's animations to the scene: the winch's run uses up Kyo's gear and,
 * once complete, clears the obstacle.
 */
#include "chapters/ch00_02/town/bridge.h"

#include "chapters/common/kyo_character.h"

namespace {

void TakeGearFromKyo() {
    KyoCharacter& kyo = *KyoCharacter::Get();
    // With no gear on him there is nothing to destroy, but the flag is still cleared.
    if (const Ref<Object> gear = kyo.tinyObject->Child("Gear(Clone)")) gear->Destroy();
    kyo.holdTinyObject = false;
}

}  // namespace

Bridge_AnimationStateListener::Bridge_AnimationStateListener() {
    OnAnimationStart({{"run", TakeGearFromKyo}});
    OnAnimationComplete({
        {"run", Deactivate("BridgeObstacle")},
        {"run_empty", Then("stay")},
    });
}

Audio_AnimationStateListener::Audio_AnimationStateListener() {
    OnAnimationStart({{"bridge_act", SoundHere("hook_move")}});
}
