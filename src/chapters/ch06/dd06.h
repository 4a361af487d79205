#pragma once
/// DD aboard the whale ship: he reaches things at three heights, lays the steel bridge across the memory's gap, and
/// sends the magnet bot to set Kyo down.

#include "chapters/common/dd_character.h"

class TriggerConfigParameter;

class DD_Character06 : public DDCharacter {
public:
    /// Set in a scene where the ship has already left.
    bool checkShipLunched = false;
    SETTINGS(DDCharacter, checkShipLunched)

    /// The steel bridge lies across its gap.
    bool hasBuildBridge = false;
    /// The magnet bot has reached the place where it lets Kyo go.
    bool beginRescuingKYO = false;
    bool hasInteractInspector = false;

    DD_Character06();

    static Ref<DD_Character06> Get() { return DDCharacter::Get().As<DD_Character06>(); }

    // Where a thing lies for him, measured up from his feet: at his hands, at his chest, or above his head.
    bool CheckHeightLevel1(Vec3 worldPos) const;
    bool CheckHeightLevel2(Vec3 worldPos) const;
    bool CheckHeightLevel3(Vec3 worldPos) const;

    /// He holds the bridge at one of its two ends, facing across the gap.
    bool CheckPutDownSteelBridge() const;
    static bool CheckDoorknobOnWindow();
    /// The stretch of floor he last stepped onto that has sounds of its own, if any.
    Ref<TriggerConfigParameter> GetConfigTrigger() const;

    /// Turns the magnet bot towards the place where it will let Kyo go, and takes away what turns it back.
    static void PreRescueKyo();
    /// The bot is there: Kyo, held by the magnet, stops moving by himself.
    void RescueKyo();

private:
    void OnCreate() override;
    void ShowScriptedWalk() override;
};

/// The steel bridge's volume: DD may take the bridge only from below it, an arrow shows him the way, and once the
/// bridge is laid its ends can be stood on.
class BridgeInteractiveCheck : public Component {
public:
    Ref<Object> anchor;
    /// DD takes the bridge only while his feet are below this.
    Ref<Object> criticalPos;
    Vec3 m_OffsetAnchor{2.85f, 0, 0};
    SETTINGS(Component, anchor, criticalPos, m_OffsetAnchor)

private:
    void OnTriggerStay(Shape& other) override;
    void OnTriggerExit(Shape& other) override;
    void Step() override;

    Ref<DD_Character06> m_DD;
};
