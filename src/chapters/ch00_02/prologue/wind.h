#pragma once
/// The gusts that the cleaner robot raises, and the things in the room that answer them.

#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/service.h"
#include "platform/scene/signal.h"

class ParticleSystem;

/// Passes the news on, and remembers nothing: whatever appears in mid-gust is calm until the next.
class WindMgr : public Service {
public:
    static WindMgr& Get() { return Use<WindMgr>(); }

    using OnStartWind = Signal<float>;
    using OnStopwind = Signal<>;
    OnStartWind StartWind;
    OnStopwind StopWind;

    static void DoStartWind(float force) { Get().StartWind.Emit(force); }
    static void DoStopWind() { Get().StopWind.Emit(); }
};

/// Something that answers the wind.
class windcontrol : public Component {
protected:
    virtual void startwind(float force) = 0;
    virtual void stopwind() = 0;
    /// Notes the particle systems of its children.
    virtual void getchilds();

    /// Tosses what it drives about, once a frame, while it blows.
    virtual void blowwind(float /*force*/) {}

    void OnStart() override;

    /// The current swing of a gust, and its phase in radians.
    float windforce = 0;
    float num = 0;
    std::vector<Ref<ParticleSystem>> liziList;
    /// No receiver times its gusts yet, so this stays empty.
    std::vector<float> timeList;
};

/// Its children are the dust and leaves that blow about during a gust.
class windcomes : public windcontrol {
    void startwind(float force) override;
    void stopwind() override;
    void getchilds() override;
    void OnStart() override;
    void Step() override { blowwind(theForce); }
    /// Tosses the dust on the ground up and down.
    void blowwind(float force) override;

    /// Each system's own start speed.
    std::vector<float> speedList;
    Ref<ParticleSystem> windland;
    /// Only a receiver with something to blow about ever blows.
    bool blow = false;
    float theForce = 0;
};

/// Its children are the motes that hang in still air.
class nowind : public windcontrol {
    void startwind(float force) override;
    void stopwind() override;
};

/// Makes a skeleton sway, gently or hard.
class windscale : public windcontrol {
public:
    int objectID = 0;
    /// The animations for a weak wind, a strong one and none, and the time scales of the first two.
    std::string playAnimations, playAnimationb, stopAnimation;
    float swind = 1, bwind = 1;
    bool playLoop = false;
    SETTINGS(windcontrol, objectID, playAnimations, playAnimationb, stopAnimation, swind, bwind, playLoop)

private:
    void startwind(float force) override;
    void stopwind() override;
};
