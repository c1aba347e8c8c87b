// Expansion, identity, rebuilds and lifecycle of the live view tree.
#include "platform/viewdeck/ViewGraph.h"

#include <algorithm>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "platform/changewatch/ObservationTracking.h"
#include "platform/dispatch/MainLoop.h"
#include "platform/dispatch/Task.h"
#include "platform/panelo/Window.h"
#include "platform/viewdeck/ButtonStyle.h"
#include "platform/viewdeck/Measure.h"
#include "platform/viewdeck/Views.h"

namespace penloom::platform::viewdeck {

namespace {

// A change that keeps re-dirtying views (an action that always changes what
// it reads) stops being chased within one flush after this many rounds.
constexpr int kMaxRoundsPerFlush = 64;

// Wraps the caller's root so the top node is a view whose body is that root. The root can then be
// deferred and built under tracking like any other view.
struct RootView {
    Node content;
    Node body() const { return content; }
};

// Counts the '/' separators, which gives a path's nesting depth. runRound sorts dirty paths by it
// so that outer views rebuild before inner ones.
std::size_t depthOf(const std::string& path) {
    return static_cast<std::size_t>(std::count(path.begin(), path.end(), '/'));
}

// The name becomes part of each path component. A position whose view type, platform view type or
// kind changes therefore gets a new identity, which tears down the old node and makes the new one
// appear.
std::string componentName(const Node& node) {
    if (node.kind == NodeKind::view && node.view) return node.view->type().name();
    if (node.kind == NodeKind::platformView && node.representable) return node.representable->type().name();
    return std::string(toString(node.kind));
}

}  // namespace

// Owned through a shared_ptr so that the async flush and the tracking callbacks can hold weak
// pointers. Once the graph is gone, those callbacks do nothing.
struct ViewGraph::Impl : std::enable_shared_from_this<Impl> {
    // A view type's identity: its placed value and state.
    struct Instance {
        // Shared with the placed view value. State members of the view claim slots in it by index
        // through AttachScope, so their values survive a replace.
        std::shared_ptr<detail::ViewSlots> slots = std::make_shared<detail::ViewSlots>();
        std::unique_ptr<detail::ViewStorage> storage;
        // Compared by pointer in buildView. Placing the same holder again skips replace and keeps
        // the stored value as it is.
        std::shared_ptr<const detail::ViewHolder> placedFrom;
        changewatch::TrackingHandle tracking;
        // Lets runRound skip a dirty view that an enclosing rebuild already built earlier in the
        // same round.
        std::uint64_t builtInRound = 0;

        Instance() = default;
        Instance(const Instance&) = delete;
        Instance& operator=(const Instance&) = delete;
        // Cancelling here stops a destroyed instance's tracked reads from marking its path dirty.
        ~Instance() { tracking.cancel(); }
    };

    // Every identity in the tree.
    struct Record {
        std::string path;
        NodeId parent = 0;
        // Points into the live Node tree. It is refreshed on each expansion and is valid only
        // until the owner's body is rebuilt again.
        Node* node = nullptr;
        // The dirty path for this node. setPressed rebuilds this owner, because the owner's body
        // is what builds the node.
        std::string ownerPath;  // the view type whose body made the node
        EnvironmentValues environment;
        std::vector<std::function<void()>> disappearActions;
        std::vector<dispatch::Task<void>> tasks;
        std::vector<ChangeHandler> changeHandlers;  // with the values last seen
        std::optional<Binding<bool>> focusBinding;
        bool pressed = false;
    };

    // A view node whose body is built later by buildView, with the environment and path it was
    // reached with.
    struct Deferred {
        Node* node;
        EnvironmentValues environment;
        std::string path;
        NodeId parent;
    };

    struct Round {
        std::uint64_t number = 0;
        // Tree order of this round's nodes. It drives appearance, change handlers and focus
        // resolution.
        std::vector<NodeId> seen;  // tree order
        std::unordered_set<NodeId> seenSet;
        // Ids newly allocated in this round. Only these nodes run appear actions and initial
        // change handlers.
        std::unordered_set<NodeId> created;
        std::vector<Deferred> deferred;
    };

    Node top;
    EnvironmentValues rootEnvironment;
    std::weak_ptr<panelo::View> platformHost;

    // Identity is the path string: a node found at the same path after a rebuild keeps its NodeId.
    std::unordered_map<std::string, NodeId> idsByPath;
    std::unordered_map<NodeId, Record> records;
    std::unordered_map<std::string, std::unique_ptr<Instance>> instances;
    std::unordered_map<std::string, std::unique_ptr<detail::PlatformViewStorage>> platformViews;
    // Paths of views whose bodies must be rebuilt. "/R" stands for the whole tree.
    std::set<std::string> dirty;
    // Starts at 1 because 0 means "no id yet" in collectIds and "no parent" in Record.
    NodeId nextId = 1;
    std::uint64_t roundCounter = 0;
    bool scheduled = false;
    bool flushing = false;
    bool focusMoved = false;      // listeners hear of it at the next flush
    bool displayChanged = false;  // likewise
    std::optional<NodeId> focused;
    std::vector<std::function<void()>> updateListeners;
    const ViewGraph* owner = nullptr;  // for measuring, which reads the graph

    // ---- identity ----

    NodeId idFor(const std::string& path, Round& round) {
        // Only a path seen for the first time gets a fresh id, and it is recorded as created for
        // this round.
        auto [it, inserted] = idsByPath.try_emplace(path, 0);
        if (inserted) {
            it->second = nextId++;
            round.created.insert(it->second);
        }
        return it->second;
    }

    void markDirty(const std::string& ownerPath) {
        dirty.insert(ownerPath);
        scheduleFlush();
    }

    void scheduleFlush() {
        // Coalesces requests so at most one async flush is queued. While flushing, no flush is
        // queued; flush reschedules itself at its end if paths are still dirty.
        if (scheduled || flushing) return;
        scheduled = true;
        dispatch::async([weak = weak_from_this()] {
            if (auto self = weak.lock()) {
                // A direct flush() between the request and this callback clears scheduled, so this
                // queued flush then does nothing.
                if (self->scheduled) self->flush();
            }
        });
    }

    // ---- expansion ----

    void expand(Node& node, EnvironmentValues environment, const std::string& path, NodeId parent,
                const std::string& ownerPath, Round& round) {
        const NodeId id = idFor(path, round);
        node.nodeId = id;
        Record& record = records[id];
        record.path = path;
        record.parent = parent;
        record.node = &node;
        record.ownerPath = ownerPath;
        round.seen.push_back(id);
        round.seenSet.insert(id);

        // The environment is a by-value copy, so these edits reach this node's subtree but not its
        // siblings.
        for (const auto& edit : node.environmentEdits) edit(environment);
        node.enabled = environment.isEnabled();
        record.environment = environment;
        record.disappearActions = node.disappearActions;
        record.focusBinding = node.focusBinding;
        // Read under the owner's tracking, so that setting the focus state
        // (which a body need not read) still brings a round that moves focus.
        if (node.focusBinding) (void)node.focusBinding->get();
        // Runs for every kind, view nodes included, before the switch returns for them.
        mergeChangeHandlers(id, record, node.changeHandlers, round.created.contains(id));

        switch (node.kind) {
            case NodeKind::view:
                // Expanded later, under its own observation tracking.
                round.deferred.push_back(Deferred{&node, environment, path, parent});
                // The children, label and attachments of a view node are not expanded here. Its
                // body is built later in buildView.
                return;
            case NodeKind::platformView:
                mountPlatformView(node, environment, path);
                break;
            case NodeKind::button:
                applyButtonStyle(node, record, environment);
                break;
            case NodeKind::label:
                applyLabelStyle(node, environment);
                break;
            default:
                break;
        }

        // Label nodes get an "/L" prefix so they never share a path with ordinary children. For
        // example, child 0 of kind text under "/R/body:Stack" becomes "/R/body:Stack/0:text".
        expandChildren(node.label, environment, path + "/L", id, ownerPath, round);
        expandChildren(node.children, environment, path + "/", id, ownerPath, round);
        // Attachments are made fresh on each expansion from the node's presentation bindings and
        // toolbar items.
        buildAttachments(node, environment);
        std::unordered_map<std::string, int> attachmentCounts;
        for (Node& attachment : node.attachments) {
            EnvironmentValues attachmentEnvironment = environment;
            if (attachment.kind == NodeKind::popover && attachment.popover) {
                Binding<bool> isPresented = attachment.popover->isPresented;
                // Inside a shown popover, the dismiss action clears the binding that presents it.
                attachmentEnvironment.set<DismissKey>(DismissAction([isPresented] { isPresented.set(false); }));
            }
            const std::string kind = std::string(toString(attachment.kind)) + attachment.placement;
            // Numbered per kind and placement. Two toolbar items with the same placement become
            // "#0" and "#1", in order.
            const std::string component = "/@" + kind + "#" + std::to_string(attachmentCounts[kind]++);
            expand(attachment, attachmentEnvironment, path + component, id, ownerPath, round);
        }
    }

    void expandChildren(std::vector<Node>& children, const EnvironmentValues& environment, const std::string& prefix,
                        NodeId parent, const std::string& ownerPath, Round& round) {
        std::unordered_map<std::string, int> used;
        for (std::size_t i = 0; i < children.size(); ++i) {
            Node& child = children[i];
            std::string component = child.key ? *child.key : std::to_string(i);
            // A repeated key must not make two rows share one identity.
            if (const int repeat = used[component]++; repeat > 0) component += "~" + std::to_string(repeat);
            expand(child, environment, prefix + component + ":" + componentName(child), parent, ownerPath, round);
        }
    }

    // The values a round's expansion saw, compared with the record's at the round's end.
    std::unordered_map<NodeId, std::vector<std::shared_ptr<const void>>> pendingValues;

    void mergeChangeHandlers(NodeId id, Record& record, const std::vector<ChangeHandler>& handlers, bool created) {
        // A new node, or a change in the number of handlers, restarts from "nothing seen".
        // Otherwise the last-seen values are kept, so collectChanges can compare against them.
        if (created || record.changeHandlers.size() != handlers.size()) {
            record.changeHandlers = handlers;
            for (ChangeHandler& stored : record.changeHandlers) stored.value = nullptr;  // nothing seen yet
        }
        std::vector<std::shared_ptr<const void>>& values = pendingValues[id];
        values.clear();
        for (std::size_t i = 0; i < handlers.size(); ++i) {
            record.changeHandlers[i].action = handlers[i].action;
            record.changeHandlers[i].equal = handlers[i].equal;
            record.changeHandlers[i].initial = handlers[i].initial;
            // Newly read values are staged here and compared in collectChanges only after the
            // whole round has expanded.
            values.push_back(handlers[i].value);
        }
    }

    void mountPlatformView(Node& node, const EnvironmentValues& environment, const std::string& path) {
        // Keyed by path: the platform view is made and added to the host once, and is updated in
        // place on later expansions.
        auto& storage = platformViews[path];
        if (!storage) {
            storage = node.representable->make(environment);
            if (auto host = platformHost.lock()) host->addSubview(storage->view());
        } else {
            storage->update(*node.representable, environment);
        }
        node.platformView = storage->view();
    }

    void applyButtonStyle(Node& node, const Record& record, const EnvironmentValues& environment) {
        // A button with no label gets an empty node. The style's body becomes the only child and
        // the label is cleared, so the label pass in expand finds nothing to expand.
        Node label = node.label.empty() ? Node(NodeKind::empty) : node.label.front();
        std::shared_ptr<const ButtonStyle> style = environment.get<ButtonStyleKey>();
        if (!style) style = ButtonStyle::automatic();
        node.children.clear();
        // The pressed flag is read from the record, so setPressed's rebuild of the owner gives the
        // style the new state.
        node.children.push_back(style->makeBody(ButtonStyleConfiguration{std::move(label), record.pressed, node.role,
                                                                         environment}));
        node.buttonStyleName = style->name();
        node.label.clear();
    }

    void applyLabelStyle(Node& node, const EnvironmentValues& environment) {
        // With fewer than two label nodes the style is not applied, and the label is expanded as
        // it is under "/L".
        if (node.label.size() < 2) return;
        std::shared_ptr<const LabelStyle> style = environment.get<LabelStyleKey>();
        if (!style) style = LabelStyle::titleAndIcon();
        node.children.clear();
        node.children.push_back(style->makeBody(LabelStyleConfiguration{node.label[0], node.label[1], environment}));
        node.label.clear();
    }

    void buildAttachments(Node& node, const EnvironmentValues&) {
        node.attachments.clear();
        // A shown presentation keeps its description for the driver; it presents nothing itself.
        const bool isPresentation = node.kind == NodeKind::popover || node.kind == NodeKind::alert ||
                                    node.kind == NodeKind::fileImporter || node.kind == NodeKind::photoPicker;
        // Without this check, a presentation node that carries its own binding would attach a copy
        // of itself on each expansion.
        if (isPresentation) return;
        // This read happens inside the owner's tracking, so setting the binding rebuilds the owner
        // and adds or removes the attachment.
        if (node.popover && node.popover->isPresented.get()) {
            Node popover(NodeKind::popover);
            popover.popover = node.popover;
            if (node.popover->content) popover.children.push_back(node.popover->content());
            node.attachments.push_back(std::move(popover));
        }
        if (node.alertPresentation && node.alertPresentation->isPresented.get()) {
            Node alert(NodeKind::alert);
            alert.alertPresentation = node.alertPresentation;
            alert.text = TextContent::verbatim(node.alertPresentation->title);
            const std::string& message = node.alertPresentation->message;
            if (!message.empty()) alert.children.push_back(Text(message));
            std::vector<AlertButton> buttons = node.alertPresentation->buttons;
            // An alert given no buttons gets a single "OK" button with the cancel role.
            if (buttons.empty()) buttons.push_back(AlertButton{"OK", ButtonRole::cancel, {}});
            for (const AlertButton& button : buttons) {
                Binding<bool> isPresented = node.alertPresentation->isPresented;
                std::function<void()> action = button.action;
                // The button's action runs first; closing the alert then clears its binding.
                alert.children.push_back(Button(
                    button.title,
                    [action, isPresented] {
                        if (action) action();
                        isPresented.set(false);
                    },
                    button.role));
            }
            node.attachments.push_back(std::move(alert));
        }
        if (node.fileImporterPresentation && node.fileImporterPresentation->isPresented.get()) {
            Node importer(NodeKind::fileImporter);
            importer.fileImporterPresentation = node.fileImporterPresentation;
            node.attachments.push_back(std::move(importer));
        }
        if (node.photoPickerPresentation && node.photoPickerPresentation->isPresented.get()) {
            Node picker(NodeKind::photoPicker);
            picker.photoPickerPresentation = node.photoPickerPresentation;
            node.attachments.push_back(std::move(picker));
        }
        for (const Node& item : node.toolbarItems) node.attachments.push_back(item);
    }

    // Places or refreshes the view value of a view node and rebuilds its body.
    void buildView(Node& node, const EnvironmentValues& environment, const std::string& path, Round& round) {
        // The instance is keyed by path: it is created the first time a view appears at that path
        // and erased in tearDown.
        auto& slot = instances[path];
        if (!slot) slot = std::make_unique<Instance>();
        Instance& instance = *slot;
        instance.slots->setEnvironment(environment);
        if (!instance.storage) {
            instance.storage = node.view->place(instance.slots);
        } else if (instance.placedFrom != node.view) {
            node.view->replace(*instance.storage, instance.slots);
        }
        instance.placedFrom = node.view;
        instance.builtInRound = round.number;

        // The old tracking is cancelled first, so only what the latest body reads can mark this
        // view dirty.
        instance.tracking.cancel();
        const std::size_t deferredBefore = round.deferred.size();
        // Reads made while building the body and expanding its non-view nodes are tracked. A later
        // change to them marks this view's path dirty.
        instance.tracking = changewatch::trackObservation(
            [&] {
                node.children.clear();
                node.children.push_back(instance.storage->body());
                // The body's nodes record this view's path as their owner, and the body's path
                // ends in "/body:" plus its type name.
                expand(node.children.front(), environment, path + "/body:" + componentName(node.children.front()),
                       node.nodeId, path, round);
            },
            [weak = weak_from_this(), path] {
                if (auto self = weak.lock()) self->markDirty(path);
            },
            changewatch::ChangeTiming::didSet);
        // Views inside this body are rebuilt too: their values may have changed.
        std::vector<Deferred> nested(round.deferred.begin() + static_cast<std::ptrdiff_t>(deferredBefore),
                                     round.deferred.end());
        // Nested views are taken out of the round's list and built after the tracking closure has
        // returned. Each nested view therefore gets its own tracking, and its reads do not dirty
        // this view.
        round.deferred.resize(deferredBefore);
        for (Deferred& child : nested) buildView(*child.node, child.environment, child.path, round);
    }

    void collectIds(const Node& node, std::vector<NodeId>& ids) const {
        // Nodes that were never expanded have id 0 and are left out.
        if (node.nodeId != 0) ids.push_back(node.nodeId);
        for (const Node& child : node.label) collectIds(child, ids);
        for (const Node& child : node.children) collectIds(child, ids);
        for (const Node& child : node.attachments) collectIds(child, ids);
    }

    // ---- flush ----

    void flush() {
        // A nested call, made for example from an action or a listener during a flush, returns
        // without doing anything.
        if (flushing) return;
        flushing = true;
        // Clearing this makes any queued async flush a no-op.
        scheduled = false;
        // Both flags are cleared, whichever is set.
        const bool focusWasMoved = std::exchange(focusMoved, false);
        const bool displayWasChanged = std::exchange(displayChanged, false);
        // A focus move or display change alone is enough to notify the update listeners.
        bool rebuilt = focusWasMoved || displayWasChanged;
        {
            // A body that throws must not leave the graph unable to rebuild.
            struct Reset {
                // Its destructor clears flushing even when a round throws, so later flushes still
                // run.
                bool& flag;
                ~Reset() { flag = false; }
            } reset{flushing};
            // State set by actions during a round marks paths dirty, and the next round rebuilds
            // them. Whatever is still dirty after the cap waits for the async flush scheduled
            // below.
            for (int i = 0; i < kMaxRoundsPerFlush && !dirty.empty(); ++i) {
                runRound();
                rebuilt = true;
            }
        }
        // Platform views that changed during the rounds are shown by this update.
        rebuilt = rebuilt | std::exchange(displayChanged, false);
        if (!dirty.empty()) scheduleFlush();
        if (rebuilt) {
            // A copy is iterated, so a listener that registers another listener does not
            // invalidate the loop.
            const auto listeners = updateListeners;
            for (const auto& listener : listeners) listener();
        }
    }

    void runRound() {
        Round round;
        round.number = ++roundCounter;
        // The dirty set is drained up front, so paths marked during this round are handled by the
        // next round.
        std::vector<std::string> paths(dirty.begin(), dirty.end());
        dirty.clear();
        // Outer paths come first, so inner dirty paths can be recognised as already rebuilt. Paths
        // of equal depth have no defined order.
        std::sort(paths.begin(), paths.end(),
                  [](const std::string& a, const std::string& b) { return depthOf(a) < depthOf(b); });

        std::vector<NodeId> before;
        std::vector<std::string> rebuilt;
        for (const std::string& path : paths) {
            // A view inside one rebuilt this round was rebuilt with it, or is
            // gone (its record then points into the replaced tree).
            const bool inside = std::any_of(rebuilt.begin(), rebuilt.end(), [&path](const std::string& outer) {
                // For example, "/R/body:A/0:B" lies inside "/R/body:A", but "/R/body:AB" does not,
                // because the next character must be '/'.
                return path.size() > outer.size() && path.starts_with(outer) && path[outer.size()] == '/';
            });
            if (inside) continue;
            auto instance = instances.find(path);
            auto id = idsByPath.find(path);
            // A path with no instance or no id has gone away and is skipped. "/R" is exempt so the
            // very first build can run.
            if (path != "/R" && (instance == instances.end() || id == idsByPath.end())) continue;
            if (instance != instances.end() && instance->second->builtInRound == round.number) continue;
            rebuilt.push_back(path);
            // The first build: the top node has never been expanded, so it is expanded from
            // scratch.
            if (path == "/R" && id == idsByPath.end()) {
                expand(top, rootEnvironment, "/R", 0, "", round);
            } else {
                Record& record = records.at(id->second);
                // The old subtree's ids are collected before the rebuild. Any of them the round
                // does not see again has disappeared.
                collectIds(*record.node, before);
                // Re-expand the view node in place, keeping its own identity.
                Node& node = *record.node;
                // expand is not called again for the view node itself, so its own id is added to
                // the round here.
                round.seen.push_back(id->second);
                round.seenSet.insert(id->second);
                round.deferred.push_back(Deferred{&node, record.environment, path, record.parent});
            }
            // buildView appends to round.deferred and slices it by size, so each build starts from
            // an empty list.
            std::vector<Deferred> pending = std::move(round.deferred);
            round.deferred.clear();
            for (Deferred& view : pending) buildView(*view.node, view.environment, view.path, round);
        }

        // Disappearance: actions and task cancellation first, teardown after,
        // so that actions still find their view values alive.
        std::vector<NodeId> removed;
        // Reverse tree order runs children's disappear actions before their parents'.
        for (auto it = before.rbegin(); it != before.rend(); ++it) {
            if (!round.seenSet.contains(*it) && records.contains(*it)) removed.push_back(*it);
        }
        for (NodeId id : removed) {
            Record& record = records.at(id);
            for (auto& task : record.tasks) task.cancel();
            for (const auto& action : record.disappearActions) action();
        }
        // Teardown starts only after every disappear action has run.
        for (NodeId id : removed) tearDown(id);

        // Appearance and changes, in tree order.
        std::vector<std::function<void()>> changeActions;
        for (NodeId id : round.seen) {
            auto found = records.find(id);
            if (found == records.end()) continue;
            Record& record = found->second;
            const bool appeared = round.created.contains(id);
            // Appear actions run in tree order, parents before children, and only for ids created
            // in this round.
            if (appeared) appear(record);
            collectChanges(id, record, appeared, changeActions);
        }
        pendingValues.clear();
        // Change actions run after all appearances. State they set is rebuilt in the next round.
        for (const auto& action : changeActions) action();
        // Focus is resolved after the actions have run, so a focus state set by one of them takes
        // effect in this round.
        resolveFocus(round);
    }

    void appear(Record& record) {
        const Node& node = *record.node;
        for (const auto& action : node.appearActions) action();
        if (!node.measuredAppearActions.empty()) {
            // Measured once, with an unspecified proposal, and only when some measured appear
            // action needs the size.
            const Size size = measure(*owner, node, ProposedSize{});
            for (const auto& action : node.measuredAppearActions) action(size);
        }
        for (const ViewTask& task : node.tasks) {
            // Spawned tasks are kept in the record, so the node's disappearance or teardownAll
            // cancels them.
            if (task.work) record.tasks.push_back(dispatch::spawn(task.work, task.priority));
        }
    }

    void collectChanges(NodeId id, Record& record, bool appeared, std::vector<std::function<void()>>& actions) {
        auto values = pendingValues.find(id);
        if (values == pendingValues.end()) return;
        for (std::size_t i = 0; i < record.changeHandlers.size() && i < values->second.size(); ++i) {
            ChangeHandler& handler = record.changeHandlers[i];
            std::shared_ptr<const void> newValue = values->second[i];
            std::shared_ptr<const void> oldValue = handler.value;
            handler.value = newValue;
            if (!newValue) continue;
            // A handler seeing its first value never counts as a change. It fires then only when
            // it asks for an initial call on appearance, and in that case old and new are the same
            // value.
            const bool changed = oldValue && !handler.equal(oldValue.get(), newValue.get());
            const bool initial = appeared && handler.initial;
            if (!changed && !initial) continue;
            if (!oldValue) oldValue = newValue;
            actions.push_back(
                [action = handler.action, oldValue, newValue] { action(oldValue.get(), newValue.get()); });
        }
    }

    void tearDown(NodeId id) {
        auto found = records.find(id);
        if (found == records.end()) return;
        // The record is moved out before erasing. Erasing the instance destroys the view's storage
        // and cancels its tracking.
        Record record = std::move(found->second);
        records.erase(found);
        idsByPath.erase(record.path);
        instances.erase(record.path);
        if (auto view = platformViews.find(record.path); view != platformViews.end()) {
            view->second->view()->removeFromSuperview();
            platformViews.erase(view);
        }
        // When the focused node goes away, focus is cleared and its focus state is set back to
        // false.
        if (focused == id) {
            focused.reset();
            if (record.focusBinding) record.focusBinding->set(false);
        }
    }

    void resolveFocus(const Round& round) {
        std::optional<NodeId> requested;
        for (NodeId id : round.seen) {
            auto found = records.find(id);
            if (found == records.end() || !found->second.focusBinding) continue;
            const bool wants = found->second.focusBinding->get();
            // The first node in tree order that wants focus and does not have it wins. A focused
            // node whose binding reads false loses focus.
            if (wants && focused != id && !requested) requested = id;
            if (!wants && focused == id) focused.reset();
        }
        if (requested) moveFocus(requested);
    }

    void moveFocus(std::optional<NodeId> id) {
        const std::optional<NodeId> previous = focused;
        focused = id;
        // The previous node's focus state is cleared first; the new node's state is then set only
        // if it is not already true.
        if (previous && previous != id) {
            if (auto found = records.find(*previous); found != records.end() && found->second.focusBinding) {
                found->second.focusBinding->set(false);
            }
        }
        if (!id) return;
        auto found = records.find(*id);
        if (found == records.end()) return;
        if (found->second.focusBinding && !found->second.focusBinding->get()) found->second.focusBinding->set(true);
        // A platform view backing the node becomes its window's first responder.
        if (const std::shared_ptr<panelo::View>& view = found->second.node->platformView) {
            if (auto window = view->window()) window->makeFirstResponder(view);
        }
    }

    // Same order as a round's disappearance: every action runs, in reverse tree order, before any
    // teardown.
    void tearDownAll() {
        std::vector<NodeId> ids;
        collectIds(top, ids);
        for (auto it = ids.rbegin(); it != ids.rend(); ++it) {
            auto found = records.find(*it);
            if (found == records.end()) continue;
            for (auto& task : found->second.tasks) task.cancel();
            for (const auto& action : found->second.disappearActions) action();
        }
        for (auto it = ids.rbegin(); it != ids.rend(); ++it) tearDown(*it);
    }
};

ViewGraph::ViewGraph(Node root, EnvironmentValues environment, std::weak_ptr<panelo::View> platformHost)
    : impl_(std::make_shared<Impl>()) {
    impl_->owner = this;
    impl_->top = Node(RootView{std::move(root)});
    impl_->rootEnvironment = std::move(environment);
    impl_->platformHost = std::move(platformHost);
    // The whole tree is built synchronously, so it exists before the constructor returns.
    impl_->dirty.insert("/R");
    impl_->flush();
}

ViewGraph::~ViewGraph() {
    // Blocks the flushes that bindings set during teardown would otherwise start.
    impl_->flushing = true;  // nothing rebuilds while the tree goes away
    impl_->tearDownAll();
}

const Node& ViewGraph::root() const { return impl_->top; }

const Node* ViewGraph::node(NodeId id) const {
    auto found = impl_->records.find(id);
    return found == impl_->records.end() ? nullptr : found->second.node;
}

std::optional<NodeId> ViewGraph::parent(NodeId id) const {
    auto found = impl_->records.find(id);
    // The root has parent 0, which is reported as no parent.
    if (found == impl_->records.end() || found->second.parent == 0) return std::nullopt;
    return found->second.parent;
}

EnvironmentValues ViewGraph::environment(NodeId id) const {
    auto found = impl_->records.find(id);
    return found == impl_->records.end() ? EnvironmentValues{} : found->second.environment;
}

void ViewGraph::flush() { impl_->flush(); }

bool ViewGraph::hasPendingRebuild() const { return !impl_->dirty.empty(); }

void ViewGraph::setNeedsRebuild() { impl_->markDirty("/R"); }

void ViewGraph::setEnvironment(EnvironmentValues environment) {
    impl_->rootEnvironment = std::move(environment);
    if (auto found = impl_->idsByPath.find("/R"); found != impl_->idsByPath.end()) {
        // A rebuild of an existing "/R" reads the environment from its record, so the record must
        // be updated as well as rootEnvironment.
        impl_->records.at(found->second).environment = impl_->rootEnvironment;
    }
    impl_->markDirty("/R");
}

void ViewGraph::onUpdate(std::function<void()> listener) { impl_->updateListeners.push_back(std::move(listener)); }

// Nothing is rebuilt for this; the next flush only notifies the update listeners.
void ViewGraph::setNeedsDisplay() {
    impl_->displayChanged = true;
    impl_->scheduleFlush();
}

std::optional<NodeId> ViewGraph::focusedNode() const { return impl_->focused; }

void ViewGraph::focus(std::optional<NodeId> id) {
    // An unknown id is ignored. nullopt clears focus.
    if (id && !impl_->records.contains(*id)) return;
    if (impl_->focused == id) return;
    impl_->moveFocus(id);
    // Without this flag, a focus move with no dirty view would reach no update listener.
    impl_->focusMoved = true;
    impl_->scheduleFlush();
}

bool ViewGraph::isPressed(NodeId id) const {
    auto found = impl_->records.find(id);
    return found != impl_->records.end() && found->second.pressed;
}

void ViewGraph::setPressed(NodeId id, bool pressed) {
    auto found = impl_->records.find(id);
    if (found == impl_->records.end() || found->second.pressed == pressed) return;
    found->second.pressed = pressed;
    // Only the owner view is rebuilt, and its body re-applies the button style with the new
    // pressed state.
    impl_->markDirty(found->second.ownerPath);
}

std::optional<Size> ViewGraph::platformViewSizeThatFits(NodeId id, ProposedSize proposal) const {
    auto found = impl_->records.find(id);
    if (found == impl_->records.end()) return std::nullopt;
    auto storage = impl_->platformViews.find(found->second.path);
    // Only nodes backed by a platform view have a size of their own; for any other node this
    // returns nullopt.
    if (storage == impl_->platformViews.end()) return std::nullopt;
    return storage->second->sizeThatFits(proposal);
}

}  // namespace penloom::platform::viewdeck
