#pragma once
/// What Kyo's animations lead to aboard the ship: his voice, the sound of his wheels on each kind of floor, the
/// items he takes, throws, puts down and fits, the magnet that lifts him in the memory, and the ladders.

#include <string>

#include "chapters/common/kyo_listener.h"

class KYO_Character06;
class ParameterConfig;
class TriggerConfigParameter;

class KYO_AnimationStateListener06 : public KyoListener {
public:
    KYO_AnimationStateListener06();

    void StopWalkAudio();
    /// Shows the door hint while the robot arm swings past the doorway.
    void CheckRobotArmCondition();
    METHODS(KyoListener, StopWalkAudio, CheckRobotArmCondition)

private:
    void OnEnable() override;
    void OnDisable() override;
    void ArriveOnHead() override;

    KYO_Character06& Kyo() const;
    /// The stretch of ground he last rolled onto that has sounds of its own, if any.
    Ref<TriggerConfigParameter> GroundSounds() const;
    void AudioWalkChanged(ParameterConfig&);
    void StartWalkSound();
    Reaction LandingSoundAboard();
    void PickUpSound();
    void ThrowTubeSound();

    // The items, in kyo_hands06.cpp.
    void PickUp();
    void Throw();
    void PutDown();
    void FitPipe();
    void TakeFromItsPlace();
    void PutIngredientIn();
    void PutCardIn();
    void WedgeDoorBar();
    void LiftByMagnet();
    void LetMagnetGo();
    void JoinPipes(Object& joined, Object& onto);

    Ref<Skeleton> m_RobotArmAni;
    Ref<Object> m_RobotIntro;
    bool m_Listening = false;
};
