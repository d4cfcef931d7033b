/*
 * Gathers the objects whose layout must run again and lays them out together in Run. Mark climbs
 * from the changed object to the first one that no enabled group places, and queues that root
 * once. Run takes the whole queue, and for each root fits its size and then arranges downwards
 * through nested groups, horizontally first and vertically second. Whatever the layouts mark on
 * the way waits for the next round.
 */
#include "engine/ui/layout/LayoutQueue.h"

#include "engine/core/AppStatic.h"
#include "engine/ui/Enabled.h"
#include "engine/ui/Ui.h"
#include "engine/ui/layout/ContentFitter.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutGroup.h"

#include <algorithm>

namespace Engine::LayoutQueue {

namespace {

/// A layout may resize what another one is in. More rounds than this means that two of them disagree, and
/// the rest is left to the next frame.
constexpr int MaxRounds = 8;

// Both hold references rather than plain pointers, because a root may be destroyed between its
// mark and its turn in Run.
struct Queue {
    std::vector<Ref<SceneObject>> due;
    Ref<SceneObject> running;
};
AppStatic<Queue> queue;

bool LaysOut(const SceneObject& object) {
    return EnabledComponent<LayoutGroup>(object) || EnabledComponent<ContentFitter>(object);
}

bool IsPlacedByParent(const SceneObject& object) {
    const auto* element = EnabledComponent<LayoutElement>(object);
    return object.Parent() && EnabledComponent<LayoutGroup>(*object.Parent()) &&
           !(element && element->IsIgnored());
}

// Called for roots only. A fitter on a nested child is heard through RequestedSize instead, when a
// group asks what length that child wants.
void Fit(const SceneObject& object, int axis) {
    if (const auto* fitter = EnabledComponent<ContentFitter>(object)) {
        if (const std::optional<float> size = fitter->FittedSize(axis)) {
            fitter->GetRect().SetSize(axis, *size);
        }
    }
}

// The group places its children before the descent, so a nested group already has its new length
// along this axis when it arranges its own children.
void Arrange(const SceneObject& object, int axis) {
    if (auto* group = EnabledComponent<LayoutGroup>(object)) {
        group->Arrange(axis);
        for (const SceneObject* child : object.Children()) {
            if (child->IsActive() && IsPlacedByParent(*child)) {
                Arrange(*child, axis);
            }
        }
    }
}

/// Widths come first, since the height of a text or a grid depends on its width.
void LayOut(SceneObject& root) {
    ++Ui::WorkDone().layouts;
    queue->running = &root;
    for (const int axis : {0, 1}) {
        Fit(root, axis);
        Arrange(root, axis);
    }
    queue->running = nullptr;
}

} // namespace

void Mark(SceneObject& object) {
    if (!object.IsActive() || !LaysOut(object)) {
        return;
    }
    SceneObject* root = &object;
    while (IsPlacedByParent(*root)) {
        root = root->Parent();
    }
    // A mark on the root being laid out is dropped, or a layout that marks itself while it sets
    // sizes would come round again until the rounds run out.
    if (queue->running != root && std::find(queue->due.begin(), queue->due.end(), root) == queue->due.end()) {
        queue->due.emplace_back(root);
    }
}

void MarkWithParent(SceneObject& object) {
    Mark(object);
    if (object.IsActive() && IsPlacedByParent(object)) {
        Mark(*object.Parent());
    }
}

void Run() {
    for (int round = 0; round < MaxRounds && !queue->due.empty(); ++round) {
        // The exchange empties the queue first, so marks made during this loop go into a new list
        // and do not disturb the one being walked.
        for (const Ref<SceneObject>& root : std::exchange(queue->due, {})) {
            // Since the mark, the root may have been destroyed, switched off or moved into another
            // group.
            if (root && root->IsActive() && !IsPlacedByParent(*root)) {
                LayOut(*root);
            }
        }
    }
}

float RequestedSize(const RectTransform& item, int axis) {
    const auto* element = EnabledComponent<LayoutElement>(item.Object());
    // Zero is a real request and only a negative size means none. An element asking for 120 wins
    // over a fitter's 80, an element with -1 leaves the 80, and with neither the result is -1.
    if (element && element->PreferredSize()[axis] >= 0) {
        return element->PreferredSize()[axis];
    }
    const auto* fitter = EnabledComponent<ContentFitter>(item.Object());
    return fitter ? fitter->FittedSize(axis).value_or(-1) : -1;
}

} // namespace Engine::LayoutQueue
