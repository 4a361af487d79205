#include "platform/host/banner.h"

#include "platform/content/template.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/label.h"

namespace {

constexpr Vec2 kPadding{48, 24};

}  // namespace

void ShowBanner(const std::string& text) {
    Ref<Canvas> canvas;
    for (const Object* root : World::Get().Roots()) {
        if (!canvas) canvas = root->GetInChildren<Canvas>();
    }
    if (!canvas) return;

    if (const Ref<Object> last = canvas->Owner().Child("Banner(Clone)")) last->Destroy();
    const Object& banner = Template::Load("Host/Banner").Instantiate(canvas->Owner());
    Label& label = *banner.GetInChildren<Label>();
    label.text = text;
    banner.Child("Back")->Get<Widget>()->size = label.Size() + 2.f * kPadding;
}
