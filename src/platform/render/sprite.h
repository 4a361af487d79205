/// A piece of art in the world, with its pivot on the object.
#pragma once

#include <string>

#include "platform/render/draw_list.h"
#include "platform/render/drawable.h"

class Sprite : public Drawable {
public:
    /// With none, the sprite is a rectangle of its tint, centred on the object.
    std::string art;
    /// In world units, where it is not the art's own; 0 keeps the art's width or height.
    Vec2 size{0};
    /// Repeats the art to fill `size`, in place of stretching it.
    bool tile = false;
    bool flipX = false;
    bool flipY = false;
    Blend blend = Blend::Normal;
    SETTINGS(Component, art, size, tile, flipX, flipY, blend, tint, sortingOrder, material)

    void Draw(DrawList& list) override;
    void Lint() override;

private:
    Vec2 Flip() const { return {flipX ? -1 : 1, flipY ? -1 : 1}; }
    void DrawTiles(DrawList& list, const Art& picture, const Rect& area) const;
};
