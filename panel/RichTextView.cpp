// The rich-text view: its text view, its text preparation and its size.
#include "panel/RichTextView.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "panel/CharacterPrefix.h"
#include "panel/CommonUIManager.h"
#include "panel/PanelMetrics.h"
#include "platform/basalis/Attributes.h"
#include "platform/basalis/ParagraphStyle.h"
#include "platform/rephraser/AttributedStringDigest.h"

namespace penloom {

namespace {

using platform::basalis::AttributedString;
using platform::basalis::AttributeKey;
using platform::basalis::Attributes;
using platform::basalis::ParagraphStyle;
using platform::basalis::TextAlignment;
using platform::basalis::TextRange;
using platform::viewdeck::Size;

CommonUIManager& managerOf(const RichTextView::Context& context) {
    const std::shared_ptr<CommonUIManager> manager = context.environment.object<CommonUIManager>();
    if (!manager) throw std::logic_error("A rich-text view needs the CommonUIManager in its environment");
    return *manager;
}

// The longest range from the start over which the paragraph style stays the same.
TextRange firstParagraphStyleRange(const AttributedString& text) {
    const std::vector<platform::basalis::AttributeRun> runs = text.runs();
    TextRange range = runs.front().range;
    for (std::size_t i = 1; i < runs.size(); ++i) {
        if (runs[i].attributes.paragraphStyle != runs.front().attributes.paragraphStyle) break;
        range.length += runs[i].range.length;
    }
    return range;
}

// What a new text view starts with. The manager inserts into the newest text
// view both the parts still in its queue and, later, whatever the text adds
// to its last accepted text. So when it has parts queued, or the text extends
// what it accepted, the view starts with what the manager has delivered so
// far and nothing shows twice; otherwise with the text itself.
AttributedString shownAtStart(const CommonUIManager& manager, const AttributedString& prepared) {
    std::size_t queued = 0;
    for (const AttributedString& part : manager.queueOfTextChunksToAnimate()) queued += part.length();
    const auto& accepted = manager.previousDisplayTextFromModel();
    const std::u16string_view acceptedUnits = accepted ? std::u16string_view(accepted->string()) : u"";
    const bool extendsAccepted =
        prepared.length() > acceptedUnits.size() && startsWithCharacters(prepared.string(), acceptedUnits);
    if (queued == 0 && !extendsAccepted) return prepared;
    const std::size_t delivered = acceptedUnits.size() - std::min(acceptedUnits.size(), queued);
    return accepted ? accepted->attributedSubstring(TextRange{0, delivered}) : AttributedString();
}

void withParagraphStyle(AttributedString& text, ParagraphStyle style, TextRange range) {
    Attributes attributes;
    attributes.paragraphStyle = std::move(style);
    text.addAttributes(attributes, range);
}

}  // namespace

std::shared_ptr<PLGS1AnimatableTextView> RichTextView::makeView(Context& context) const {
    CommonUIManager& manager = managerOf(context);
    auto textView = std::make_shared<PLGS1AnimatableTextView>();
    manager.ponderableTextView.set(std::weak_ptr<platform::panelo::TextView>(textView));
    // Asking for the layout manager moves the text view to the older layout
    // system, which lays out tables.
    if (isTable) (void)textView->layoutManager();
    textView->setPenloomBehavior(platform::panelo::PenloomBehavior::none);
    textView->setEditable(false);
    textView->setBackgroundColor(platform::basalis::Color::named("clearColor"));
    textView->setVerticallyResizable(true);
    if (isLumawaveEnabled()) textView->textContainer()->lineFragmentPadding = 0;
    textView->setTranslatesAutoresizingMaskIntoConstraints(false);
    if (attributedText) {
        textView->setTextStorageContents(shownAtStart(manager, preparedAttributedString(*attributedText)));
    }
    return textView;
}

void RichTextView::handOverText(CommonUIManager& manager) const {
    std::optional<AttributedString> prepared;
    if (attributedText) prepared = preparedAttributedString(*attributedText);
    // The same text again goes no further: views update often.
    if (const auto& previous = manager.previousDisplayTextFromModel()) {
        if (!prepared || *previous == *prepared) return;
    }
    manager.updateDisplayText(prepared);
}

void RichTextView::updateView(PLGS1AnimatableTextView&, Context& context) const { handOverText(managerOf(context)); }

std::optional<Size> RichTextView::sizeThatFits(platform::viewdeck::ProposedSize proposal,
                                               PLGS1AnimatableTextView& view, Context& context) const {
    handOverText(managerOf(context));
    if (const auto textLayoutManager = view.textLayoutManager()) {
        textLayoutManager->ensureLayout(textLayoutManager->documentRange());
        return Size{width, textLayoutManager->usageBoundsForTextContainer().height()};
    }
    const auto& container = view.textContainer();
    if (!container || !proposal.width) return std::nullopt;
    const auto layoutManager = view.layoutManager();
    container->size = platform::panelo::Size{*proposal.width, platform::panelo::kLargestFiniteLength};
    layoutManager->ensureLayoutForTextContainer(*container);
    return Size{width, layoutManager->usedRectForTextContainer(*container).height()};
}

AttributedString RichTextView::preparedAttributedString(const AttributedString& text) {
    AttributedString prepared = platform::rephraser::AttributedStringDigest::presentableAttributedString(text);

    // A trailing carriage return and line feed is one character, not a line feed.
    while (!prepared.empty()) {
        const std::u16string& units = prepared.string();
        const std::size_t length = units.size();
        if (units.back() != u'\n' || (length >= 2 && units[length - 2] == u'\r')) break;
        prepared.deleteCharacters(TextRange{length - 1, 1});
    }
    if (prepared.empty()) return prepared;

    const TextRange whole{0, prepared.length()};
    prepared.removeAttribute(AttributeKey::Tracking, whole);
    prepared.removeAttribute(AttributeKey::Kern, whole);
    Attributes labelColor;
    labelColor.foregroundColor = platform::basalis::Color::label();
    prepared.addAttributes(labelColor, whole);

    const std::optional<ParagraphStyle> first = prepared.attributesAt(0).paragraphStyle;
    if (first && !first->textLists.empty()) {
        // The first paragraph's list sets the indents of the whole text.
        ParagraphStyle list;
        list.lineSpacing = 3;
        list.headIndent = 18;
        list.tabStops = {{TextAlignment::Left, 5}, {TextAlignment::Left, 18}};
        withParagraphStyle(prepared, std::move(list), whole);
    } else {
        const TextRange range = firstParagraphStyleRange(prepared);
        ParagraphStyle spaced = first.value_or(ParagraphStyle{});
        spaced.lineSpacing = 3;
        prepared.removeAttribute(AttributeKey::ParagraphStyle, range);
        withParagraphStyle(prepared, std::move(spaced), range);
    }
    return prepared;
}

}  // namespace penloom
