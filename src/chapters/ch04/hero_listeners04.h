#pragma once
/// What Kyo's and DD's animations lead to in the garbage marsh: the first meeting with the collector, the flight down
/// the slope, DD's rescue of Kyo, Jamie joining the two, DD's leaps, the shell he holds up, and the finale's poses.

#include "chapters/common/dd_listener.h"
#include "chapters/common/kyo_listener.h"

class KYO_AnimationStateListener04 : public KyoListener {
public:
    KYO_AnimationStateListener04();

private:
    /// His landings sound of what he lands on, when they are heard at all.
    void SoundLanding();
    /// Jamie comes flying in to join them, and from now on follows.
    void BringJamie();
    /// The collector's first sight sends him running: his idle is a cower, and he keeps close to DD.
    void TakeFright();
    void RideDDsHead();
};

class DD_AnimationStateListener04 : public DDListener {
public:
    DD_AnimationStateListener04();

private:
    void TakeFright();
    /// Kyo standing on the first lift's deck goes up and down with it while DD leaps aboard.
    void CarryKyoOnLift(bool aboard);
    void PickUpShell();
    void PlantShell();
    /// The garbage bag and the well cover of the lower yard.
    void PickUpLoad();
    void PutDownLoad();
    void HoldLoad(Object& load);
    void PutDownBag(Object& bag);
    void PutDownCover(Object& cover);
    bool Stands(int zone) const;
    void SendKyoAhead();
    /// The walls that keep Kyo on his head while he carries him.
    void HoldKyoOnHead(bool hold);
};
