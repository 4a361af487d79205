#include "chapters/ch09_10/snow/jamie_listener09.h"

#include "heroes/jamie_follow_controller.h"

namespace {

/// The bone that the storm carries her by.
constexpr const char* kRoot = "SkeletonUtility-Root/root";
/// She pulls at DD twice before she lets go.
constexpr int kPulls = 2;

}  // namespace

Jamie_AnimationStateListener09::Jamie_AnimationStateListener09() {
    OnAnimationStart({
        {{"jamie_sittalk1", "jamie_sittalk2"}, SoundHere("jamie_talk")},
        {"jamie_sleep_rescue", [this] { RestInKyosHand(true, Vec3(0)); }},
        {"jamie_DDdown_surprise",
         [this] {
             m_FollowCtrl->follow = false;
             m_Animation->flipX = true;
         }},
    });
    OnAnimationComplete({
        {"jamie_DDdown_pullDD",
         [this] {
             if (LoopCount() == kPulls) ChangeToState("jamie_flystay", Track(), true);
         }},
        // The storm has carried her off; her object goes where her root bone has got to.
        {"jamie_flybackwards",
         [this] {
             const Vec3 blownTo = Owner().Child(kRoot)->Position();
             Owner().SetPosition({blownTo.x, blownTo.y, -0.15f});
             ChangeToState("jamie_flystay", Track(), true);
         }},
    });
}
