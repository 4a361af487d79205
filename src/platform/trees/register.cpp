/*
 * Ties the names that content writes for nodes to the classes that `TreeBuilder` makes from them.
 * The small functions serve as template arguments of `ForEachLeaf`, so names such as `activate`
 * and `destroy` need no leaf class of their own. The path type given with each decides whether its
 * targets are objects or components.
 */
#include "platform/trees/register.h"

#include "platform/content/types.h"
#include "platform/trees/behaviour_tree.h"
#include "platform/trees/branches.h"
#include "platform/trees/leaves.h"

namespace {

// The flag is a template parameter because `ForEachLeaf` calls its action with the target alone.
template <bool active>
void SetActive(Object& object) {
    object.SetActive(active);
}

template <bool enabled>
void SetEnabled(Component& component) {
    component.SetEnabled(enabled);
}

// Acts on the component and not on its object, which is what sets `remove` apart from `destroy`.
void Remove(Component& component) {
    component.Destroy();
}

void DestroyObject(Object& object) {
    object.Destroy();
}

}  // namespace

void RegisterTrees(Types& types) {
    types.Add<BehaviourTree>();

    types.AddAs<Sequence>("sequence");
    types.AddAs<Selector>("selector");
    types.AddAs<Parallel>("parallel");
    types.AddAs<Race>("race");
    types.AddAs<Repeat>("repeat");
    types.AddAs<UntilSuccess>("until");
    types.AddAs<Invert>("invert");
    types.AddAs<Succeed>("succeed");

    types.AddAs<WaitLeaf>("wait");
    types.AddAs<ForEachLeaf<ObjectPath, SetActive<true>>>("activate");
    types.AddAs<ForEachLeaf<ObjectPath, SetActive<false>>>("deactivate");
    types.AddAs<ForEachLeaf<ObjectPath, DestroyObject>>("destroy");
    types.AddAs<ForEachLeaf<ComponentPath, SetEnabled<true>>>("enable");
    types.AddAs<ForEachLeaf<ComponentPath, SetEnabled<false>>>("disable");
    types.AddAs<ForEachLeaf<ComponentPath, Remove>>("remove");
    types.AddAs<StartTreeLeaf>("start");
    types.AddAs<ClipLeaf>("clip");
    types.AddAs<TweenLeaf>("tween");
    types.AddAs<ParentLeaf>("hang");
    types.AddAs<CallLeaf>("call");
    types.AddAs<SetLeaf>("set");
    types.AddAs<CheckLeaf>("check");
    types.AddAs<StoreLeaf>("store");
}
