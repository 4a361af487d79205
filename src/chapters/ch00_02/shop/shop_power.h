#pragma once
/// The shop's electricity, and the lights and the screen that depend on it.

#include "platform/scene/component.h"
#include "platform/trees/node.h"

class ShopElectricController : public Component {
public:
    /// DD has thrown the main switch.
    bool open = false;

    static Ref<ShopElectricController> Get() { return m_Instance; }
    void SetOpen(bool power) { open = power; }
    METHODS(Component, SetOpen)

private:
    void OnStart() override { m_Instance = this; }

    static inline Ref<ShopElectricController> m_Instance;
};

/// Lights the floors that it names, if there is power, and has DD take his bulb out again.
class ControlShopLight : public Node {
public:
    bool firstFloorLight = false;
    bool secondFloorLight = false;
    SETTINGS(Node, firstFloorLight, secondFloorLight)

private:
    Status Tick() override;
};

/// Takes the events of the light rig's clips.
class Scene02AnimationListener : public Component {
public:
    /// Each lamp goes from flickering on to burning steadily.
    void EndShop1FLight1() { Play("shop1F_Light1_1"); }
    void EndShop1FLight2() { Play("shop1F_Light2_1"); }
    void EndShop1FLight3() { Play("shop1F_Light3_1"); }
    /// Daylight falls on the second Kyo, who starts to charge.
    void ChangeShop2fLight();
    void PlayMovie();
    METHODS(Component, EndShop1FLight1, EndShop1FLight2, EndShop1FLight3, ChangeShop2fLight, PlayMovie)

private:
    void Play(std::string_view clip);
};
