#pragma once
/// The interface's pictures.

#include <memory>
#include <string>

#include "platform/ui/widget.h"

class Art;
class Image;

/// A piece of art, one pixel to a canvas unit unless `size` says otherwise. With no art, a rectangle of its tint.
class SpriteWidget : public Widget {
public:
    std::string art;
    /// How much of the art's left and right, and top and bottom, keeps its size while the middle stretches.
    Vec2 slices{0};
    /// How much of it shows, from the left, as a bar fills: 1 is all of it, 0 none.
    float fillAmount = 1;
    SETTINGS(Component, art, slices, fillAmount, size, pivot, depth, tint)

    /// Shows other art, at that art's own size.
    void ShowArt(std::string name);
    Vec2 Size() const override;

    void Lint() override { FindArt(); }

protected:
    const Art* FindArt() const;
    /// Whether anything of `area` shows, and if so, cuts it and the `part` of the picture on it back to the fill.
    bool Filled(Rect& area, Rect& part) const;
    void DrawContent(DrawList& list, Color color) override;

private:
    Vec2 NaturalPivot() const override;
};

/// A sprite whose pixels logic can read, or replace with an image made at run time.
class TextureWidget : public SpriteWidget {
public:
    /// Shown in place of the art, stretched to `size`.
    std::shared_ptr<const Image> image;

    /// The image, or else the art at the widget's size; null with neither.
    std::shared_ptr<const Image> Pixels() const;

private:
    void DrawContent(DrawList& list, Color color) override;
};
