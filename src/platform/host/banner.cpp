#include "platform/host/banner.h"

#include "platform/content/template.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/label.h"

namespace {

constexpr Vec2 kPadding{48, 24};

/// A copy of the template "Host/<name>" in place of the last such; none in a scene without an interface.
Ref<Object> LayOverInterface(const std::string& name) {
    for (const Object* root : World::Get().Roots()) {
        if (const Ref<Canvas> canvas = root->GetInChildren<Canvas>()) {
            if (const Ref<Object> last = canvas->Owner().Child(name + "(Clone)")) last->Destroy();
            return Template::Load("Host/" + name).Instantiate(canvas->Owner());
        }
    }
    return {};
}

}  // namespace

void ShowBanner(const std::string& text) {
    const Ref<Object> banner = LayOverInterface("Banner");
    if (!banner) return;
    Label& label = *banner->GetInChildren<Label>();
    label.text = text;
    banner->Child("Back")->Get<Widget>()->size = label.Size() + 2.f * kPadding;
}

void ShowPrivacyPage() {
    LayOverInterface("Privacy");
}
