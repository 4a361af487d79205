/*
 * Shows the host's notices on a card over the UI layer, one at a time: a new notice destroys the
 * card before it.
 */
#include "app/host_notices.h"

#include "platform/content/template.h"
#include "platform/render/camera.h"
#include "platform/ui/label.h"
#include "platform/ui/tween.h"

namespace {

constexpr Vec2 kPadding{100, 60};
constexpr float kShortestShowing = 2.5f;
constexpr float kSecondsPerByte = 0.04f;

}  // namespace

HostNotices::HostNotices() {
    Use<Host>().noticeShown.Subscribe(*this, &HostNotices::Show);
}

void HostNotices::Show(const Host::Notice& notice) {
    const Ref<Camera> canvas = Camera::ForLayer(Layer("UI"));
    // With no UI camera the notice is dropped, and an earlier card is left alone.
    if (!canvas) return;
    if (m_Card) m_Card->Destroy();
    m_Card = Template::Load("host_notice").Instantiate(canvas->Owner());
    Label& label = *m_Card->GetInChildren<Label>();
    label.text = notice.text;
    // The text must be set before this, since the card is sized from the label.
    m_Card->Get<Widget>()->size = label.Size() + kPadding;
    // A text of 50 bytes gives 2.5 + 0.04 × 50 = 4.5 seconds.
    m_Card->Get<AlphaTween>()->delay = kShortestShowing + kSecondsPerByte * notice.text.size();
}
