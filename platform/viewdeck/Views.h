// The toolkit's controls and containers. Each is a Node made by a constructor
// named after it (Text, Button, VStack, ...); modifiers chain on the result.
// Lists of children keep their position as identity unless a child has a key
// (forEach, Node::id); ifThen and ifElse keep both branches apart.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/viewdeck/Node.h"

namespace penloom::platform::viewdeck {

class Text : public Node {
public:
    explicit Text(std::string verbatim);
    explicit Text(TextContent content);
    static Text localized(std::string key, std::vector<TextArgument> arguments = {});
    static Text markdown(std::string_view source);
};

class Image : public Node {
public:
    explicit Image(ImageContent content);
    static Image systemName(std::string name);
    // A symbol of the platform's internal symbol set.
    static Image privateSystemName(std::string name);
    // An image asset of the main bundle.
    static Image named(std::string name);
    // An image the platform made (a file icon, a thumbnail), by a descriptive name.
    static Image platform(std::string name);
    Image& resizable();
};

class Label : public Node {
public:
    Label(Node title, Node icon);
    Label(std::string title, Image icon);
};

class Button : public Node {
public:
    Button(std::string title, std::function<void()> action, ButtonRole role = ButtonRole::none);
    Button(Node label, std::function<void()> action, ButtonRole role = ButtonRole::none);
};

class Toggle : public Node {
public:
    Toggle(Node label, Binding<bool> isOn);
    Toggle(std::string title, Binding<bool> isOn);
};

class TextField : public Node {
public:
    // A vertical axis lets the field grow to several lines.
    TextField(std::string placeholder, Binding<std::string> text, Axis axis = Axis::horizontal);
};

class Picker : public Node {
public:
    // Items carry their values with tagged(); sections may group them.
    template <class T>
    Picker(std::string title, Binding<T> selection, std::vector<Node> items) : Node(NodeKind::picker) {
        text = TextContent::verbatim(std::move(title));
        this->selection = [selection] { return makeTag(selection.get()); };
        select = [selection](TagValue tag) { selection.set(fromTag<T>(tag)); };
        children = std::move(items);
    }

private:
    template <class T>
    static T fromTag(const TagValue& tag) {
        if constexpr (std::is_enum_v<T> || std::is_integral_v<T>) {
            return static_cast<T>(std::get<std::int64_t>(tag));
        } else {
            return T(std::get<std::string>(tag));
        }
    }
};

class Menu : public Node {
public:
    Menu(Node label, std::vector<Node> items);
    Menu(std::string title, std::vector<Node> items);
};

class Section : public Node {
public:
    explicit Section(std::vector<Node> children);
    Section(std::string header, std::vector<Node> children);
};

class VStack : public Node {
public:
    explicit VStack(std::vector<Node> children);
    VStack(HorizontalAlignment alignment, std::optional<double> spacing, std::vector<Node> children);
};

class HStack : public Node {
public:
    explicit HStack(std::vector<Node> children);
    HStack(VerticalAlignment alignment, std::optional<double> spacing, std::vector<Node> children);
};

class ZStack : public Node {
public:
    explicit ZStack(std::vector<Node> children, Alignment alignment = {});
};

// Children without a container of their own.
class Group : public Node {
public:
    explicit Group(std::vector<Node> children);
};

class List : public Node {
public:
    explicit List(std::vector<Node> rows);
};

class ScrollView : public Node {
public:
    explicit ScrollView(Node content, Axis axis = Axis::vertical, bool showsIndicators = true);
};

class Divider : public Node {
public:
    Divider();
};

class Spacer : public Node {
public:
    explicit Spacer(std::optional<double> minLength = std::nullopt);
};

class ControlGroup : public Node {
public:
    explicit ControlGroup(std::vector<Node> children);
};

class ToolbarItem : public Node {
public:
    // Placement as named by the toolkit: "confirmationAction", "cancellationAction", ...
    ToolbarItem(std::string placement, Node content);
};

class EmptyView : public Node {
public:
    EmptyView();
};

// Children placed by a Layout (size proposals in, placements out).
class CustomLayout : public Node {
public:
    CustomLayout(std::shared_ptr<const Layout> layout, std::vector<Node> children);
};

// `node` when `condition` holds, else nothing, under an identity of its own.
Node ifThen(bool condition, Node node);
// One of two branches; the branches never share identity or state.
Node ifElse(bool condition, Node then, Node otherwise);

// One child per item, each keyed by `keyOf(item)` so that rows keep their
// identity (and state) when items move, come or go.
template <class Range, class KeyOf, class Build>
Node forEach(const Range& items, KeyOf keyOf, Build build) {
    Group group({});
    for (const auto& item : items) {
        Node row = build(item);
        row.key = identityKey(keyOf(item));
        group.children.push_back(std::move(row));
    }
    return group;
}

// One child per index in [0, count), keyed by index.
template <class Build>
Node forEachIndex(std::size_t count, Build build) {
    Group group({});
    for (std::size_t i = 0; i < count; ++i) {
        Node row = build(i);
        row.key = identityKey(static_cast<std::int64_t>(i));
        group.children.push_back(std::move(row));
    }
    return group;
}

}  // namespace penloom::platform::viewdeck
