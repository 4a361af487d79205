/// The main camera's operator: follows a hero between the level's borders, and shakes, dollies and travels when the
/// story asks. The follow leaves the depth alone, and the height too unless told otherwise.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/curve.h"

class CameraController : public Component {
public:
    /// The follow's smoothing time, in seconds.
    float damping = 0.8f;
    /// The depth at which the borders are the edges of the view.
    float backgroundZ = 0;
    Ref<Object> leftBorder, rightBorder;
    bool limitVerticalPos = false;
    Ref<Object> topPos, bottomPos;
    /// These two run over seconds.
    Curve ShakeScreeenCurve, ChangeZCurve;
    /// From 0 to 1 over a move.
    Curve MoveCurve;
    Ref<Object> target;
    bool followY = false;
    float offsetY = 0;
    float offsetX = 0;
    bool fixY = false;
    float fixYnum = 0;
    bool fixX = false;
    float fixXnum = 0;
    /// The wall that is kept at the left edge of the view while the camera never goes left.
    Ref<Object> cameraLeftCollider;
    SETTINGS(Component, damping, backgroundZ, leftBorder, rightBorder, limitVerticalPos, topPos, bottomPos,
             ShakeScreeenCurve, ChangeZCurve, MoveCurve, target, followY, offsetY, offsetX, fixY, fixYnum, fixX,
             fixXnum, cameraLeftCollider)

    /// Both are switched on when it starts.
    bool followEnable = false;
    /// Whether a hero switch may take the camera along.
    bool followCharacter = false;

    /// The main camera's.
    static Ref<CameraController> Get();

    void SetTarget(Ref<Object> targetTran) { target = targetTran; }
    Ref<Object> GetTarget() const { return target; }
    void SetActive() { SetEnabled(true); }
    void CameraFollowY(bool isFollow, float offset);
    void SetCameraDontGoLeft(bool active);
    /// The follow starts again from rest.
    void ResetLastTargetPosition() { m_CurrentVelocity = Vec3(0); }
    /// The nearest position whose view lies within the borders. The left one wins where they are too close.
    Vec3 CheckBorder(Vec3 pos) const;
    /// How far a border lies from the camera that rests against it: half the width of the view at the borders' depth.
    float HalfViewAtBorders() const { return m_OffsetToBackground; }

    /// `waveLength` is the speed at which the shake's curve is played.
    void StartShake(float amplitude, float waveLength);
    bool CheckShaking() const { return m_StartShake; }
    /// Going back retraces going forward.
    void StartChangeZ(bool forward);
    void StartMovePosition(Vec3 pos, float moveTime, bool followEnableWhenComplete);
    bool CompleteMove() const { return m_MoveComplete; }

    METHODS(Component, SetTarget, SetActive, CameraFollowY, SetCameraDontGoLeft, StartShake, StartChangeZ,
            StartMovePosition)

private:
    void OnStart() override;
    void LateStep() override;

    Vec3 Goal();
    void Follow();
    void Shake();
    float WholeChangeZ() const;
    void ChangeZ();
    void Move();

    float m_OffsetY = 0;
    float m_OffsetZ = 0;
    /// Half the width of the view at `backgroundZ`, as it was at the start.
    float m_OffsetToBackground = 0;
    Vec3 m_CurrentVelocity{0};
    bool m_CameraDontGoLeft = false;

    bool m_StartShake = false;
    float m_OriginPositionY = 0;
    float m_ShakeTime = 0;
    float m_CurTime = 0;
    float m_Amplitude = 0;
    float m_WaveLength = 0;

    bool m_StartChangeZ = false;
    bool m_Forward = false;
    float m_OriginPositionZ = 0;
    float m_ChangeDuration = 0;
    float m_CurChangeTime = 0;

    bool m_StartMove = false;
    bool m_MoveComplete = false;
    bool m_followEnable = false;
    float m_MoveTime = 0;
    float m_MoveDuration = 0;
    Vec3 m_OriginPosition{0};
    Vec3 m_TargetPosition{0};
    Vec3 m_Distance{0};
};
