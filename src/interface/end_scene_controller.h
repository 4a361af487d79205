#pragma once

#include <string>

#include "platform/scene/component.h"

/// The buttons of the last scene: links to the game's pages on the web, and the way out.
class EndSceneController : public Component {
public:
    /// A link without an address is not shown.
    struct Link {
        Ref<Object> button;
        std::string address;
        RECORD(button, address)
    };

    Link facebook, weibo, site;
    SETTINGS(Component, facebook, weibo, site)

    void Facebook();
    void Weibo();
    void OpenSite();
    void Quit();
    METHODS(Component, Facebook, Weibo, OpenSite, Quit)

private:
    void OnCreate() override;
};
