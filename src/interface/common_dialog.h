#pragma once

#include <functional>
#include <string>

#include "platform/scene/component.h"

class AlphaTween;
class Label;

/// A message with up to two buttons, which closes after either. Fill it with `init`, then `Open` it.
class CommonDialog : public Component {
public:
    using Choice = std::function<void()>;

    Ref<Label> title;
    Ref<Object> confirm, cancel;
    SETTINGS(Component, title, confirm, cancel)

    /// A button without an action is not shown.
    void init(std::string text, Choice confirmCall, Choice cancelCall, std::string confirmText, std::string cancelText);
    void Open() { Owner().SetActive(true); }
    void Close() { Owner().SetActive(false); }
    void OnConfirm() { Choose(*confirm, m_confirmCall); }
    void OnCancel() { Choose(*cancel, m_cancelCall); }
    METHODS(Component, Open, Close, OnConfirm, OnCancel)

private:
    void OnCreate() override;
    void OnEnable() override;
    void TweenAlphaFinieshed();
    /// Takes a copy, since an action may fill the dialog again.
    void Choose(const Object& button, Choice action);

    Choice m_confirmCall, m_cancelCall;
    bool m_locked = false;
    Ref<AlphaTween> m_ta;
};
