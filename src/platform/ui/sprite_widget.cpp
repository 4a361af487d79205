/*
 * Works out which rectangle a picture covers and which part of the picture goes on it, then queues
 * both on the draw list. Drawing starts from Bounds(), which calls back into Size() and
 * NaturalPivot() here, so a sprite with neither set takes both from its art. Filled() cuts each
 * rectangle before it is queued, so plain fills, whole art, slices and run-time images shrink
 * alike.
 */
#include "platform/ui/sprite_widget.h"

#include <array>

#include "platform/render/art.h"
#include "platform/render/draw_list.h"

namespace {

/// The corners of the nine slices, along the diagonal.
std::array<Vec2, 4> Cuts(const Rect& whole, Vec2 margin) {
    // Wider margins would make the inner cuts cross. At a width of 10, a margin of 8 becomes 5 and
    // both cuts meet in the middle.
    margin = glm::min(margin, whole.Size() / 2.f);
    return {whole.min, whole.min + margin, whole.max - margin, whole.max};
}

Rect Slice(const std::array<Vec2, 4>& cuts, int column, int row) {
    return {{cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y}};
}

}  // namespace

const Art* SpriteWidget::FindArt() const {
    return art.empty() ? nullptr : Art::Find(art);
}

void SpriteWidget::ShowArt(std::string name) {
    art = std::move(name);
    const Art* picture = FindArt();
    size = picture ? picture->Size() : Vec2(0);
}

Vec2 SpriteWidget::Size() const {
    // A zero size stands for the art's own, so the art is looked up just in that case.
    const Art* picture = size == Vec2(0) ? FindArt() : nullptr;
    return picture ? picture->Size() : size;
}

Vec2 SpriteWidget::NaturalPivot() const {
    const Art* picture = FindArt();
    return picture ? picture->Bounds().FractionAt({0, 0}) : Vec2(0.5f);
}

bool SpriteWidget::Filled(Rect& area, Rect& part) const {
    const Rect whole = Bounds();
    // The end is measured on the whole widget, not on `area`, so that slices fill as one bar. With
    // bounds from 0 to 100 and a fill of 0.5, a slice from 40 to 80 is cut at 50 and keeps a
    // quarter of its part.
    const float end = whole.min.x + whole.Size().x * glm::clamp(fillAmount, 0.f, 1.f);
    if (area.max.x > end) {
        const float kept = Progress(end - area.min.x, area.Size().x);
        area.max.x = end;
        part.max.x = part.min.x + part.Size().x * kept;
    }
    return !area.Empty() && !part.Empty();
}

void SpriteWidget::DrawContent(DrawList& list, Color color) {
    Rect area = Bounds(), part = Rect::Unit();
    if (art.empty()) {
        if (Filled(area, part)) list.AddFill(area, color);
        return;
    }
    const Art* picture = FindArt();
    if (!picture) return;
    if (slices == Vec2(0)) {
        if (Filled(area, part)) list.AddArt(*picture, area, color, part);
        return;
    }
    const auto areas = Cuts(Bounds(), slices);
    // The same margins as fractions of the picture: 10 on art 40 wide is 0.25.
    const auto parts = Cuts(Rect::Unit(), slices / picture->Size());
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            area = Slice(areas, column, row);
            part = Slice(parts, column, row);
            if (Filled(area, part)) list.AddSlice(*picture, area, color, part);
        }
    }
}

std::shared_ptr<const Image> TextureWidget::Pixels() const {
    const Art* picture = image ? nullptr : FindArt();
    if (!picture) return image;
    // Rasterized anew on each call, so a caller that reads repeatedly should keep the result.
    return std::make_shared<Image>(picture->Rasterize(Size(), {0, 0}, Size()));
}

void TextureWidget::DrawContent(DrawList& list, Color color) {
    if (!image) return SpriteWidget::DrawContent(list, color);
    Rect area = Bounds(), part = Rect::Unit();
    if (Filled(area, part)) list.AddImage(image, area, color, part);
}
