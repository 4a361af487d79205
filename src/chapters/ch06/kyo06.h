#pragma once
/// Kyo aboard the whale ship. Besides carrying he keeps the electric room's pipe puzzle: which pipes he has fitted,
/// which place he last asked about, and how a pipe's free end gets into his hand.

#include <vector>

#include "chapters/common/kyo_character.h"
#include "chapters/common/kyo_ladder.h"

class TriggerConfigParameter;

class KYO_Character06 : public KyoCharacter {
public:
    bool hasInteractInspector = false;
    /// The listener notes that he has once had the short pipe in his hand.
    bool hasPickedShortPipe = false;
    /// The check place he last asked at.
    int checkPipeId = 0;

    KYO_Character06();

    static Ref<KYO_Character06> Get() { return KyoCharacter::Get().As<KYO_Character06>(); }

    /// The steel pipe has been joined to the one from the memory.
    bool HasPipeConnect() const;
    /// The door bar still hangs on the window.
    static bool CheckDoorknobOnWindow();

    /// Takes the free end of the pipe he is about to pick up into his left hand, drawn in front of the room.
    void PickUpPipeline();
    /// Notes a pipe as fitted; false if it already was.
    bool InstallPipeline(int id);
    bool CheckPipelineComplete(int id) const;
    /// Takes at once the idle, walk or jump that suits how he moves and what he carries, as after a scripted pose.
    void UpdateAniState() { ChooseAnimationNow(); }
    /// The stretch of ground he last rolled onto that has sounds of its own, if any.
    Ref<TriggerConfigParameter> GetConfigTrigger() const;

private:
    void OnCreate() override;

    /// The pipes fitted so far, each once.
    std::vector<int> completePipelines;
};

/// A ladder of the ship, known to Kyo's listener by its object's name.
class Ladder06 : public KyoLadder {};
