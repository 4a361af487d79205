/*
 * Adds the interface's components to `Types`: the canvas and its anchor, the widgets, and those
 * that handle touch, scrolling and tweens.
 */
#include "platform/ui/register.h"

#include "platform/content/types.h"
#include "platform/ui/canvas.h"
#include "platform/ui/click_area.h"
#include "platform/ui/label.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/sprite_widget.h"
#include "platform/ui/tween.h"

void RegisterWidgets(Types& types) {
    types.Add<Canvas, ScreenAnchor, Widget, Panel, SpriteWidget, TextureWidget, Label, Typewriter>();
    types.Add<ClickArea, ScrollView, AlphaTween, ScaleTween, PositionTween>();
}
