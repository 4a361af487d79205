#pragma once
/// The people of the city's streets. They stand at their places, idle by weighted chance, and answer the heroes with
/// talk animations and a voice of their own.

#include <string>
#include <vector>

#include "chapters/ch07_08/city/hologram.h"
#include "chapters/common/weighted_idle_listener.h"
#include "platform/scene/curve.h"

/// Someone in the city's streets who idles by weighted chance, and whose voice is heard only in their own part of it.
class CityBystander : public WeightedIdleListener {
protected:
    /// The sound, only while the story's sound section is this one.
    Reaction SoundInSection(const char* sound, int section);
};

/// A pair by the upper street, the black boy and the blonde girl, who fidget together whenever either is spoken to.
class ChattyBystander : public CityBystander {
public:
    std::vector<std::string> talkState;
    std::vector<int> talkWeight;
    SETTINGS(CityBystander, talkState, talkWeight)

    std::string RandomTalkState() const;
    void ChangeIdle();

protected:
    ChattyBystander(const char* voice);
};

class BlackBoyAnimationStateListener : public ChattyBystander {
public:
    BlackBoyAnimationStateListener() : ChattyBystander("BlackBoyTalk") {}
};

class BlondeGirlAnimationStateListener : public ChattyBystander {
public:
    BlondeGirlAnimationStateListener() : ChattyBystander("GreenGirlTalk") {}
};

/// The black girl on the lower street. Her "yes" means that the heroes have talked with her.
class BlackGirlAnimationStateListener : public CityBystander {
public:
    bool hasInteracted = false;
    BlackGirlAnimationStateListener();
};

/// The fat woman with the ice-cream cart. Once she has talked with the heroes she makes them an ice cream.
class FatWomanAnimationStateListener : public CityBystander {
public:
    bool hasInteracted = false;
    FatWomanAnimationStateListener();
};

/// The boy with the headset, sitting on the lower street.
class HeadsetBoyConsoleAnimationStateListener : public CityBystander {
public:
    HeadsetBoyConsoleAnimationStateListener();
};

/// The receptionist of the block, who climbs up to her desk and then lets the heroes into the second room.
class ReceptionistListener : public CityBystander {
public:
    std::vector<std::string> talkState;
    std::vector<int> talkWeight;
    /// Shown once she is up at her desk.
    Ref<Object> intro;
    SETTINGS(CityBystander, talkState, talkWeight, intro)

    ReceptionistListener();

private:
    void ClimbedUp();
};

/// Zee, sitting in the park. Unlike the heroes, he faces right when flipped.
class ZeeListener : public CityBystander {
public:
    ZeeListener();
};

/// Elliot, who appears on the controller's screen dissolving in out of the hologram. His own values are his look.
class ElliotListener : public ReactingListener, public HologramLook {
public:
    /// How solid he is, over the seconds since he began to show.
    Curve curve;
    SETTINGS(ReactingListener, color, gliterData1, gliterData2, line1Speed, line1Frequency, line1Alpha, grainData,
             grainSpeed, grainAffect, curve)

    ElliotListener();

private:
    void OnStart() override;
    void Step() override;

    float m_Time = 0;
};

/// The van driver on the upper street, who never stops carrying boxes.
class VandriverListener : public ReactingListener {
public:
    VandriverListener();
};

/// The green robot in the block, who mutters now and then.
class GreenRobotListener : public ReactingListener {
public:
    GreenRobotListener();
};
