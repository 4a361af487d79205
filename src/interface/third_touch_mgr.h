#pragma once
/// Robot cards: a firm press on a robot tells its name, maker, model and use.

#include <string>

#include "platform/content/template.h"
#include "platform/scene/component.h"

class AlphaTween;
class Label;
class Pool;
class ScaleTween;
class SpriteWidget;

class ThirdTouchMgr : public Component {
public:
    std::string poolName;
    Template cardPrefab;
    SETTINGS(Component, poolName, cardPrefab)

    /// Empty until the scene's manager has started.
    static Ref<ThirdTouchMgr> Get() { return m_Instance; }

    void AddIntro(int robotID);
    /// Takes a card away, and lets the next firm press open another.
    void RemoveIntro(Object& card);

private:
    void OnStart() override;

    static inline Ref<ThirdTouchMgr> m_Instance;
    Ref<Pool> m_Pool;
};

/// One card. A tap closes it.
class UI_ThirdTouchController : public Component {
public:
    Ref<Object> content;
    Ref<SpriteWidget> background;
    Ref<Label> robotName, company, type, usage;
    SETTINGS(Component, content, background, robotName, company, type, usage)

    /// A robot without a card shows nothing.
    void SetData(int id);
    void Play(bool forward);

private:
    void OnCreate() override;
    void OnClick() override;
    Routine Close();

    Ref<ScaleTween> m_Ts;
    Ref<AlphaTween> m_Ta;
    bool m_Close = false;
};
