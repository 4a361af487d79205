/*
 * Gives the shop's robots their voices and subtitles, and walks one of them home. The talk between
 * the two Kyos follows their animations: as one starts, its entry brings the subtitle and the
 * sound. The happy robot goes from standing up to walking, then Step() carries him to his
 * destination and sits him down.
 */
#include "chapters/ch00_02/shop/shop_robots.h"

#include "chapters/ch00_02/town/town_ids.h"
#include "core/ids.h"
#include "platform/audio/audio.h"

using Town::Cast::kSecondKyo;

KYOproduct_AnimationStateListener::KYOproduct_AnimationStateListener() {
    // The talk passes between two listeners: subtitles 20001, 20003 and 20005 to 20007 are his,
    // while 20002, 20004 and 20008 to 20010 are our Kyo's.
    OnAnimationStart({
        {"KYO_encounteranotherkyo_charging", SoundHere("kyo_charging")},
        {"KYO_encounteranotherkyo", Subtitle(kSecondKyo, 20001), SoundHere("kyo_start")},
        {"KYO_encounteranotherkyo2", Subtitle(kSecondKyo, 20003), SoundHere("KYO_talk")},
        {"KYO_encounteranotherkyo3", Subtitle(kSecondKyo, 20005), SoundHere("KYO_talk")},
        {"KYO_encounteranotherkyo4", Subtitle(kSecondKyo, 20006), SoundHere("KYO_talk")},
        {"KYO_encounteranotherkyo5", Subtitle(kSecondKyo, 20007), SoundHere("kyo_poweroff")},
    });
    OnAnimationComplete({
        {"KYO_encounteranotherkyo_charging0", ThenLoop("KYO_encounteranotherkyo_charging")},
        {"KYO_encounteranotherkyo_charging2", Then("KYO_encounteranotherkyo")},
    });
    OnEvent({
        {"D_KYO2_allgone", Subtitle(kSecondKyo, 20011)},
        {"S_KYO2_open", SoundHere("kyo_start")},
        {"S_KYO2_close", SoundHere("kyo_poweroff")},
        {"S_KYO2_start", Silence("kyo_charging"), SoundHere("kyo_welcome")},
    });
}

KYOtherealone_AnimationStateListener::KYOtherealone_AnimationStateListener() {
    OnAnimationStart({
        {"KYO_encounterkyo", Subtitle(kKyo, 20002), SoundHere("KYO_talk")},
        {"KYO_encounterkyo2", Subtitle(kKyo, 20004), SoundHere("KYO_talk")},
        {"KYO_encounterkyo5", Subtitle(kKyo, 20008), SoundHere("KYO_talk")},
        {"KYO_encounterkyo6", Subtitle(kKyo, 20009), SoundHere("KYO_talk")},
        {"KYO_encounterkyo7", Subtitle(kKyo, 20010), SoundHere("KYO_talk")},
    });
}

HappyRobot_AnimationStateListener::HappyRobot_AnimationStateListener() {
    OnAnimationStart({
        {"Happyrobot_standup", SoundHere("boxrobot_start")},
    });
    OnAnimationComplete({
        {"Happyrobot_standup", [this] { move = true; }, ThenLoop("Happyrobot_walk"), SoundAttached("boxrobot_walk")},
    });
}

void HappyRobot_AnimationStateListener::OnCreate() {
    // Worked out before Step() counts moveTime down: 6 units in 3 seconds give 2 a second. With no
    // time set the speed stays zero, and the first step of the walk goes straight to the
    // destination.
    if (moveTime > 0) m_Speed = (destination - Position()) / moveTime;
}

void HappyRobot_AnimationStateListener::Step() {
    if (!move) return;
    if (moveTime > 0) {
        Owner().Translate(m_Speed * Time::Delta());
        moveTime -= Time::Delta();
        return;
    }
    // The frame times rarely add up to exactly moveTime, so he is set on the spot itself.
    Owner().SetPosition(destination);
    ChangeToState("Happyrobot_sit");
    Audio::Stop("boxrobot_walk");
    move = false;
}
