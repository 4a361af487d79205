#pragma once
/// Hint icons: a picture in a thought bubble over a hero, for a few seconds.

#include <string>

#include "platform/content/template.h"
#include "platform/scene/component.h"

class Pool;
class ScaleTween;
class SpriteWidget;

class HintMgr : public Component {
public:
    std::string poolName;
    Template hintPrefab;
    SETTINGS(Component, poolName, hintPrefab)

    /// Empty until the scene's manager has started.
    static Ref<HintMgr> Get() { return m_Instance; }

    /// False if no skeleton is registered under `objectID`.
    bool AddHint(int objectID, const std::string& hintName, float duration);
    void RemoveHint(Object& icon);
    /// Whether any icon has gone since the last one was shown.
    bool CompleteHint() const { return m_CompleteHint; }

private:
    void OnStart() override;

    static inline Ref<HintMgr> m_Instance;
    Ref<Pool> m_Pool;
    bool m_CompleteHint = false;
};

class HintController : public Component {
public:
    /// Only the top two have a layout.
    enum class Type { LeftTop, RightTop, LeftBottom, RightBottom };

    Ref<Object> border;
    Ref<SpriteWidget> content;
    Ref<Object> anchor;
    SETTINGS(Component, border, content, anchor)

    Vec3 offset{0};
    int followObjectID = -1;

    void SetHint(const std::string& hintName, float duration, Type type, int followObject);

private:
    void OnCreate() override;
    void LateStep() override;
    Routine DestroyHint(float time);

    Ref<ScaleTween> tweenScale;
};
