#pragma once
/// Tommy, the little girl of the house. She asks for a drawing and for music, follows Kyo about once he has made her
/// happy, draws in the colour he gives her, dances to the gramophone, and hands over the key of the strong box.

#include "chapters/common/weighted_idle_listener.h"

class Character;

class TommyAnimationStateListener : public WeightedIdleListener {
public:
    float followDistanceMax = 3, followDistanceMin = 2;
    float stopDistanceMax = 1.5f, stopDistanceMin = 1;
    float walkSpeed = 2.5f;
    SETTINGS(WeightedIdleListener, followDistanceMax, followDistanceMin, stopDistanceMax, stopDistanceMin, walkSpeed)

    /// What the story asks about: she has danced, drawn, and given up the key.
    bool gramophonePlayed = false;
    bool drawingBoardPlayed = false;
    bool handOverKey = false;
    /// The story walks her somewhere, and she follows nobody meanwhile.
    bool preMoving = false;

    TommyAnimationStateListener();

    void SetTarget(Ref<Object> target);
    Ref<Object> GetTarget() const { return m_FollowTarget; }
    void StartFollow();
    void StopFollow();

private:
    void OnCreate() override;
    void Step() override;

    void Follow();
    void WalkToPoint();
    Reaction NextIdle();

    float m_FollowDistance = 0;
    float m_StopDistance = 0;
    bool m_StartFollow = false;
    Ref<Object> m_FollowTarget;
    Ref<Character> m_KYO;
};
