#pragma once

#include "chapters/common/kyo_listener.h"

class KYO_Character02;

/// What Kyo's animations do in the town. What he does with his hands is in kyo_hands02.h.
class KYO_AnimationStateListener02 : public KyoListener {
public:
    KYO_AnimationStateListener02();

    /// Slides him to the right in a straight line. A target on his left is reached at once.
    void StartMoveX(float targetX, float time);
    METHODS(KyoListener, StartMoveX)

private:
    void OnCreate() override;
    void Step() override;
    void OnLadderFoot() override;

    Reaction Does(void (*deed)(KYO_Character02&));
    Reaction ClosesLetter(const char* path);
    Routine CloseLetter(std::string path);
    void FinishStepUp();
    void PushButton();
    void MoveX();

    bool m_ChangeX = false;
    float m_ChangeXPerSecond = 0;
    float m_TargetX = 0;
};
