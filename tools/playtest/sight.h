#pragma once
/// What a player can tell by looking at the game. Nothing here changes it.
/// An "obstacle" is the reason why something cannot be done now, or empty if it can.

#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/content/data.h"
#include "platform/scene/component.h"

class ClickArea;
class UI_Interactive;

/// Active or not, depth first.
std::vector<Object*> AllObjects();
std::vector<Object*> ObjectsWithin(Object& root);
/// Those active in the scene, depth first.
std::vector<Object*> ActiveObjects();

/// Whether a component's kind is a `T`, found once for each kind. A route looks through every component of the scene
/// on every frame that it waits, and asking each one afresh took a good part of a route's time.
template <class T>
bool IsKindOf(const Component& component) {
    // By the address of its type's record, which is quick to look up. A kind with two records is merely found twice.
    static std::unordered_map<const std::type_info*, bool> known;
    const auto [kind, isNew] = known.try_emplace(&typeid(component));
    if (isNew) kind->second = dynamic_cast<const T*>(&component) != nullptr;
    return kind->second;
}

/// The `T`s, not yet destroyed, on these objects.
template <class T>
std::vector<T*> KindOn(const std::vector<Object*>& objects) {
    std::vector<T*> all;
    for (const Object* object : objects) {
        for (const std::unique_ptr<Component>& component : object->Components()) {
            if (!component->IsDestroyed() && IsKindOf<T>(*component)) all.push_back(static_cast<T*>(component.get()));
        }
    }
    return all;
}

template <class T>
std::vector<T*> AllOf() {
    return KindOn<T>(AllObjects());
}

/// The `T`s on objects that are active in the scene. Inactive branches, such as pools, are not looked into, which
/// spares a route most of the scene on every frame that it waits for something to show.
template <class T>
std::vector<T*> ActiveOf() {
    return KindOn<T>(ActiveObjects());
}

/// Whether the game has asked for a scene whose index is only reserved.
bool ReachedReservedScene();
/// The current scene, or the one just asked for if its index is only reserved.
std::string SceneReached();

/// A number, or `kyo`, `dd`, `jamie` or `human`.
int ReadObjectID(const Data& data);
Ref<Object> ObjectByID(int id);
/// What a skeleton plays on its first track.
std::string AnimationOf(int id);

/// Whether the hero is on the way to where the player tapped.
bool IsWalking();
bool IsWalkingBarred();
/// Why a tap would not make the hero walk.
std::string ControlObstacle();
std::vector<std::string> DescribeHeroesAndPrompts();

/// The object that a touch at this screen position would reach.
Ref<Object> TouchedAt(Vec2 position);
/// Why the object cannot be seen.
std::string SightObstacle(const std::string& path);
/// Whether a label that can be seen has this in it, however its lines are broken.
bool LabelShows(std::string_view text);

/// Where to put a finger.
struct Aim {
    Vec2 position{0};
    std::string obstacle;
};
/// A widget must be in sight and be what the touch reaches; a thing in the world must be on the screen, under no
/// button.
Aim AimAt(Object& object);
/// The areas that a finger can get at.
std::vector<Ref<ClickArea>> ReachableAreas();

/// Somewhere to touch, as a route writes it: an object's path, `[x, y]` in fractions of the screen from its bottom
/// left, or `{world: [x, y, z]}`.
class Place {
public:
    explicit Place(const Data& data);
    Aim Look() const;
    /// Whatever may lie over it, as the end of a drag.
    Vec2 Position() const;

private:
    std::string m_Path;
    Vec3 m_Point{0};
    bool m_InWorld = false;
};

/// A prompt as a route names it: a field's id, `jump`, `together`, `up`, `down` or `any`.
class PromptName {
public:
    explicit PromptName(const Data& data);
    /// Empty unless it is on offer.
    Ref<UI_Interactive> Find() const;

private:
    std::string m_Name;
};

std::vector<UI_Interactive*> PromptsOnOffer();
