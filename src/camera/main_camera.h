#pragma once

#include "platform/render/camera.h"

/// That component of the main camera; empty in a scene without either.
template <class T>
Ref<T> OnMainCamera() {
    const Ref<Camera> camera = Camera::Main();
    return camera ? camera->Sibling<T>() : nullptr;
}
