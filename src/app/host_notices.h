/// Shows over the game what a phone would: toasts, alerts, the privacy page, and where a shared picture went.
#pragma once

#include "platform/host/host.h"

class Object;

class HostNotices : public Service {
public:
    HostNotices();

private:
    void Show(const Host::Notice& notice);

    Ref<Object> m_Card;
};
