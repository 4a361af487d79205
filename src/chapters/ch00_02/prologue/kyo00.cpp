/*
 * Adapts Kyo to the prologue. The character picks the animation to show, and the listener answers
 * that animation's name with sounds, dust, subtitles or the first tutorial picture. The two meet
 * only in those names, so a rename has to be made in both.
 */
#include "chapters/ch00_02/prologue/kyo00.h"

#include "chapters/common/conditions.h"
#include "platform/audio/audio.h"

namespace {

constexpr int kFenceTrigger = 6;
constexpr int kFallDust = 10001;

void ShowFirstTutorial() {
    if (const Ref<Object> picture = Find("Scene_00/InDoor/Introductions/Introduction1")) picture->SetActive(true);
}

}  // namespace

KYO_Character00::KYO_Character00() {
    // These are inherited members, so they are assigned in the body; an initializer list cannot
    // name them.
    floorZ = -1.42f;
    m_HeadZ = -1.29f;
}

void KYO_Character00::ShowWalking() {
    // Both must hold: rolling away from the fence, or walking beside it without rolling, falls
    // back to the usual walk.
    if (IsRolling() && Holds(kFenceTrigger, Who::Kyo)) {
        ShowRolling("KYO_walkplayfence");
    } else {
        KyoCharacter::ShowWalking();
    }
}

KYO_AnimationStateListener00::KYO_AnimationStateListener00() {
    OnAnimationStart({
        {"KYO_rescue1_1", FaceLeft()},
        {"KYO_playstove", SoundHere("KYO_playstove")},
        {"KYO_walkplayfence", [this] { RattleFence(); }, SoundAttached("KYO_move")},
        {"KYO_pushtube", SoundAttached("KYO_cantpush")},
    });
    OnAnimationComplete({
        {"KYO_fall5", ShowFirstTutorial},
    });
    // Both sounds begun with the fence animation are silenced by name here, or they could be heard
    // after he has left the fence.
    OnAnimationEnd({
        {"KYO_jump1_3", FinishJump(), ThenRandomIdle()},
        {"KYO_walkplayfence", Silence("KYO_walkplayfence"), Silence("KYO_move")},
    });
    OnEvent({
        {"A_KYO_flip", FaceLeft()},
        {"D_KYO_10002", Subtitle(kKyo, 2), SoundAttached("KYO_talk")},
        {"D_KYO_10003", Subtitle(kKyo, 3), SoundAttached("KYO_talk")},
        {"D_KYO_10004", Subtitle(kKyo, 4), SoundAttached("KYO_laugh")},
        {"D_KYO_10005", Subtitle(kKyo, 5), SoundAttached("KYO_talk")},
        {"D_KYO_10006", Subtitle(kKyo, 6), SoundAttached("KYO_talk")},
        {"D_KYO_10007", Subtitle(kKyo, 7), SoundAttached("KYO_talk")},
        {"D_KYO_10008", Subtitle(kKyo, 8), SoundAttached("KYO_talk")},
        {"D_KYO_10025", Bubble(kKyo, 25)},
        {"E_KYO_dust", Effect(kFallDust)},
    });
}

void KYO_AnimationStateListener00::RattleFence() {
    // If the animation starts again while the rattle still sounds, a second copy is not laid over
    // it.
    if (!Audio::IsPlaying("KYO_walkplayfence")) Audio::Play("KYO_walkplayfence", Position());
}
