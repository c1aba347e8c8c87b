// The request-user-information tool: its arguments, its instructions for the
// model and the encoding of the user's answers.
#include "compose/engine/RequestUserInfoTool.h"

#include <utility>

namespace penloom {

namespace toolcraft = platform::toolcraft;

// Built once, on the first call, and shared by every later call; the field description is the text
// the model reads about the list.
const toolcraft::Schema& RequestUserInfoToolArguments::schema() {
    static const toolcraft::Schema schema({
        toolcraft::Schema::Field(
            "requestedInfo",
            "A list of pieces of requested info, each with the name, data type, and a query that the user can use to "
            "ask for this information from a digital assistant, like Ruvo on Telvo. Write queries in the form of "
            "first person questions. Make the query as specific and detailed as possible.",
            toolcraft::schemaType<std::vector<RequestedInfo>>()),
    });
    return schema;
}

RequestUserInfoToolArguments RequestUserInfoToolArguments::from(const toolcraft::GeneratedValues& values) {
    // Each element's decoding is left to the RequestedInfo side of the generable machinery.
    return {values.extract<std::vector<RequestedInfo>>("requestedInfo")};
}

void to_json(nlohmann::json& json, const RequestUserInfoToolArguments& arguments) {
    // Each element is written through RequestedInfo's to_json, so the data type appears as its raw
    // value.
    json = {{"requestedInfo", arguments.requestedInfo}};
}

RequestUserInfoTool::RequestUserInfoTool(std::string name, std::string usageDescription, OnInvoke onInvoke)
    : name_(std::move(name)), usageDescription_(std::move(usageDescription)), onInvoke_(std::move(onInvoke)) {}

std::string RequestUserInfoTool::defaultUsageDescription() {
    // Wraps a raw value in backticks, e.g. shortText gives "`shortText`", so the instructions name
    // exactly the strings the data type decodes from; a type missing from the table would give
    // "``".
    const auto quoted = [](RequestedInfo::DataType type) { return "`" + std::string(rawValue(type)) + "`"; };
    return "Call this tool to request from the user missing information that is essential to giving a good "
           "response to the user. For information that will only be a few words long, such as contact details, "
           "names, short answers, use " +
           quoted(RequestedInfo::DataType::shortText) +
           ". For information that can only be answered with long responses or with a document such as a resume, a "
           "review, or a bill, use " +
           quoted(RequestedInfo::DataType::longText) + ". If an image or photo is needed from the user, use " +
           quoted(RequestedInfo::DataType::photo) +
           ". \n\n**Make sure that the `name` and `query` fields are in the SAME LANGUAGE as the user's original "
           "prompt!** For example, if the user's original prompt is in Japanese, make sure that the `name` and "
           "`query` are also in Japanese.";
}

// Suspends until the user has answered; anything onInvoke_ throws leaves this coroutine and
// reaches the awaiting caller.
asio::awaitable<std::string> RequestUserInfoTool::invoke(Arguments arguments) {
    RequestedInfoResponse response = co_await onInvoke_(std::move(arguments));
    // Converted through RequestedInfoResponse's to_json, so a response with no answers becomes an
    // empty object.
    const nlohmann::json encoded = response;
    // Keys in the map's order, one member per line; invalid UTF-8 in an
    // answer becomes U+FFFD rather than failing the call.
    co_return encoded.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace penloom
