/*
 * Adds the rendering types to the given registry in two groups, first the components and then the
 * effects; this call registers no type outside them.
 */
#include "platform/render/register.h"

#include "platform/content/types.h"
#include "platform/render/camera.h"
#include "platform/render/camera_effects.h"
#include "platform/render/light.h"
#include "platform/render/monitor.h"
#include "platform/render/particles.h"
#include "platform/render/sprite.h"

void RegisterRender(Types& types) {
    types.Add<Camera, Monitor, Sprite, Light, ParticleSystem, WindZone>();
    types.Add<BlurEffect, BloomEffect, FilmNoiseEffect, VignetteEffect>();
}
