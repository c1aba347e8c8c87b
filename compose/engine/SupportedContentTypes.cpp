// The accepted attachment types, built once per process.
#include "compose/engine/SupportedContentTypes.h"

#include <string_view>

#include "compose/engine/CompositionModel.h"
#include "compose/engine/SuiteloUtilities.h"

namespace penloom {

using platform::uniformtype::UTType;

// Types given by MIME name go through fromMIMEType with data as the type each must conform to. The
// others are the library's declared types. The result keeps this order, which is the order the
// file choosers offer.
std::vector<UTType> makeSupportedContentTypes(const std::vector<UTType>& convertible) {
    const auto mime = [](std::string_view type) { return UTType::fromMIMEType(std::string(type), UTType::data()); };
    // Nothing removes repeats, so two entries that resolve to one type both stay in the list.
    std::vector<UTType> types{
        mime("application/csv"),
        mime("application/json"),
        mime("application/msword"),
        mime("application/rtf"),
        mime("application/typescript"),
        mime("application/vnd.openxmlformats-officedocument.presentationml.presentation"),
        mime("application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"),
        mime("application/vnd.openxmlformats-officedocument.wordprocessingml.document"),
        UTType::pdf(),
        UTType::tarArchive(),
        UTType::xml(),
        UTType::zip(),
        UTType::gif(),
        UTType::jpeg(),
        UTType::png(),
        mime("message/rfc822"),
        mime("text/calendar"),
        mime("text/markdown"),
        mime("text/x-c"),
        mime("text/x-c++"),
        mime("text/x-csharp"),
        mime("text/x-java"),
        mime("text/x-php"),
        mime("text/x-python"),
        mime("text/x-ruby"),
        mime("text/x-script.python"),
        mime("text/x-sh"),
        mime("text/x-tex"),
        mime("text/x-typescript"),
        mime("text/x-vcard"),
        mime("text/xml"),
        UTType::commaSeparatedText(),
        UTType::css(),
        UTType::html(),
        UTType::javaScript(),
        UTType::plainText(),
    };
    // The convertible types go last. SuiteloUtilities returns an empty list, so for now this
    // appends nothing.
    types.insert(types.end(), convertible.begin(), convertible.end());
    return types;
}

// The list is built on the first call and kept for the life of the process. C++ initializes a
// function-local static once, even when first calls race, so every caller shares one vector.
const std::vector<UTType>& CompositionModel::supportedContentTypes() {
    static const std::vector<UTType> types = makeSupportedContentTypes(SuiteloUtilities::convertibleContentTypes());
    return types;
}

}  // namespace penloom
