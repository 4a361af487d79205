/*
 * Hides the button of a link whose address is empty as soon as the component is created, and
 * passes the buttons' presses to the host.
 */
#include "interface/end_scene_controller.h"

#include "platform/host/host.h"

void EndSceneController::OnCreate() {
    for (const Link& link : {facebook, weibo, site}) {
        if (link.button) link.button->SetActive(!link.address.empty());
    }
}

void EndSceneController::Facebook() {
    Use<Host>().OpenAddress(facebook.address);
}

void EndSceneController::Weibo() {
    Use<Host>().OpenAddress(weibo.address);
}

void EndSceneController::OpenSite() {
    Use<Host>().OpenAddress(site.address);
}

void EndSceneController::Quit() {
    Use<Host>().Quit();
}
