// Controls and containers.
#include "platform/viewdeck/Views.h"

namespace penloom::platform::viewdeck {

// Wraps the string with TextContent::verbatim and forwards to the TextContent constructor, so
// every Text path ends by setting the node's text field there.
Text::Text(std::string verbatim) : Text(TextContent::verbatim(std::move(verbatim))) {}

Text::Text(TextContent content) : Node(NodeKind::text) { text = std::move(content); }

// The key and its arguments go to TextContent::localized together; this factory does no lookup
// itself.
Text Text::localized(std::string key, std::vector<TextArgument> arguments) {
    return Text(TextContent::localized(std::move(key), std::move(arguments)));
}

Text Text::markdown(std::string_view source) { return Text(TextContent::markdownText(source)); }

Image::Image(ImageContent content) : Node(NodeKind::image) { image = std::move(content); }

// The image factories differ only in the ImageContent::Source tag; each stores the name as given.
Image Image::systemName(std::string name) {
    return Image(ImageContent{ImageContent::Source::systemSymbol, std::move(name)});
}

Image Image::privateSystemName(std::string name) {
    return Image(ImageContent{ImageContent::Source::privateSymbol, std::move(name)});
}

Image Image::named(std::string name) { return Image(ImageContent{ImageContent::Source::named, std::move(name)}); }

Image Image::platform(std::string name) {
    return Image(ImageContent{ImageContent::Source::platform, std::move(name)});
}

// Sets the flag on this node and returns the same Image, so further modifiers can chain on it.
Image& Image::resizable() {
    image.resizable = true;
    return *this;
}

// The label list gets the title first and the icon second, so a Label built here holds exactly two
// entries in that order.
Label::Label(Node title, Node icon) : Node(NodeKind::label) {
    label.push_back(std::move(title));
    label.push_back(std::move(icon));
}

Label::Label(std::string title, Image icon) : Label(Text(std::move(title)), std::move(icon)) {}

Button::Button(std::string title, std::function<void()> action, ButtonRole role)
    : Button(Text(std::move(title)), std::move(action), role) {}

// The parameter named label hides the member, hence this->label; the label node becomes the single
// entry of the member list.
Button::Button(Node label, std::function<void()> action, ButtonRole role) : Node(NodeKind::button) {
    this->label.push_back(std::move(label));
    this->action = std::move(action);
    this->role = role;
}

Toggle::Toggle(Node label, Binding<bool> isOn) : Node(NodeKind::toggle) {
    this->label.push_back(std::move(label));
    this->isOn = std::move(isOn);
}

Toggle::Toggle(std::string title, Binding<bool> isOn) : Toggle(Text(std::move(title)), std::move(isOn)) {}

// The placeholder is always verbatim text, never localized; the binding is kept in textValue.
TextField::TextField(std::string placeholder, Binding<std::string> text, Axis axis) : Node(NodeKind::textField) {
    this->placeholder = TextContent::verbatim(std::move(placeholder));
    textValue = std::move(text);
    this->axis = axis;
}

Menu::Menu(Node label, std::vector<Node> items) : Node(NodeKind::menu) {
    this->label.push_back(std::move(label));
    children = std::move(items);
}

Menu::Menu(std::string title, std::vector<Node> items) : Menu(Text(std::move(title)), std::move(items)) {}

Section::Section(std::vector<Node> children) : Node(NodeKind::section) { this->children = std::move(children); }

// Builds the headerless section first, then adds the header as a Text label; the headerless form
// adds no label entry.
Section::Section(std::string header, std::vector<Node> children) : Section(std::move(children)) {
    label.push_back(Text(std::move(header)));
}

VStack::VStack(std::vector<Node> children) : VStack(HorizontalAlignment::center, std::nullopt, std::move(children)) {}

// Sets only the horizontal part of alignment; a nullopt spacing leaves spacing unset rather than
// zero.
VStack::VStack(HorizontalAlignment alignment, std::optional<double> spacing, std::vector<Node> children)
    : Node(NodeKind::vstack) {
    this->alignment.horizontal = alignment;
    this->spacing = spacing;
    this->children = std::move(children);
}

HStack::HStack(std::vector<Node> children) : HStack(VerticalAlignment::center, std::nullopt, std::move(children)) {}

// Unlike VStack, which does not touch axis in its constructor, HStack sets axis to horizontal
// besides the vertical alignment.
HStack::HStack(VerticalAlignment alignment, std::optional<double> spacing, std::vector<Node> children)
    : Node(NodeKind::hstack) {
    this->alignment.vertical = alignment;
    this->spacing = spacing;
    this->children = std::move(children);
    axis = Axis::horizontal;
}

ZStack::ZStack(std::vector<Node> children, Alignment alignment) : Node(NodeKind::zstack) {
    this->alignment = alignment;
    this->children = std::move(children);
}

Group::Group(std::vector<Node> children) : Node(NodeKind::group) { this->children = std::move(children); }

List::List(std::vector<Node> rows) : Node(NodeKind::list) { children = std::move(rows); }

// The content is the single child; axis and showsIndicators are stored alongside it.
ScrollView::ScrollView(Node content, Axis axis, bool showsIndicators) : Node(NodeKind::scroll) {
    children.push_back(std::move(content));
    this->axis = axis;
    this->showsIndicators = showsIndicators;
}

Divider::Divider() : Node(NodeKind::divider) {}

Spacer::Spacer(std::optional<double> minLength) : Node(NodeKind::spacer) { this->minLength = minLength; }

ControlGroup::ControlGroup(std::vector<Node> children) : Node(NodeKind::controlGroup) {
    this->children = std::move(children);
}

ToolbarItem::ToolbarItem(std::string placement, Node content) : Node(NodeKind::toolbarItem) {
    this->placement = std::move(placement);
    children.push_back(std::move(content));
}

EmptyView::EmptyView() : Node(NodeKind::empty) {}

// The type name is read before layout is moved, because the move leaves the parameter null; a null
// layout gives an empty type name.
CustomLayout::CustomLayout(std::shared_ptr<const Layout> layout, std::vector<Node> children)
    : Node(NodeKind::layout) {
    typeName = layout ? layout->name() : std::string();
    this->layout = std::move(layout);
    this->children = std::move(children);
}

Node ifThen(bool condition, Node node) {
    return ifElse(condition, std::move(node), EmptyView());
}

// Only the chosen branch is kept, wrapped in a Group keyed "then" or "else". When the condition
// flips from true to false the key changes from "then" to "else", so the graph sees a new identity
// and the old branch's state is not reused.
Node ifElse(bool condition, Node then, Node otherwise) {
    Group branch({condition ? std::move(then) : std::move(otherwise)});
    branch.key = condition ? "then" : "else";
    return branch;
}


}  // namespace penloom::platform::viewdeck
