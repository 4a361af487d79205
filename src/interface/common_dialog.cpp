/*
 * Accepts one choice per opening: `Choose` sets a lock that `OnEnable` clears, then runs the
 * action and closes.
 */
#include "interface/common_dialog.h"

#include "platform/ui/label.h"
#include "platform/ui/tween.h"

void CommonDialog::init(std::string text, Choice confirmCall, Choice cancelCall, std::string confirmText,
                        std::string cancelText) {
    title->text = std::move(text);
    m_confirmCall = std::move(confirmCall);
    m_cancelCall = std::move(cancelCall);
    confirm->SetActive(bool(m_confirmCall));
    cancel->SetActive(bool(m_cancelCall));
    confirm->GetInChildren<Label>()->text = std::move(confirmText);
    cancel->GetInChildren<Label>()->text = std::move(cancelText);
}

void CommonDialog::OnCreate() {
    m_ta = Sibling<AlphaTween>();
    if (m_ta) m_ta->finished.Subscribe(*this, &CommonDialog::TweenAlphaFinieshed);
}

void CommonDialog::OnEnable() {
    m_locked = false;
    if (m_ta) m_ta->Restart();
}

void CommonDialog::TweenAlphaFinieshed() {
    // A fade that ends at any other value, such as 1, leaves the dialog open.
    if (m_ta->Value() == 0) Close();
}

void CommonDialog::Choose(const Object& button, Choice action) {
    // Locked before the action runs, so a second tap during it does nothing.
    if (std::exchange(m_locked, true)) return;
    if (const Ref<ScaleTween> press = button.Get<ScaleTween>()) press->Restart();
    if (action) action();
    Close();
}
