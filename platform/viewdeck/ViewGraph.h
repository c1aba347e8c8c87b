// The live view tree. The graph expands a root node into the tree a person
// sees: it calls the bodies of view types, keeps per identity (structural path
// plus explicit keys) their state, platform views, pressed state and tasks,
// applies styles and environment values, and shows presentations. A body's
// reads of observable properties are tracked; a change marks its view dirty,
// and dirty views are rebuilt once per turn of the main loop (flush() does it
// at once). After each rebuild the graph runs disappear and appear actions,
// cancels and starts view-bound tasks, runs onChange actions whose value
// changed, and moves keyboard focus where focus bindings ask. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/panelo/View.h"
#include "platform/viewdeck/Environment.h"
#include "platform/viewdeck/Node.h"

namespace penloom::platform::viewdeck {

class ViewGraph {
public:
    // Builds the tree at once. Platform views of wrappers are added as
    // subviews of `platformHost` when one is given.
    explicit ViewGraph(Node root, EnvironmentValues environment = {},
                       std::weak_ptr<panelo::View> platformHost = {});
    // Runs the disappear actions of every node and cancels their tasks.
    ~ViewGraph();
    ViewGraph(const ViewGraph&) = delete;
    ViewGraph& operator=(const ViewGraph&) = delete;

    // The expanded tree. Node pointers and references into it stay valid until
    // the next flush.
    const Node& root() const;
    const Node* node(NodeId id) const;
    std::optional<NodeId> parent(NodeId id) const;
    // The environment a node sees (after its own edits).
    EnvironmentValues environment(NodeId id) const;

    // Rebuilds dirty views now (instead of at the next turn) and runs the
    // lifecycle work that follows, until nothing is left dirty.
    void flush();
    bool hasPendingRebuild() const;
    // Marks every view dirty, as after a change the graph cannot see.
    void setNeedsRebuild();
    void setEnvironment(EnvironmentValues environment);

    // Called after every flush that rebuilt something or followed a display change.
    void onUpdate(std::function<void()> listener);
    // A platform view of the panel changed what it shows: the update
    // listeners hear of it at the next flush, once however many changes came.
    void setNeedsDisplay();

    // Keyboard focus: at most one node; focus() writes the focus bindings of
    // the node losing and the node gaining focus.
    std::optional<NodeId> focusedNode() const;
    void focus(std::optional<NodeId> id);

    // The pressed state a button style sees.
    bool isPressed(NodeId id) const;
    void setPressed(NodeId id, bool pressed);

    // The size a platform-view wrapper asks for, if it answers.
    std::optional<Size> platformViewSizeThatFits(NodeId id, ProposedSize proposal) const;

private:
    struct Impl;
    std::shared_ptr<Impl> impl_;
};

}  // namespace penloom::platform::viewdeck
