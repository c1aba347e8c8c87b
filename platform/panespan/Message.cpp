// The envelope of every frame between host and service.
#include "platform/panespan/Message.h"

#include <type_traits>

#include <fmt/core.h>

#include "platform/basalis/JsonNesting.h"

namespace penloom::platform::panespan {

namespace {

using nlohmann::json;

// Builds the envelope; with a non-const message its arguments are moved.
template <class M>
json envelope(M&& message) {
    using Plain = std::remove_cvref_t<M>;
    // Each branch forwards each member at most once, so moving one leaves the others whole; block
    // ids are plain integers and are copied. The final else serves PanelGestureMessage, the one
    // alternative left.
    if constexpr (std::is_same_v<Plain, HelloMessage>) {
        return {{"type", "hello"}, {"parameters", std::forward<M>(message).parameters},
                {"implements", std::forward<M>(message).implements}};
    } else if constexpr (std::is_same_v<Plain, CallMessage>) {
        return {{"type", "call"}, {"selector", std::forward<M>(message).selector},
                {"arguments", std::forward<M>(message).arguments}};
    } else if constexpr (std::is_same_v<Plain, InvokeMessage>) {
        return {{"type", "invoke"}, {"block", message.block}, {"arguments", std::forward<M>(message).arguments}};
    } else if constexpr (std::is_same_v<Plain, FailMessage>) {
        return {{"type", "fail"}, {"block", message.block}, {"reason", std::forward<M>(message).reason}};
    } else if constexpr (std::is_same_v<Plain, SyncMessage>) {
        return {{"type", "sync"}, {"block", message.block}};
    } else if constexpr (std::is_same_v<Plain, PanelTreeMessage>) {
        return {{"type", "panelTree"}, {"nodes", std::forward<M>(message).nodes}};
    } else {
        return {{"type", "panelGesture"}, {"gesture", std::forward<M>(message).gesture}};
    }
}

// Null when the member is missing; callers check that the value is an object first.
const json* member(const json& object, const char* name) {
    const auto it = object.find(name);
    return it == object.end() ? nullptr : &*it;
}

bool isBlockId(const json* value) {
    // Only a positive whole number fits: nlohmann reads non-negative integers as unsigned, so -7,
    // 7.5 and 0 are all refused, and 0 is left to mean no block.
    return value && value->is_number_unsigned() && value->get<BlockId>() != 0;
}

std::variant<Message, MessageDecodeError> fail(std::string reason, BlockId block = 0) {
    return MessageDecodeError{std::move(reason), block};
}

// Reads the envelope's "type" and "block" up to the point where a body stops
// being valid, so that a broken reply can still be matched to its block.
class EnvelopeScan : public nlohmann::json_sax<json> {
public:
    // Any other type yields 0, even when a top-level block was read.
    BlockId invokedBlock() const { return type_ == "invoke" ? block_ : 0; }

    bool null() override { return value(); }
    bool boolean(bool) override { return value(); }
    bool number_integer(number_integer_t) override { return value(); }
    bool number_unsigned(number_unsigned_t number) override {
        // Depth 1 is the envelope itself, so a "block" nested in the arguments is ignored; a
        // second top-level "block" overwrites the first.
        if (depth_ == 1 && key_ == "block") block_ = number;
        return value();
    }
    bool number_float(number_float_t, const string_t&) override { return value(); }
    bool string(string_t& text) override {
        if (depth_ == 1 && key_ == "type") type_ = text;
        return value();
    }
    bool binary(binary_t&) override { return value(); }
    bool start_object(std::size_t) override { return open(); }
    bool key(string_t& name) override {
        // Keys are tracked at the top level only; value() clears the key after each member, and
        // close() does too when a member's object or array ends, so a number counts only when it
        // is the value right after "block".
        if (depth_ == 1) key_ = name;
        return true;
    }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(); }
    bool end_array() override { return close(); }
    // Returning false stops the scan at the first error, keeping what was read before it: in
    // {"type":"invoke","block":5,"arguments":[ the scan ends holding 5, but if "block" came after
    // the broken part it would hold 0.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    bool value() {
        if (depth_ == 1) key_.clear();
        return true;
    }
    bool open() {
        ++depth_;
        return true;
    }
    bool close() {
        --depth_;
        return value();
    }

    std::size_t depth_ = 0;
    std::string key_;
    std::string type_;
    BlockId block_ = 0;
};

BlockId invokedBlockOf(std::string_view body) {
    EnvelopeScan scan;
    // The scan's own result is ignored; whatever it gathered before stopping is the answer.
    json::sax_parse(body, &scan);
    return scan.invokedBlock();
}

}  // namespace

std::string dumpJson(const json& value) {
    // Compact, with non-ASCII kept as UTF-8 and invalid bytes replaced by U+FFFD instead of
    // throwing.
    return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

std::string encodeMessage(const Message& message) {
    return dumpJson(std::visit([](const auto& m) { return envelope(m); }, message));
}

std::string encodeMessage(Message&& message) {
    return dumpJson(std::visit([](auto&& m) { return envelope(std::move(m)); }, std::move(message)));
}

json blockReference(BlockId id) {
    return {{"$block", id}};
}

BlockId blockIdOf(const json& argument) {
    // Exactly one member, "$block", with a valid id: {"$block":3} gives 3, while
    // {"$block":3,"x":1} or {"$block":0} give 0.
    if (!argument.is_object() || argument.size() != 1) return 0;
    const json* id = member(argument, "$block");
    return isBlockId(id) ? id->get<BlockId>() : 0;
}

std::variant<Message, MessageDecodeError> decodeMessage(std::string_view body) {
    // Nesting is measured on the raw text before parsing, so over-deep input never becomes a tree;
    // this failure and malformed JSON are the only ones that use the scan for a block.
    if (!basalis::isJsonNestingWithin(body, kMaxMessageDepth)) {
        return fail(fmt::format("nesting deeper than {}", kMaxMessageDepth), invokedBlockOf(body));
    }
    // The third argument turns exceptions off; bad input yields a discarded value instead.
    json value = json::parse(body, nullptr, false);
    if (value.is_discarded()) return fail("malformed JSON", invokedBlockOf(body));
    if (!value.is_object()) return fail("not an object");
    const json* type = member(value, "type");
    if (!type || !type->is_string()) return fail("no message type");
    const std::string& kind = type->get_ref<const std::string&>();

    if (kind == "hello") {
        HelloMessage hello;
        // Parameters are optional and stay null when absent.
        if (auto it = value.find("parameters"); it != value.end()) hello.parameters = std::move(*it);
        const json* implements = member(value, "implements");
        if (!implements || !implements->is_array()) return fail("hello without implemented selectors");
        // One non-text element rejects the whole hello.
        for (const json& selector : *implements) {
            if (!selector.is_string()) return fail("implemented selector is not text");
            hello.implements.push_back(selector.get<std::string>());
        }
        return Message(std::move(hello));
    }
    if (kind == "call") {
        const json* selector = member(value, "selector");
        const json* arguments = member(value, "arguments");
        if (!selector || !selector->is_string()) return fail("call without selector");
        if (!arguments || !arguments->is_array()) return fail("call without argument list");
        // The checked pointer is const, so a second find fetches the member to move out of; the
        // selector name is not checked here.
        return Message(CallMessage{selector->get<std::string>(), std::move(*value.find("arguments"))});
    }
    if (kind == "invoke") {
        const json* block = member(value, "block");
        const json* arguments = member(value, "arguments");
        if (!isBlockId(block)) return fail("invoke without block id");
        // Here the id is already valid, so the error carries it; a bad fail or sync reports no
        // block.
        if (!arguments || !arguments->is_array()) return fail("invoke without argument list", block->get<BlockId>());
        return Message(InvokeMessage{block->get<BlockId>(), std::move(*value.find("arguments"))});
    }
    if (kind == "fail") {
        const json* block = member(value, "block");
        const json* reason = member(value, "reason");
        if (!isBlockId(block)) return fail("fail without block id");
        if (!reason || !reason->is_string()) return fail("fail without reason");
        return Message(FailMessage{block->get<BlockId>(), reason->get<std::string>()});
    }
    if (kind == "sync") {
        const json* block = member(value, "block");
        if (!isBlockId(block)) return fail("sync without block id");
        return Message(SyncMessage{block->get<BlockId>()});
    }
    if (kind == "panelTree") {
        const json* nodes = member(value, "nodes");
        if (!nodes || !nodes->is_array()) return fail("panel tree without node list");
        return Message(PanelTreeMessage{std::move(*value.find("nodes"))});
    }
    if (kind == "panelGesture") {
        const json* gesture = member(value, "gesture");
        if (!gesture || !gesture->is_object()) return fail("panel gesture without gesture");
        return Message(PanelGestureMessage{std::move(*value.find("gesture"))});
    }
    // Members beyond those read are ignored in every type; an unknown type is refused.
    return fail("unknown message type");
}

}  // namespace penloom::platform::panespan
