#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "chapters/common/body_turn.h"
#include "chapters/common/carrying.h"
#include "heroes/character.h"
#include "heroes/jump_controller.h"

class SceneTrigger;

/// What Kyo and DD do alike in every chapter: choosing an animation each frame, going through a jump's phases, landing
/// on ledges, and carrying something small. A chapter overrides the hooks in which it differs.
class Hero : public Character {
public:
    /// What he carries hangs under this. A hero who never carries has none.
    Ref<Object> tinyObject;
    /// Whether he follows the other hero once the player has switched away.
    bool canFollow = true;
    /// Whether a switch to him takes the camera to `cameraTargetY`.
    bool ifChangeCameraY = false;
    float cameraTargetY = 0;
    SETTINGS(Character, tinyObject, canFollow, ifChangeCameraY, cameraTargetY)

    /// The trigger of the item that he is about to pick up, or carries.
    int pickUpItemTriggerID = 0;

    void PickUp(Object& item, const Grip& grip);
    void PutDown(Object& item, Ref<Object> parent);
    /// Lets go with one push the way he faces.
    void Throw(Object& item, Ref<Object> parent, float force);
    /// The trigger on what he carries, if any, and its id or 0.
    Ref<SceneTrigger> CarriedTrigger() const;
    int CarriedTriggerID() const;
    /// The idle that follows the one just over: a weighted random one, unless what he carries keeps him in a pose.
    virtual std::string NextIdleState() const { return RandomIdleState(); }

    /// +1 when he faces right, −1 when left.
    float Facing() const;
    bool StandsOn(std::string_view layer) const;
    /// Chooses his animation for how he moves now, as a free frame does; the story asks for it when it lets him go.
    void ChooseAnimationNow() { ChooseAnimation(); }
    /// Whether the animation last started on track 0 is this one.
    bool IsShowing(std::string_view animation) const;

    /// Turns him to `to` over some seconds, by the short way; see `BodyTurn`.
    void RotateBody(Vec3 to, float seconds) { m_Turn.Start(*this, to, seconds); }

protected:
    /// Who moves him this frame.
    enum class Mode {
        Scripted,  ///< a scripted move, for which he shows a walk
        Passive,   ///< nobody, or something that chooses his animations too
        Free,      ///< the player, or his following
    };

    void Step() override;

    virtual Mode CurrentMode() const;
    /// Shows what he carries, except that `enableTinyObject` decides while he is neither free nor following.
    virtual void UpdateHolder(Mode mode);
    virtual void WhilePassive() {}

    /// A platform that he passes from below and lands on from above: it turns solid when he starts to fall outside
    /// its gate trigger, if `provided` agrees, and stays so until he is back on the floor.
    void AddLedge(int gateTrigger, Ref<Object> platform, std::function<bool()> provided = {});
    void ClearLedges();
    virtual bool StartsToFall() const;
    virtual void OnFallStart();

    virtual void Land();
    /// Each free frame on the ground, but that of the landing.
    virtual void OnGround();
    /// Of those frames, the ones on the plain floor with no script in charge of him, and the rest.
    virtual void OnFloor() { ClearLedges(); }
    virtual void OffFloor() {}
    /// Ends each free frame, except those in which he waits out a landing or the story holds his animation.
    virtual void AfterMoving() {}

    virtual bool IsTakingOff() const { return IsShowing(jumpState1); }
    virtual bool IsLanding() const { return IsShowing(jumpState3); }
    virtual bool MayChooseAnimation() const { return !dontChangeState; }
    virtual bool WantsToJump() const { return jumpButtonDown; }
    virtual void StartJump();
    /// A frame of the landing animation. Returns whether he jumped again out of it.
    virtual bool JumpFromLanding();

    virtual void ShowTakeOff() { Show(jumpState1); }
    virtual void ShowLanding() { Show(jumpState3); }
    virtual void ShowScriptedWalk() { ShowLoop(walkState); }
    virtual void ShowWalking() { ShowLoop(walkState); }
    virtual void ShowStanding();

    void Show(std::string_view animation, int trackIndex = 0);
    void ShowLoop(std::string_view animation, int trackIndex = 0);
    bool IsIdling() const;

private:
    struct Ledge {
        int gateTrigger = 0;
        Ref<Shape> platform;
        std::function<bool()> provided;
    };

    /// Both return whether the frame is one to remember.
    bool ActFreely();
    bool ChooseAnimation();

    std::vector<Ledge> m_Ledges;
    BodyTurn m_Turn;
};
