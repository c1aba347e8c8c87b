// Node kinds and the modifiers that record data or behaviour on a node.
#include "platform/viewdeck/Node.h"

#include <cxxabi.h>

#include <cstdlib>

#include "platform/viewdeck/ButtonStyle.h"

namespace penloom::platform::viewdeck {

// Every enumerator has a case. The trailing return covers values outside the enumeration, which
// read as "empty".
std::string_view toString(NodeKind kind) {
    switch (kind) {
        case NodeKind::empty: return "empty";
        case NodeKind::view: return "view";
        case NodeKind::text: return "text";
        case NodeKind::image: return "image";
        case NodeKind::label: return "label";
        case NodeKind::button: return "button";
        case NodeKind::toggle: return "toggle";
        case NodeKind::textField: return "textField";
        case NodeKind::picker: return "picker";
        case NodeKind::menu: return "menu";
        case NodeKind::section: return "section";
        case NodeKind::vstack: return "vstack";
        case NodeKind::hstack: return "hstack";
        case NodeKind::zstack: return "zstack";
        case NodeKind::group: return "group";
        case NodeKind::list: return "list";
        case NodeKind::scroll: return "scroll";
        case NodeKind::divider: return "divider";
        case NodeKind::spacer: return "spacer";
        case NodeKind::controlGroup: return "controlGroup";
        case NodeKind::toolbarItem: return "toolbarItem";
        case NodeKind::layout: return "layout";
        case NodeKind::platformView: return "platformView";
        case NodeKind::popover: return "popover";
        case NodeKind::alert: return "alert";
        case NodeKind::fileImporter: return "fileImporter";
        case NodeKind::photoPicker: return "photoPicker";
    }
    return "empty";
}

namespace detail {

// __cxa_demangle returns memory from malloc, hence std::free, which does nothing on null. If
// demangling fails, the raw implementation name is used as it stands.
std::string demangledName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    // Keep the unqualified name of the outermost type.
    const std::size_t templateStart = name.find('<');
    // Searching backwards from the first '<' strips only the outer type's scopes and leaves
    // template arguments qualified: "a::b::Wrap<a::c::Inner>" becomes "Wrap<a::c::Inner>". Without
    // '<', find gives npos and rfind searches the whole string.
    const std::size_t scope = name.rfind("::", templateStart);
    if (scope != std::string::npos) name.erase(0, scope + 2);
    return name;
}

}  // namespace detail

// Each padding overload appends one Padding modifier. Repeated calls stack, since measure adds
// every one of them.
Node& Node::padding(std::optional<double> amount) { return padding(Edges::all(), amount); }

Node& Node::padding(Edges edges, std::optional<double> amount) {
    modifiers.emplace_back(mod::Padding{edges, amount});
    return *this;
}

Node& Node::padding(Edge edge, std::optional<double> amount) { return padding(Edges::of(edge), amount); }

// Equal insets collapse into a single all-edges modifier. Otherwise four single-edge modifiers are
// appended in top, leading, bottom, trailing order: {4,4,4,4} records one entry and {4,8,4,8}
// records four.
Node& Node::padding(EdgeInsets insets) {
    if (insets.top == insets.leading && insets.top == insets.bottom && insets.top == insets.trailing) {
        return padding(Edges::all(), insets.top);
    }
    return padding(Edge::top, insets.top)
        .padding(Edge::leading, insets.leading)
        .padding(Edge::bottom, insets.bottom)
        .padding(Edge::trailing, insets.trailing);
}

// Sets only width and height, so a nullopt dimension is left to the content when measure applies
// the frame.
Node& Node::frame(std::optional<double> width, std::optional<double> height, Alignment alignment) {
    mod::Frame f;
    f.width = width;
    f.height = height;
    f.alignment = alignment;
    return frame(f);
}

Node& Node::frame(mod::Frame frame) {
    modifiers.emplace_back(frame);
    return *this;
}

Node& Node::fixedSize(bool horizontal, bool vertical) {
    modifiers.emplace_back(mod::FixedSize{horizontal, vertical});
    return *this;
}

Node& Node::font(std::optional<Font> font) {
    modifiers.emplace_back(mod::SetFont{std::move(font)});
    return *this;
}

Node& Node::fontWeight(std::optional<FontWeight> weight) {
    modifiers.emplace_back(mod::SetFontWeight{weight});
    return *this;
}

// Records a SetFontWeight modifier, not a separate kind, so readers looking for bold must check
// font weights.
Node& Node::bold() { return fontWeight(FontWeight::bold); }

Node& Node::foregroundColor(std::optional<Color> color) {
    modifiers.emplace_back(mod::Foreground{std::move(color)});
    return *this;
}

Node& Node::tint(Color color) {
    modifiers.emplace_back(mod::Tint{std::move(color)});
    return *this;
}

Node& Node::opacity(double value) {
    modifiers.emplace_back(mod::Opacity{value});
    return *this;
}

Node& Node::shadow(Color color, double radius, double x, double y) {
    modifiers.emplace_back(mod::DropShadow{std::move(color), radius, x, y});
    return *this;
}

// Arguments come in a different order from mod::Background's fields, where the shape comes first.
Node& Node::background(Color fill, Shape shape, Alignment alignment) {
    return background(mod::Background{shape, std::move(fill), alignment});
}

Node& Node::background(mod::Background background) {
    modifiers.emplace_back(std::move(background));
    return *this;
}

Node& Node::clipShape(Shape shape) {
    modifiers.emplace_back(mod::ClipShape{shape});
    return *this;
}

Node& Node::contentShape(Shape shape) {
    modifiers.emplace_back(mod::ContentShape{shape});
    return *this;
}

Node& Node::buttonBorderShape(Shape shape) {
    modifiers.emplace_back(mod::ButtonBorderShape{shape});
    return *this;
}

Node& Node::help(std::string text) {
    modifiers.emplace_back(mod::Help{std::move(text)});
    return *this;
}

Node& Node::accessibilityLabel(std::string text) {
    modifiers.emplace_back(mod::AccessibilityLabel{std::move(text)});
    return *this;
}

Node& Node::accessibilityRole(std::string role) {
    modifiers.emplace_back(mod::AccessibilityRole{std::move(role)});
    return *this;
}

Node& Node::accessibilityIdentifier(std::string identifier) {
    modifiers.emplace_back(mod::Identifier{std::move(identifier)});
    return *this;
}

Node& Node::layoutPriority(double value) {
    modifiers.emplace_back(mod::LayoutPriority{value});
    return *this;
}

Node& Node::offset(double x, double y) {
    modifiers.emplace_back(mod::Offset{x, y});
    return *this;
}

// The Disabled modifier is recorded either way. Only a true value also appends an environment edit
// setting IsEnabledKey to false; disabled(false) adds no edit.
Node& Node::disabled(bool isDisabled) {
    modifiers.emplace_back(mod::Disabled{isDisabled});
    if (isDisabled) environmentEdits.push_back([](EnvironmentValues& env) { env.set<IsEnabledKey>(false); });
    return *this;
}

Node& Node::zIndex(double value) {
    modifiers.emplace_back(mod::ZIndex{value});
    return *this;
}

// Sets only the maximum; a nullopt maximum records no limit.
Node& Node::lineLimit(std::optional<int> max) {
    modifiers.emplace_back(mod::LineLimit{std::nullopt, max});
    return *this;
}

Node& Node::lineLimit(int min, int max) {
    modifiers.emplace_back(mod::LineLimit{min, max});
    return *this;
}

Node& Node::symbolRenderingMode(std::string mode) {
    modifiers.emplace_back(mod::SymbolRendering{std::move(mode)});
    return *this;
}

Node& Node::record(std::string name, std::string value) {
    modifiers.emplace_back(mod::Other{std::move(name), std::move(value)});
    return *this;
}

// Replaces any earlier key. String keys are prefixed "s:" and integer keys "i:", so "7" and 7 give
// the distinct keys "s:7" and "i:7".
Node& Node::id(std::string explicitKey) {
    key = identityKey(explicitKey);
    return *this;
}

std::string identityKey(std::string_view key) { return "s:" + std::string(key); }
std::string identityKey(std::int64_t key) { return "i:" + std::to_string(key); }

// Single-slot behaviours (tap, hover, drag, submit, focus, presentations) are replaced by a later
// call. List behaviours (key handlers, appear and disappear actions, tasks, change handlers,
// environment edits) accumulate in call order.
Node& Node::onTapGesture(std::function<void()> action, int count) {
    tapAction = std::move(action);
    tapCount = count;
    return *this;
}

Node& Node::onHover(std::function<void(bool)> action) {
    hoverAction = std::move(action);
    return *this;
}

Node& Node::gesture(DragGesture gesture) {
    drag = std::move(gesture);
    return *this;
}

// Handlers are appended rather than replaced, so several can watch the same keys; an empty key
// list matches every key.
Node& Node::onKeyPress(std::vector<std::string> keys, KeyPhases phases,
                       std::function<KeyPressResult(const KeyPress&)> handler) {
    keyHandlers.push_back(KeyHandler{std::move(keys), phases, std::move(handler)});
    return *this;
}

Node& Node::onSubmit(std::function<void()> action) {
    submitAction = std::move(action);
    return *this;
}

Node& Node::focused(Binding<bool> isFocused) {
    focusBinding = std::move(isFocused);
    return *this;
}

Node& Node::onAppear(std::function<void()> action) {
    appearActions.push_back(std::move(action));
    return *this;
}

// Kept apart from appearActions because these actions need the node's measured size as well as the
// appearance itself.
Node& Node::onAppearMeasured(std::function<void(Size)> action) {
    measuredAppearActions.push_back(std::move(action));
    return *this;
}

Node& Node::onDisappear(std::function<void()> action) {
    disappearActions.push_back(std::move(action));
    return *this;
}

// The work is stored, not started; ViewTask keeps the factory with its priority.
Node& Node::task(std::function<asio::awaitable<void>()> work, dispatch::TaskPriority priority) {
    tasks.push_back(ViewTask{std::move(work), priority});
    return *this;
}

// The style is not stored on the node. It becomes an environment edit that captures the shared
// pointer, so the node's descendants read it through the environment.
Node& Node::buttonStyle(std::shared_ptr<const ButtonStyle> style) {
    environmentEdits.push_back([style](EnvironmentValues& env) { env.set<ButtonStyleKey>(style); });
    return *this;
}

Node& Node::labelStyle(std::shared_ptr<const LabelStyle> style) {
    environmentEdits.push_back([style](EnvironmentValues& env) { env.set<LabelStyleKey>(style); });
    return *this;
}

// The content is a factory, so the popover's node is built only when something calls it, not when
// the modifier is applied.
Node& Node::popoverWhen(Binding<bool> isPresented, std::function<Node()> content, Edge arrowEdge) {
    popover = PopoverPresentation{std::move(isPresented), arrowEdge, std::move(content)};
    return *this;
}

Node& Node::alert(std::string title, Binding<bool> isPresented, std::vector<AlertButton> buttons,
                  std::string message) {
    alertPresentation =
        AlertPresentation{std::move(title), std::move(isPresented), std::move(buttons), std::move(message)};
    return *this;
}

Node& Node::fileImporter(Binding<bool> isPresented, std::vector<std::string> allowedContentTypes,
                         bool allowsMultipleSelection, std::function<void(const FileImporterResult&)> onCompletion) {
    fileImporterPresentation = FileImporterPresentation{std::move(isPresented), std::move(allowedContentTypes),
                                        allowsMultipleSelection, std::move(onCompletion)};
    return *this;
}

Node& Node::photosPicker(Binding<bool> isPresented, Binding<std::vector<PhotoPickerItem>> selection,
                         std::optional<int> maxSelectionCount, std::string filter) {
    photoPickerPresentation =
        PhotoPickerPresentation{std::move(isPresented), std::move(selection), maxSelectionCount, std::move(filter)};
    return *this;
}

// Items are moved after any earlier ones, so several toolbar calls add up instead of replacing
// each other.
Node& Node::toolbar(std::vector<Node> items) {
    for (Node& item : items) toolbarItems.push_back(std::move(item));
    return *this;
}

// The first AccessibilityLabel modifier wins, so with several labels the earliest one applied is
// returned. Without one, the result is nullopt.
std::optional<std::string> Node::accessibilityLabelText() const {
    const auto* found = firstModifier<mod::AccessibilityLabel>();
    if (!found) return std::nullopt;
    return found->text;
}

// Like the label lookup, this returns the earliest Identifier modifier's text, or nullopt if there
// is none.
std::optional<std::string> Node::identifier() const {
    const auto* found = firstModifier<mod::Identifier>();
    if (!found) return std::nullopt;
    return found->text;
}

}  // namespace penloom::platform::viewdeck
