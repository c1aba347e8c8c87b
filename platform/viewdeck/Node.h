// A node of the view tree: what a body returns and what the graph keeps after
// expanding it. A node has a kind, its content, its drawing modifiers as plain
// data, its children and its behaviour (actions, gestures, key handlers,
// lifecycle, presentations, environment edits). Builders such as Text or
// VStack (Views.h) make nodes; a view type (anything with `Node body() const`)
// and a platform-view wrapper (see RepresentableType) convert to a node implicitly.
#pragma once

#include <concepts>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <variant>
#include <vector>

#include <asio/awaitable.hpp>

#include "platform/dispatch/Task.h"
#include "platform/panelo/View.h"
#include "platform/viewdeck/Binding.h"
#include "platform/viewdeck/Environment.h"
#include "platform/viewdeck/Geometry.h"
#include "platform/viewdeck/KeyPress.h"
#include "platform/viewdeck/Layout.h"
#include "platform/viewdeck/Modifier.h"
#include "platform/viewdeck/Text.h"

namespace penloom::platform::viewdeck {

class Node;

enum class NodeKind {
    empty,
    view,  // a view type's body
    text,
    image,
    label,
    button,
    toggle,
    textField,
    picker,
    menu,
    section,
    vstack,
    hstack,
    zstack,
    group,
    list,
    scroll,
    divider,
    spacer,
    controlGroup,
    toolbarItem,
    layout,
    platformView,
    popover,
    alert,
    fileImporter,
    photoPicker,
};

std::string_view toString(NodeKind kind);

// Stable for as long as the node keeps its identity.
using NodeId = std::uint64_t;

using TagValue = std::variant<std::int64_t, std::string>;

template <class T>
TagValue makeTag(const T& value) {
    if constexpr (std::is_enum_v<T>) {
        return static_cast<std::int64_t>(value);
    } else if constexpr (std::is_integral_v<T>) {
        return static_cast<std::int64_t>(value);
    } else {
        return std::string(value);
    }
}

struct ImageContent {
    enum class Source { systemSymbol, privateSymbol, named, platform };
    Source source = Source::systemSymbol;
    std::string name{};
    bool resizable = false;
    friend bool operator==(const ImageContent&, const ImageContent&) = default;
};

enum class ButtonRole { none, cancel, destructive };

struct KeyHandler {
    std::vector<std::string> keys{};  // empty: every key
    KeyPhases phases{};
    std::function<KeyPressResult(const KeyPress&)> action{};
};

struct DragValue {
    Point startLocation{};
    Point location{};
    Size translation{};
};

struct DragGesture {
    double minimumDistance = 10;
    bool globalCoordinates = false;
    // Recognised together with the gestures of the controls inside.
    bool simultaneous = false;
    std::function<void(const DragValue&)> onChanged{};
    std::function<void(const DragValue&)> onEnded{};
};

struct ViewTask {
    std::function<asio::awaitable<void>()> work{};
    dispatch::TaskPriority priority = dispatch::TaskPriority::userInitiated;
};

// An onChange(of:) handler with the value the body saw, type-erased.
struct ChangeHandler {
    std::shared_ptr<const void> value{};
    std::function<bool(const void*, const void*)> equal{};
    std::function<void(const void* oldValue, const void* newValue)> action{};
    bool initial = false;
};

struct PopoverPresentation {
    Binding<bool> isPresented{};
    Edge arrowEdge = Edge::top;
    std::function<Node()> content{};
};

struct AlertButton {
    std::string title{};
    ButtonRole role = ButtonRole::none;
    std::function<void()> action{};
};

struct AlertPresentation {
    std::string title{};
    Binding<bool> isPresented{};
    std::vector<AlertButton> buttons{};
    std::string message{};
};

struct FileImporterResult {
    std::vector<std::filesystem::path> urls{};
    std::optional<std::string> error{};
};

struct FileImporterPresentation {
    Binding<bool> isPresented{};
    std::vector<std::string> allowedContentTypes{};
    bool allowsMultipleSelection = false;
    std::function<void(const FileImporterResult&)> onCompletion{};
};

// An item picked in the photo picker: its library identifier and the image
// file the library delivers for it.
struct PhotoPickerItem {
    std::optional<std::string> itemIdentifier{};
    std::filesystem::path file{};
    friend bool operator==(const PhotoPickerItem&, const PhotoPickerItem&) = default;
};

struct PhotoPickerPresentation {
    Binding<bool> isPresented{};
    Binding<std::vector<PhotoPickerItem>> selection{};
    std::optional<int> maxSelectionCount{};  // nullopt: no limit
    std::string filter = "images";
};

struct OpenURLResult {
    bool handled = false;
};
// The environment's action for a link clicked in a text.
struct OpenURLKey {
    using Value = std::function<OpenURLResult(const std::string& url)>;
    static Value defaultValue() {
        return [](const std::string&) { return OpenURLResult{}; };
    }
};

class ButtonStyle;
class LabelStyle;

namespace detail {
class ViewHolder;
class RepresentableHolder;
}  // namespace detail

// The identity key of a child among its siblings.
std::string identityKey(std::string_view key);
std::string identityKey(std::int64_t key);

template <class V>
concept ViewType = requires(const V& view) {
    { view.body() } -> std::convertible_to<Node>;
};

template <class R>
concept RepresentableType = requires { typename R::PlatformView; } &&
                            std::derived_from<typename R::PlatformView, panelo::View> &&
                            requires(const R& r) { &R::makeView; &R::updateView; };

// A view modifier type: `Node body(Node content) const`.
template <class M>
concept ViewModifierType = requires(const M& modifier, Node content) {
    { modifier.body(content) } -> std::convertible_to<Node>;
};

class Node {
public:
    Node() = default;
    explicit Node(NodeKind kind) : kind(kind) {}
    template <ViewType V>
    Node(V view);
    template <RepresentableType R>
        requires(!ViewType<R>)
    Node(R representable);

    // ---- content ----
    NodeKind kind = NodeKind::empty;
    std::string typeName{};  // view and layout kinds
    TextContent text{};      // text; title of a toggle, picker, menu, alert, ...
    ImageContent image{};
    // Label parts (title, then icon) of a label; the label of a button, menu,
    // picker or toggle; the header of a section. What is shown goes to children.
    std::vector<Node> label{};
    std::vector<Node> children{};
    std::optional<double> spacing{};
    Alignment alignment{};
    Axis axis = Axis::vertical;
    bool showsIndicators = true;
    std::optional<double> minLength{};  // spacer
    std::string placement{};            // toolbar item
    ButtonRole role = ButtonRole::none;
    std::function<void()> action{};  // button
    std::optional<Binding<bool>> isOn{};
    std::optional<Binding<std::string>> textValue{};
    TextContent placeholder{};
    std::function<TagValue()> selection{};        // picker
    std::function<void(TagValue)> select{};        // picker
    std::shared_ptr<const Layout> layout{};
    std::shared_ptr<const detail::ViewHolder> view{};
    std::shared_ptr<const detail::RepresentableHolder> representable{};

    // ---- drawing modifiers, in order ----
    std::vector<Modifier> modifiers{};

    // ---- behaviour ----
    std::optional<std::string> key{};  // explicit identity among siblings
    std::optional<TagValue> tag{};
    std::function<void()> tapAction{};
    int tapCount = 1;
    std::function<void(bool)> hoverAction{};
    std::optional<DragGesture> drag{};
    std::vector<KeyHandler> keyHandlers{};
    std::function<void()> submitAction{};
    std::optional<Binding<bool>> focusBinding{};
    std::vector<std::function<void()>> appearActions;
    // Run on appearance with the node's size, as a measuring background sees it.
    std::vector<std::function<void(Size)>> measuredAppearActions;
    std::vector<std::function<void()>> disappearActions;
    std::vector<ViewTask> tasks{};
    std::vector<ChangeHandler> changeHandlers{};
    std::vector<std::function<void(EnvironmentValues&)>> environmentEdits;
    std::optional<PopoverPresentation> popover{};
    std::optional<AlertPresentation> alertPresentation{};
    std::optional<FileImporterPresentation> fileImporterPresentation{};
    std::optional<PhotoPickerPresentation> photoPickerPresentation{};
    std::vector<Node> toolbarItems{};

    // ---- filled in by the graph when it expands the tree ----
    NodeId nodeId = 0;
    bool enabled = true;
    std::string buttonStyleName{};  // of a button, "automatic" without a style
    // Shown presentations and toolbar items, after the children.
    std::vector<Node> attachments{};
    std::shared_ptr<panelo::View> platformView{};

    // ---- drawing modifiers ----
    Node& padding(std::optional<double> amount = std::nullopt);
    Node& padding(Edges edges, std::optional<double> amount = std::nullopt);
    Node& padding(Edge edge, std::optional<double> amount = std::nullopt);
    Node& padding(EdgeInsets insets);
    Node& frame(std::optional<double> width, std::optional<double> height, Alignment alignment = {});
    Node& frame(mod::Frame frame);
    Node& fixedSize(bool horizontal = true, bool vertical = true);
    Node& font(std::optional<Font> font);
    Node& fontWeight(std::optional<FontWeight> weight);
    Node& bold();
    Node& foregroundColor(std::optional<Color> color);
    Node& tint(Color color);
    Node& opacity(double value);
    Node& shadow(Color color, double radius, double x = 0, double y = 0);
    Node& background(Color fill, Shape shape = Shape::rectangle(), Alignment alignment = {});
    Node& background(mod::Background background);
    Node& clipShape(Shape shape);
    Node& contentShape(Shape shape);
    Node& buttonBorderShape(Shape shape);
    Node& help(std::string text);
    Node& accessibilityLabel(std::string text);
    Node& accessibilityRole(std::string role);
    Node& accessibilityIdentifier(std::string identifier);
    Node& layoutPriority(double value);
    Node& offset(double x, double y);
    Node& disabled(bool disabled = true);
    Node& zIndex(double value);
    Node& lineLimit(std::optional<int> max);
    Node& lineLimit(int min, int max);
    Node& symbolRenderingMode(std::string mode);
    template <class T>
    Node& animation(std::optional<Animation> animation, const T& value);
    // Any other drawing modifier by name, with its argument as text.
    Node& record(std::string name, std::string value = {});

    // ---- behaviour ----
    Node& id(std::string key);
    template <class T>
    Node& tagged(const T& value) {
        tag = makeTag(value);
        return *this;
    }
    Node& onTapGesture(std::function<void()> action, int count = 1);
    Node& onHover(std::function<void(bool)> action);
    Node& gesture(DragGesture drag);
    Node& onKeyPress(std::vector<std::string> keys, KeyPhases phases,
                     std::function<KeyPressResult(const KeyPress&)> action);
    Node& onSubmit(std::function<void()> action);
    Node& focused(Binding<bool> isFocused);
    Node& onAppear(std::function<void()> action);
    // On appearance, `action` gets the size the node takes (by the stand-in's
    // metric, unconstrained): what a transparent background reading its
    // geometry would measure.
    Node& onAppearMeasured(std::function<void(Size)> action);
    Node& onDisappear(std::function<void()> action);
    Node& task(std::function<asio::awaitable<void>()> work,
               dispatch::TaskPriority priority = dispatch::TaskPriority::userInitiated);
    // Runs `action(old, new)` after an update in which `value` changed; with
    // `initial`, also once when the node appears (old and new both the value).
    template <class T, class Action>
        requires std::invocable<Action&, const T&, const T&>
    Node& onChange(const T& value, Action action, bool initial = false);
    template <class Key>
    Node& environment(typename Key::Value value) {
        environmentEdits.push_back([value](EnvironmentValues& env) { env.template set<Key>(value); });
        return *this;
    }
    template <class T>
    Node& environmentObject(std::shared_ptr<T> object) {
        environmentEdits.push_back([object](EnvironmentValues& env) { env.setObject(object); });
        return *this;
    }
    Node& buttonStyle(std::shared_ptr<const ButtonStyle> style);
    Node& labelStyle(std::shared_ptr<const LabelStyle> style);
    Node& popoverWhen(Binding<bool> isPresented, std::function<Node()> content, Edge arrowEdge = Edge::top);
    Node& alert(std::string title, Binding<bool> isPresented, std::vector<AlertButton> buttons,
                std::string message = {});
    Node& fileImporter(Binding<bool> isPresented, std::vector<std::string> allowedContentTypes,
                       bool allowsMultipleSelection, std::function<void(const FileImporterResult&)> onCompletion);
    Node& photosPicker(Binding<bool> isPresented, Binding<std::vector<PhotoPickerItem>> selection,
                       std::optional<int> maxSelectionCount = std::nullopt, std::string filter = "images");
    Node& toolbar(std::vector<Node> items);
    // Wraps the node in a view modifier type (which may hold State).
    template <ViewModifierType M>
    Node modifier(M modifier) const;

    // ---- reading ----
    template <class M>
    const M* firstModifier() const {
        for (const Modifier& m : modifiers) {
            if (const M* found = std::get_if<M>(&m)) return found;
        }
        return nullptr;
    }
    template <class M>
    std::vector<M> modifiersOf() const {
        std::vector<M> found{};
        for (const Modifier& m : modifiers) {
            if (const M* match = std::get_if<M>(&m)) found.push_back(*match);
        }
        return found;
    }
    std::optional<std::string> accessibilityLabelText() const;
    std::optional<std::string> identifier() const;
};

}  // namespace penloom::platform::viewdeck

#include "platform/viewdeck/detail/Holders.h"

namespace penloom::platform::viewdeck {

namespace detail {

template <class V>
Node TypedViewStorage<V>::body() const {
    return std::launder(reinterpret_cast<const V*>(buffer_))->body();
}

template <class M>
struct ModifiedContent {
    M modifier{};
    Node content{};
    Node body() const { return modifier.body(content); }
};

}  // namespace detail

template <ViewType V>
Node::Node(V view) : kind(NodeKind::view), typeName(detail::typeName<V>()) {
    this->view = std::make_shared<detail::TypedViewHolder<V>>(std::move(view));
}

template <RepresentableType R>
    requires(!ViewType<R>)
Node::Node(R representable) : kind(NodeKind::platformView), typeName(detail::typeName<R>()) {
    this->representable = std::make_shared<detail::TypedRepresentableHolder<R>>(std::move(representable));
}

template <class T>
Node& Node::animation(std::optional<Animation> animation, const T& value) {
    std::string watched{};
    if constexpr (std::is_same_v<T, bool>) {
        watched = value ? "true" : "false";
    } else if constexpr (std::is_arithmetic_v<T>) {
        watched = std::to_string(value);
    } else if constexpr (std::is_convertible_v<T, std::string>) {
        watched = std::string(value);
    }
    modifiers.emplace_back(mod::AnimationOn{std::move(animation), std::move(watched)});
    return *this;
}

template <class T, class Action>
    requires std::invocable<Action&, const T&, const T&>
Node& Node::onChange(const T& value, Action action, bool initial) {
    ChangeHandler handler{};
    handler.value = std::make_shared<const T>(value);
    handler.equal = [](const void* a, const void* b) {
        if constexpr (std::equality_comparable<T>) {
            return *static_cast<const T*>(a) == *static_cast<const T*>(b);
        } else {
            return false;
        }
    };
    handler.action = [action = std::move(action)](const void* oldValue, const void* newValue) mutable {
        action(*static_cast<const T*>(oldValue), *static_cast<const T*>(newValue));
    };
    handler.initial = initial;
    changeHandlers.push_back(std::move(handler));
    return *this;
}

template <ViewModifierType M>
Node Node::modifier(M modifier) const {
    Node wrapped(detail::ModifiedContent<M>{std::move(modifier), *this});
    wrapped.typeName = detail::typeName<M>();
    return wrapped;
}

}  // namespace penloom::platform::viewdeck
