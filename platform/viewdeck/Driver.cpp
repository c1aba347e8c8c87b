// Finding nodes and delivering gestures to the live tree.
#include "platform/viewdeck/Driver.h"

#include <array>
#include <charconv>
#include <cmath>
#include <fstream>
#include <functional>
#include <span>

#include <fmt/core.h>

#include "platform/dispatch/MainLoop.h"
#include "platform/panelo/CollectionView.h"
#include "platform/pictread/ImageDecoding.h"
#include "platform/viewdeck/Measure.h"
#include "platform/viewdeck/Renderer.h"

namespace penloom::platform::viewdeck {

namespace {

// Depth-first preorder over a node, then its label nodes, children and attachments in that order.
// It stops as soon as visit returns true and reports whether any call did.
bool walk(const Node& node, const std::function<bool(const Node&)>& visit) {
    if (visit(node)) return true;
    for (const Node& child : node.label) {
        if (walk(child, visit)) return true;
    }
    for (const Node& child : node.children) {
        if (walk(child, visit)) return true;
    }
    for (const Node& child : node.attachments) {
        if (walk(child, visit)) return true;
    }
    return false;
}

// The first collection view in a platform view's hierarchy (the view itself,
// or a strip inside a field), walked with a stack.
std::shared_ptr<panelo::CollectionView> collectionIn(const std::shared_ptr<panelo::View>& root) {
    std::vector<std::shared_ptr<panelo::View>> pending{root};
    while (!pending.empty()) {
        std::shared_ptr<panelo::View> view = std::move(pending.back());
        pending.pop_back();
        if (!view) continue;
        if (auto collection = std::dynamic_pointer_cast<panelo::CollectionView>(view)) return collection;
        const auto& subviews = view->subviews();
        // Subviews are pushed in reverse so the first one is popped next, which gives the same
        // order as a recursive preorder walk. The first collection in that order wins, and null
        // entries are skipped.
        pending.insert(pending.end(), subviews.rbegin(), subviews.rend());
    }
    return nullptr;
}

// Quotes and comma-joins the enabled, non-separator entries, e.g. "Copy", "Paste", for the refusal
// messages of chooseItemMenu().
std::string entryTitles(const panelo::Menu& menu) {
    std::string titles;
    for (const auto& item : menu.itemArray()) {
        if (item->isSeparatorItem() || !item->isEnabled) continue;
        titles += fmt::format("{}\"{}\"", titles.empty() ? "" : ", ", item->title);
    }
    return titles;
}

// The enabled entry of `menu` titled `title`.
std::shared_ptr<panelo::MenuItem> entryTitled(const panelo::Menu& menu, std::string_view title) {
    // The first exact title match wins. Separators and disabled entries are never returned, even
    // when their title matches.
    for (const auto& item : menu.itemArray()) {
        if (!item->isSeparatorItem() && item->isEnabled && item->title == title) return item;
    }
    return nullptr;
}

// Whether the file starts as an image does.
bool isImageFile(const std::string& file) {
    // At most kImageSignatureSize bytes are read. gcount() limits the span to what was actually
    // read, so a short or missing file gives a shorter, possibly empty, span rather than zero
    // padding.
    std::array<std::uint8_t, pictread::kImageSignatureSize> prefix{};
    std::ifstream input(file, std::ios::binary);
    input.read(reinterpret_cast<char*>(prefix.data()), static_cast<std::streamsize>(prefix.size()));
    return pictread::hasImageSignature(std::span<const std::uint8_t>(prefix.data(), static_cast<std::size_t>(input.gcount())));
}

// An item's number from 1, as the host names it.
std::optional<std::int64_t> itemNumber(std::string_view text) {
    std::int64_t number = 0;
    // The whole text must parse. "3" gives 3, while "3a", " 3", "" and "0" give nullopt, and so
    // does "-2", which parses and is then refused by the check against 1.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || number < 1) return std::nullopt;
    return number;
}

// A node takes a tap if it is a button or a toggle, or if it carries any tap action.
bool isTappable(const Node& node) {
    return node.kind == NodeKind::button || node.kind == NodeKind::toggle || static_cast<bool>(node.tapAction);
}
bool isField(const Node& node) { return node.kind == NodeKind::textField || node.kind == NodeKind::platformView; }
bool hasDrag(const Node& node) { return node.drag.has_value(); }
bool hasSubmit(const Node& node) { return static_cast<bool>(node.submitAction); }
bool isPicker(const Node& node) { return node.kind == NodeKind::picker; }
bool isPopover(const Node& node) { return node.kind == NodeKind::popover; }
// Popovers and alerts both end the ancestor climbs in nearest() and hover().
bool isPresentation(const Node& node) { return node.kind == NodeKind::popover || node.kind == NodeKind::alert; }
// A press-and-release that a drag recognised from the first touch takes as a click.
bool hasClickDrag(const Node& node) { return node.drag.has_value() && node.drag->minimumDistance <= 0; }

// A handler only hears the phases it lists. An empty key list means every key in those phases;
// otherwise the key must equal one of the listed keys exactly.
bool keyMatches(const KeyHandler& handler, std::string_view key, KeyPhase phase) {
    if (!handler.phases.contains(phase)) return false;
    if (handler.keys.empty()) return true;
    for (const std::string& k : handler.keys) {
        if (k == key) return true;
    }
    return false;
}

// Searches items before their children, and searches untagged containers too, but only a tagged
// item can match. Text is compared as shown in a snapshot, so an option whose text comes from
// state matches what is currently rendered.
const Node* optionWithText(const std::vector<Node>& items, std::string_view text, const ViewGraph& graph) {
    for (const Node& item : items) {
        if (item.tag && shownText(snapshot(graph, item)) == text) return &item;
        if (const Node* inner = optionWithText(item.children, text, graph)) return inner;
    }
    return nullptr;
}

}  // namespace

// The do-while drains the main loop and flushes the graph at least once. It repeats while a
// rebuild is pending or poll() reports more work, because a flush can schedule work and that work
// can dirty the graph again.
void Driver::settle() {
    do {
        dispatch::runUntilIdle();
        graph_.flush();
    } while (graph_.hasPendingRebuild() || dispatch::poll() > 0);
}

// Flushes first so the search sees the current tree. Nodes with id 0 are never matched, and the
// first match in walk() order wins.
template <class Match>
std::optional<NodeId> Driver::findFirst(Match&& match) {
    graph_.flush();
    std::optional<NodeId> found;
    walk(graph_.root(), [&](const Node& node) {
        if (node.nodeId != 0 && match(node)) {
            found = node.nodeId;
            return true;
        }
        return false;
    });
    return found;
}

std::optional<NodeId> Driver::findText(std::string_view text) {
    return findFirst([text](const Node& node) { return node.kind == NodeKind::text && node.text.string == text; });
}

std::optional<NodeId> Driver::findLabel(std::string_view accessibilityLabel) {
    return findFirst([accessibilityLabel](const Node& node) {
        const auto label = node.accessibilityLabelText();
        return label && *label == accessibilityLabel;
    });
}

std::optional<NodeId> Driver::findIdentifier(std::string_view identifier) {
    return findFirst([identifier](const Node& node) {
        const auto id = node.identifier();
        return id && *id == identifier;
    });
}

std::optional<NodeId> Driver::findKind(NodeKind kind) {
    return findFirst([kind](const Node& node) { return node.kind == kind; });
}

// Checks text content, a text field's placeholder, the accessibility label and the identifier on
// each node. The walk is in tree order, so the first node matching any of these wins, whichever
// criterion it met.
std::optional<NodeId> Driver::find(std::string_view query) {
    return findFirst([query](const Node& node) {
        if (node.kind == NodeKind::text && node.text.string == query) return true;
        if (node.kind == NodeKind::textField && node.placeholder.string == query) return true;
        const auto label = node.accessibilityLabelText();
        if (label && *label == query) return true;
        const auto id = node.identifier();
        return id && *id == query;
    });
}

// The visitor always returns false, so the walk never stops early and every node of the kind with
// a nonzero id is collected in tree order.
std::vector<NodeId> Driver::findAllKind(NodeKind kind) {
    graph_.flush();
    std::vector<NodeId> found;
    walk(graph_.root(), [&](const Node& node) {
        if (node.kind == kind && node.nodeId != 0) found.push_back(node.nodeId);
        return false;
    });
    return found;
}

// Throws std::out_of_range for an unknown id. perform() checks graph_.node() first for the
// gestures that name a node, so a stale id there yields false instead.
const Node& Driver::node(NodeId id) {
    graph_.flush();
    const Node* found = graph_.node(id);
    if (!found) throw std::out_of_range("No node " + std::to_string(id) + " in the view tree");
    return *found;
}

// The text comes from a rendered snapshot of the node, not from its fields.
std::string Driver::read(NodeId id) { return shownText(snapshot(graph_, node(id))); }

bool Driver::isEnabled(NodeId id) { return node(id).enabled; }

bool Driver::isFocused(NodeId id) {
    graph_.flush();
    return graph_.focusedNode() == id;
}

RenderedNode Driver::rendered() {
    graph_.flush();
    return snapshot(graph_);
}

std::string Driver::render() { return renderTree(rendered()); }

// Climbs from `from` itself through its parents and returns the first accepted node. The climb
// stops at an id with no node, or at a popover or alert that is not itself accepted. accepts()
// runs before the presentation check, so isPopover can still find the popover.
std::optional<NodeId> Driver::nearest(NodeId from, bool (*accepts)(const Node&)) {
    graph_.flush();
    for (std::optional<NodeId> id = from; id; id = graph_.parent(*id)) {
        const Node* candidate = graph_.node(*id);
        if (!candidate) break;
        if (accepts(*candidate)) return id;
        // A popover or alert is a window of its own: what is inside it never
        // reaches the control it is attached to.
        if (isPresentation(*candidate)) break;
    }
    return std::nullopt;
}

bool Driver::tap(NodeId id) {
    // Tappable controls and drags with minimumDistance <= 0 both count, and the nearest of either
    // wins. The drag path sends a zero-length drag at (0,0) with one step, which reports onChanged
    // at steps 0 and 1 and then onEnded.
    const std::optional<NodeId> target = nearest(id, [](const Node& node) { return isTappable(node) || hasClickDrag(node); });
    // A click on a drag that starts at once: a widget that handles its own press.
    if (target && !isTappable(node(*target))) return drag(*target, Point{}, Point{}, 1);
    if (!target) {
        // A click in a field puts the keyboard focus there.
        const std::optional<NodeId> field = nearest(id, isField);
        // A missing or disabled field takes no focus, and the tap reports false.
        if (!field || !node(*field).enabled) return false;
        graph_.focus(*field);
        return true;
    }
    const Node& control = node(*target);
    // A disabled control runs nothing and reports false.
    if (!control.enabled) return false;
    if (control.kind == NodeKind::button) {
        // A button without an action still counts as tapped.
        if (control.action) control.action();
    } else if (control.kind == NodeKind::toggle) {
        // The bound value is read, negated and written back, so the toggle's storage sees the
        // flip.
        if (control.isOn) control.isOn->set(!control.isOn->get());
    } else {
        // The tap action runs tapCount times: a tapCount of 2 calls it twice per tap. A tapCount
        // of 0 or less runs nothing but still returns true.
        for (int i = 0; i < control.tapCount; ++i) control.tapAction();
    }
    return true;
}

// The query goes through find(), so text, placeholder, accessibility label or identifier all work;
// no match returns false.
bool Driver::tap(std::string_view query) {
    const std::optional<NodeId> id = find(query);
    return id && tap(*id);
}

bool Driver::type(NodeId id, std::string_view text) {
    // The text goes to the nearest field at or above the node, which gets the focus first.
    const std::optional<NodeId> target = nearest(id, isField);
    if (!target) return false;
    const Node& field = node(*target);
    if (!field.enabled) return false;
    graph_.focus(*target);
    if (field.kind == NodeKind::textField) {
        // The field's whole value is replaced, not appended to. A text field with no bound value
        // still reports success.
        if (field.textValue) field.textValue->set(std::string(text));
        return true;
    }
    // For a platform view, the view's own insertText result decides success.
    return field.platformView && field.platformView->insertText(text);
}

bool Driver::type(std::string_view query, std::string_view text) {
    const std::optional<NodeId> id = find(query);
    return id && type(*id, text);
}

bool Driver::submit(NodeId id) {
    const std::optional<NodeId> target = nearest(id, isField);
    if (!target) return false;
    const Node& field = node(*target);
    if (!field.enabled) return false;
    // Submitting in a platform view is a Return key-down sent to that view, whose keyDown result
    // is returned.
    if (field.kind == NodeKind::platformView) {
        const auto code = keyCode("return");
        return field.platformView && field.platformView->keyDown(panelo::Event::key(*code, keyCharacters("return")));
    }
    // For a text field, the submit action may sit on the field itself or on any ancestor, and the
    // nearest one runs.
    const std::optional<NodeId> handler = nearest(*target, hasSubmit);
    if (!handler) return false;
    node(*handler).submitAction();
    return true;
}

bool Driver::submit(std::string_view query) {
    const std::optional<NodeId> id = find(query);
    return id && submit(*id);
}

bool Driver::pick(NodeId picker, std::string_view optionText) {
    const std::optional<NodeId> target = nearest(picker, isPicker);
    if (!target) return false;
    const Node& control = node(*target);
    if (!control.enabled || !control.select) return false;
    // Options are matched by shown text among the picker's children, nested ones included.
    const Node* option = optionWithText(control.children, optionText, graph_);
    // A disabled item, such as a menu's caption, cannot be chosen.
    if (!option || !option->enabled) return false;
    // The picker receives the option's tag, never its text; optionWithText only returns tagged
    // items.
    control.select(*option->tag);
    return true;
}

bool Driver::pick(std::string_view pickerQuery, std::string_view optionText) {
    const std::optional<NodeId> id = find(pickerQuery);
    // When find() matches nothing, the query is tried as the title text of a picker.
    if (id) return pick(*id, optionText);
    const std::optional<NodeId> byTitle = findFirst(
        [pickerQuery](const Node& node) { return node.kind == NodeKind::picker && node.text.string == pickerQuery; });
    return byTitle && pick(*byTitle, optionText);
}

KeyPressResult Driver::key(std::string_view key, KeyPhase phase) {
    graph_.flush();
    // Keys reach only the focused node and its ancestors; with no focus, nothing handles them.
    const std::optional<NodeId> focused = graph_.focusedNode();
    if (!focused) return KeyPressResult::ignored;
    const KeyPress press{std::string(key), phase, 0};
    for (std::optional<NodeId> id = focused; id; id = graph_.parent(*id)) {
        const Node* candidate = graph_.node(*id);
        if (!candidate) break;
        // Copied: a handler may change the tree it was found in.
        const std::vector<KeyHandler> handlers = candidate->keyHandlers;
        for (const KeyHandler& handler : handlers) {
            if (!keyMatches(handler, key, phase)) continue;
            // Handlers run in order on each node, innermost node first. The first one to return
            // handled ends the walk. Unlike nearest(), this climb does not stop at popovers or
            // alerts.
            if (handler.action(press) == KeyPressResult::handled) return KeyPressResult::handled;
        }
    }
    // Nobody took it: the focused field gets it.
    const Node* field = graph_.node(*focused);
    // A key-up never gets the field's default handling.
    if (!field || phase == KeyPhase::up) return KeyPressResult::ignored;
    // Return in a text field behaves like submit() on that field.
    if (field->kind == NodeKind::textField && key == "return") {
        return submit(*focused) ? KeyPressResult::handled : KeyPressResult::ignored;
    }
    if (field->kind == NodeKind::platformView && field->platformView) {
        const auto code = keyCode(key);
        // A key name without a known code is sent with key code 0, along with the characters from
        // keyCharacters.
        const panelo::Event event = panelo::Event::key(code.value_or(0), keyCharacters(key));
        if (field->platformView->keyDown(event)) return KeyPressResult::handled;
    }
    return KeyPressResult::ignored;
}

bool Driver::hover(NodeId id, bool inside) {
    // The pointer over a node is over each of its ancestors too: every hover
    // handler on the way out hears it. Copied first: a handler may rebuild the tree.
    graph_.flush();
    // Collects every hover action from the node up to and including the first popover or alert.
    std::vector<std::function<void(bool)>> actions;
    for (std::optional<NodeId> at = id; at; at = graph_.parent(*at)) {
        const Node* candidate = graph_.node(*at);
        if (!candidate) break;
        if (candidate->hoverAction) actions.push_back(candidate->hoverAction);
        if (isPresentation(*candidate)) break;
    }
    // Actions run innermost first. The result says whether any node had one.
    for (const auto& action : actions) action(inside);
    return !actions.empty();
}

bool Driver::drag(NodeId id, Point from, Point to, int steps) {
    const std::optional<NodeId> target = nearest(id, hasDrag);
    if (!target) return false;
    const Node& holder = node(*target);
    if (!holder.enabled) return false;
    const DragGesture gesture = *holder.drag;
    bool recognised = false;
    DragValue value{from, from, Size{}};
    // A step count below 1 counts as 1, which also avoids dividing by zero.
    steps = std::max(steps, 1);
    // A drag with minimumDistance <= 0 starts at step 0, so onChanged first sees the start point
    // with zero translation; other drags skip step 0. Example: from (0,0) to (10,0) in 2 steps
    // with minimumDistance 8. Step 1 at x=5 is under 8 and is skipped; step 2 at x=10 is
    // recognised and reported.
    for (int i = gesture.minimumDistance <= 0 ? 0 : 1; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        value.location = Point{from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
        value.translation = Size{value.location.x - from.x, value.location.y - from.y};
        const double distance = std::hypot(value.translation.width, value.translation.height);
        // Once the drag is recognised, every later step is reported.
        if (!recognised && distance < gesture.minimumDistance) continue;
        recognised = true;
        if (gesture.onChanged) gesture.onChanged(value);
    }
    // A drag that never reaches minimumDistance calls neither callback and returns false. onEnded
    // receives the last step's value, which is the end point.
    if (recognised && gesture.onEnded) gesture.onEnded(value);
    return recognised;
}

void Driver::press(NodeId id) {
    // press() and release() only set the graph's pressed flag on the nearest tappable node; no
    // action runs.
    if (const std::optional<NodeId> target = nearest(id, isTappable)) graph_.setPressed(*target, true);
}

void Driver::release(NodeId id) {
    if (const std::optional<NodeId> target = nearest(id, isTappable)) graph_.setPressed(*target, false);
}

bool Driver::alertButton(std::string_view title) {
    // Only the first alert in the tree is searched. Its button is matched by shown text and tapped
    // through tap(), so a disabled button refuses.
    const std::optional<NodeId> alert = findKind(NodeKind::alert);
    if (!alert) return false;
    std::optional<NodeId> button;
    walk(node(*alert), [&](const Node& candidate) {
        if (candidate.kind == NodeKind::button && shownText(snapshot(graph_, candidate)) == title) {
            button = candidate.nodeId;
            return true;
        }
        return false;
    });
    return button && tap(*button);
}

bool Driver::closePopover(std::optional<NodeId> inside) {
    // Given a node, the popover enclosing it is closed; otherwise the first popover in the tree.
    // Closing writes false to its isPresented binding.
    const std::optional<NodeId> popover = inside ? nearest(*inside, isPopover) : findKind(NodeKind::popover);
    if (!popover) return false;
    const Node& shown = node(*popover);
    if (!shown.popover) return false;
    shown.popover->isPresented.set(false);
    return true;
}

bool Driver::completeFileImporter(std::vector<std::filesystem::path> urls) {
    const std::optional<NodeId> importer = findKind(NodeKind::fileImporter);
    if (!importer) return false;
    const FileImporterPresentation presentation = *node(*importer).fileImporterPresentation;
    presentation.isPresented.set(false);
    // A single-selection importer keeps only the first path.
    if (!presentation.allowsMultipleSelection && urls.size() > 1) urls.resize(1);
    // onCompletion runs after isPresented is cleared, with the paths and no error.
    if (presentation.onCompletion) presentation.onCompletion(FileImporterResult{std::move(urls), std::nullopt});
    return true;
}

bool Driver::cancelFileImporter() {
    const std::optional<NodeId> importer = findKind(NodeKind::fileImporter);
    if (!importer) return false;
    node(*importer).fileImporterPresentation->isPresented.set(false);
    return true;
}

bool Driver::failFileImporter(std::string error) {
    const std::optional<NodeId> importer = findKind(NodeKind::fileImporter);
    if (!importer) return false;
    const FileImporterPresentation presentation = *node(*importer).fileImporterPresentation;
    presentation.isPresented.set(false);
    // A failure is reported as an empty path list with the error string.
    if (presentation.onCompletion) presentation.onCompletion(FileImporterResult{{}, std::move(error)});
    return true;
}

bool Driver::completePhotoPicker(std::vector<PhotoPickerItem> items) {
    const std::optional<NodeId> picker = findKind(NodeKind::photoPicker);
    if (!picker) return false;
    const PhotoPickerPresentation presentation = *node(*picker).photoPickerPresentation;
    // maxSelectionCount keeps only the first items; without it, every item is kept. The selection
    // is written before the picker is dismissed.
    if (presentation.maxSelectionCount && items.size() > static_cast<std::size_t>(*presentation.maxSelectionCount)) {
        items.resize(static_cast<std::size_t>(*presentation.maxSelectionCount));
    }
    presentation.selection.set(std::move(items));
    presentation.isPresented.set(false);
    return true;
}

bool Driver::cancelPhotoPicker() {
    const std::optional<NodeId> picker = findKind(NodeKind::photoPicker);
    if (!picker) return false;
    node(*picker).photoPickerPresentation->isPresented.set(false);
    return true;
}

bool Driver::openLink(NodeId textNode, std::string_view linkTitle) {
    const Node& text = node(textNode);
    for (const TextLink& link : text.text.links) {
        if (link.title != linkTitle) continue;
        // The URL goes to the OpenURLKey action in the environment at this node, so an action set
        // on an ancestor handles it. The first link with the title wins.
        graph_.environment(textNode).get<OpenURLKey>()(link.url);
        return true;
    }
    return false;
}

// Item numbers count from 1 and reach the collection as number - 1. `adding` sends the command
// modifier flag, as a command-click does. Focus moves only after the collection accepts the click.
bool Driver::clickItem(NodeId id, std::int64_t number, bool adding) {
    const Node* shown = graph_.node(id);
    if (!shown || !shown->enabled || !shown->platformView) return false;
    const std::shared_ptr<panelo::CollectionView> collection = collectionIn(shown->platformView);
    if (!collection || !collection->clickItem(number - 1, adding ? panelo::ModifierFlag::command : 0)) return false;
    // The click also gives the collection the keyboard, within its field.
    graph_.focus(id);
    // When the collection sits inside the platform view rather than being it, the outer view is
    // told that the collection became its first responder.
    if (collection != shown->platformView) shown->platformView->subviewBecameFirstResponder(collection);
    return true;
}

// Same checks as clickItem(), but a double click changes no focus.
bool Driver::doubleClickItem(NodeId id, std::int64_t number) {
    const Node* shown = graph_.node(id);
    if (!shown || !shown->enabled || !shown->platformView) return false;
    const std::shared_ptr<panelo::CollectionView> collection = collectionIn(shown->platformView);
    return collection && collection->doubleClickItem(number - 1);
}

bool Driver::chooseItemMenu(NodeId id, std::int64_t number, const std::vector<std::string>& path) {
    const Node* shown = graph_.node(id);
    if (!shown || !shown->enabled || !shown->platformView || path.empty()) return false;
    const std::shared_ptr<panelo::CollectionView> collection = collectionIn(shown->platformView);
    std::shared_ptr<panelo::Menu> menu = collection ? collection->menuForItem(number - 1) : nullptr;
    if (!menu) return false;
    std::shared_ptr<panelo::MenuItem> entry;
    // Every level of path but the last must open a submenu. Example: {"Move to", "Archive"} needs
    // "Move to" to have a submenu, in which "Archive" is then found.
    for (std::size_t level = 0; level < path.size(); ++level) {
        // The menu system brings a menu up to date before it shows.
        menu->update();
        entry = entryTitled(*menu, path[level]);
        if (!entry) {
            // refusal_ records which entries the menu offered.
            refusal_ = fmt::format("the menu offers {}", entryTitles(*menu));
            return false;
        }
        if (level + 1 < path.size()) {
            menu = entry->submenu();
            if (!menu) {
                refusal_ = fmt::format("\"{}\" has no submenu", path[level]);
                return false;
            }
        }
    }
    // The last entry must be a leaf. One that only opens a submenu is refused, and the refusal
    // lists what that submenu offers.
    if (const std::shared_ptr<panelo::Menu>& submenu = entry->submenu()) {
        submenu->update();
        refusal_ = fmt::format("\"{}\" offers {}", entry->title, entryTitles(*submenu));
        return false;
    }
    return entry->perform();
}

bool Driver::perform(const GestureMessage& gesture) {
    using Kind = GestureMessage::Kind;
    graph_.flush();
    // Clearing refusal_ here leaves only this gesture's reason after it returns.
    refusal_.clear();
    // These gestures name a node. If it no longer exists, the gesture fails with false instead of
    // reaching node(), which would throw.
    const bool needsNode = gesture.kind == Kind::tap || gesture.kind == Kind::type || gesture.kind == Kind::submit ||
                           gesture.kind == Kind::pick || gesture.kind == Kind::hover || gesture.kind == Kind::drag ||
                           gesture.kind == Kind::press || gesture.kind == Kind::release ||
                           gesture.kind == Kind::openLink || gesture.kind == Kind::clickItem ||
                           gesture.kind == Kind::doubleClickItem || gesture.kind == Kind::itemMenu;
    if (needsNode && !graph_.node(gesture.node)) return false;
    switch (gesture.kind) {
        case Kind::tap: return tap(gesture.node);
        case Kind::type: return type(gesture.node, gesture.text);
        case Kind::submit: return submit(gesture.node);
        case Kind::pick: return pick(gesture.node, gesture.text);
        // Only a handled key counts as success.
        case Kind::key: return key(gesture.text) == KeyPressResult::handled;
        case Kind::hover: return hover(gesture.node, gesture.inside);
        case Kind::drag: return drag(gesture.node, gesture.from, gesture.to);
        case Kind::press: press(gesture.node); return true;
        case Kind::release: release(gesture.node); return true;
        case Kind::alertButton: return alertButton(gesture.text);
        case Kind::closePopover:
            // A node id of 0 means no node: the first popover in the tree.
            return closePopover(gesture.node != 0 ? std::optional<NodeId>(gesture.node) : std::nullopt);
        case Kind::completeFileImporter: {
            // Only whole paths: a relative one would depend on where the service runs.
            std::vector<std::filesystem::path> urls;
            for (const std::string& file : gesture.values) {
                if (std::filesystem::path(file).is_absolute()) urls.emplace_back(file);
            }
            // Relative paths are dropped silently. If none remain, nothing completes and the
            // importer stays open.
            return !urls.empty() && completeFileImporter(std::move(urls));
        }
        case Kind::cancelFileImporter: return cancelFileImporter();
        case Kind::completePhotoPicker: {
            std::vector<PhotoPickerItem> items;
            // The stand-in's library knows a photo by its file, and holds
            // only images: another file cannot be picked as a photo.
            for (const std::string& file : gesture.values) {
                if (!std::filesystem::path(file).is_absolute()) continue;
                if (!isImageFile(file)) {
                    refusal_ = fmt::format("\"{}\" is not a photo: only PNG and JPEG images can be picked",
                                           std::filesystem::path(file).filename().string());
                    return false;
                }
                items.push_back(PhotoPickerItem{file, file});
            }
            // Relative paths are skipped. A single non-image file refuses the whole gesture before
            // anything is picked, and an empty list also fails.
            return !items.empty() && completePhotoPicker(std::move(items));
        }
        case Kind::cancelPhotoPicker: return cancelPhotoPicker();
        case Kind::openLink: return openLink(gesture.node, gesture.text);
        case Kind::clickItem:
        case Kind::doubleClickItem:
        case Kind::itemMenu: {
            // The item number arrives as text; "0" or "x" fails the gesture.
            const std::optional<std::int64_t> number = itemNumber(gesture.text);
            if (!number) return false;
            if (gesture.kind == Kind::doubleClickItem) return doubleClickItem(gesture.node, *number);
            if (gesture.kind == Kind::itemMenu) return chooseItemMenu(gesture.node, *number, gesture.values);
            // The first number replaces the selection, and each one in values is added with a
            // command click. Text "2" with values {"5","7"} selects items 2, 5 and 7. A bad number
            // stops there and fails, leaving the earlier clicks applied.
            if (!clickItem(gesture.node, *number)) return false;
            for (const std::string& more : gesture.values) {
                const std::optional<std::int64_t> added = itemNumber(more);
                if (!added || !clickItem(gesture.node, *added, true)) return false;
            }
            return true;
        }
        // Closing the panel is the hosting view's, and other windows are not the tree's.
        case Kind::closePanel:
        case Kind::windowButton: return false;
    }
    return false;
}

// Runs the container's own layout over bounds, proposing the bounds' size, then gathers the
// placements it recorded; subviews it did not place are left out. A node without a layout gives an
// empty list.
std::vector<Placement> Driver::placements(NodeId layoutNode, Rect bounds) {
    const Node& container = node(layoutNode);
    if (!container.layout) return {};
    const LayoutSubviews subviews = layoutSubviews(graph_, container);
    const ProposedSize proposal{bounds.width(), bounds.height()};
    container.layout->placeSubviews(bounds, proposal, subviews);
    std::vector<Placement> result;
    for (const LayoutSubview& subview : subviews) {
        if (subview.placement()) result.push_back(*subview.placement());
    }
    return result;
}

}  // namespace penloom::platform::viewdeck
