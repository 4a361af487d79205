#pragma once
/// Jamie as a hero of her own in the finale. She flies after a target point: one the player taps while she is played,
/// or one that drifts after the current hero while she is not. She can carry Kyo, which spends her flying energy; it
/// fills again while her arms are empty, and with none left she sinks to the ground with him.

#include <cstdint>
#include <string>

#include "chapters/ch09_10/finale/move_to_place.h"
#include "heroes/character.h"
#include "platform/trees/node.h"
#include "platform/ui/sprite_widget.h"

class CameraController;
class SpriteWidget;

class Jamie_Character10 : public Character {
public:
    /// How she follows: a drift while close, a walk, a run when far behind, and the frame in which she stops.
    enum class State { Idle, Walk, Run, StopWalk, StopRun };

    /// Her arms: carried things hang under this.
    Ref<Object> tinyObject;
    /// Kyo (`Item::kKyoInJamiesArms`) or the trigger of the item she carries or is about to pick up.
    int pickUpItemTriggerID = 0;
    /// Flight speed, which also caps the smoothing.
    float speed = 1;
    float smoothTime = 0.3f;
    /// Beyond these distances from her follow point she runs or walks; within the second she stops.
    float runDistance = 6;
    float walkDistance = 2;
    int idleMoveRadius = 1;
    /// Off, she hangs still.
    bool canFollow = true;
    /// The target stays where it was put (a tap, the story); otherwise it chases her follow point.
    bool fixedTarget = false;
    State curState = State::Idle;
    /// Seconds of drifting before the next one; drawn again after each.
    float idleTimeLimit = 3;
    /// Moved by the finale's camera borders together with the camera's own.
    Ref<Object> cameraTopPos, cameraBottomPos;
    /// Seconds of carrying that a full charge allows, and what is left.
    float loadFlyDuration = 8;
    float loadFlyTime = 8;
    /// Where she floats beside another hero who is played.
    Vec3 targetOffset{-1.5f, 1.5f, 0};
    /// She stays put while another hero is played.
    bool forbidFollowed = false;
    /// Whether the camera keeps to her height; the house and the corridor turn it off with the camera's own.
    bool cameraFollowY = true;
    SETTINGS(Character, tinyObject, pickUpItemTriggerID, speed, smoothTime, runDistance, walkDistance, idleMoveRadius,
             canFollow, fixedTarget, curState, idleTimeLimit, cameraTopPos, cameraBottomPos, loadFlyDuration,
             loadFlyTime, targetOffset, forbidFollowed)

    Ref<Object> jamieTarget;

    static Ref<Jamie_Character10> Get();

    void MoveToPoint(Vec3 pos) override;
    /// Whether she may fly anywhere: her arms are empty, or she still has energy.
    bool CheckMove() const;
    /// Called by her listener once Kyo hangs from her, and once he is back on his own.
    void PickKYO();
    void LeaveKYO();
    /// She hangs still.
    void StopFollow();
    /// Her own place while she is played; otherwise beside the hero who is.
    Vec3 GetTargetOffsetPos() const;
    float GetSmoothTime() const;
    bool CarriesKyo() const { return holdObject && pickUpItemTriggerID == 1; }
    /// Her capsule grows to take in Kyo below her while she carries him.
    void SetCarryShape(bool withKyo);
    METHODS(Character, PickKYO, LeaveKYO, StopFollow)

private:
    void OnCreate() override;
    void Step() override;

    bool IsCurrent() const;
    void ProcessFlyAudio();
    /// Whether the energy has run out on her and she sinks this frame.
    bool ProcessEnergy();
    void Sink();
    void HangStill();
    void ChooseState(Vec2 target);
    /// Returns where the drifting target goes this frame.
    Vec2 Act(Vec2 target);
    void Fly();
    void Drift();
    void FaceTarget();
    void FaceOrder();
    void ShowLoop(std::string_view animation);

    Ref<CameraController> m_CameraController;
    Ref<Character> m_Cha;
    float m_AccumulatedIdleTime = 0;
    Vec3 m_JamieTargetDir{0};
    Vec3 m_JamieDir{0};
    Vec3 m_Velocity{0};
};

/// The bar of her flying energy, shown while she carries something or is still charging. When it runs dry she says
/// so, with one of two lines in turn.
class JamieFlyTime : public Component {
public:
    Ref<Object> root;
    Ref<SpriteWidget> progressBar;
    SETTINGS(Component, root, progressBar)

private:
    static constexpr int kEmptyLine = 100496;

    void Step() override;
    /// The line for an empty tank: one of the two, in turn.
    int GetLine() { return kEmptyLine + m_LineCount++ % 2; }

    Ref<Jamie_Character10> m_Jamie;
    bool m_HasDialog = false;
    int m_LineCount = 0;
};

/// Sends Jamie off by an offset, mirrored toward Kyo if asked; done as soon as she has set off.
class Jamie10MoveOffset : public Node {
public:
    Vec3 offset{0};
    bool toKYO = false;
    SETTINGS(Node, offset, toKYO)

private:
    void SetUp() override { m_Execute = false; }
    Status Tick() override;

    bool m_Execute = false;
};

/// Sends Jamie to a named place, and waits until she rests there; until she is there, it waits for her.
class Jamie10MoveTo : public MoveToPlace {
private:
    Ref<Character> Walker() override;
    Status WithoutWalker() const override { return Status::Running; }
    /// Trees run before the heroes step: in the frame of the order she rests only because she has not yet seen it.
    bool Rests(const Character& walker) const override;
};

/// Lets Jamie follow, or holds her still.
class JamieCanFollow : public Node {
public:
    bool canFollow = true;
    SETTINGS(Node, canFollow)

private:
    Status Tick() override;

    Ref<Jamie_Character10> m_Jamie;
};
