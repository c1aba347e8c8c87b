// Keys of the text-composition client's option dictionaries: the request
// options a caller passes in and the result options it gets back with every
// result.
#pragma once

#include <string_view>

namespace penloom::platform::rephraser {

// Request options.
// The host application's process identifier (32-bit integer, or the null value when unknown).
inline constexpr std::string_view RPTextCompositionAssistantOptionKeyAppProcessIdentifier =
    "RPTextCompositionAssistantOptionKeyAppProcessIdentifier";
// The requesting process's identifier (32-bit integer).
inline constexpr std::string_view RPTextCompositionAssistantOptionKeyProcessIdentifier =
    "RPTextCompositionAssistantOptionKeyProcessIdentifier";
// The result forms the caller accepts (unsigned bit set: 1 plain text, 2 rich
// text, 4 lists, 8 tables, 16 no list markers inline).
inline constexpr std::string_view RPTextCompositionAssistantOptionKeyOutputFormatOptions =
    "RPTextCompositionAssistantOptionKeyOutputFormatOptions";
// Free-form instructions of an open-ended rewrite (text).
inline constexpr std::string_view RPTextCompositionAssistantOptionKeyInstructions =
    "RPTextCompositionAssistantOptionKeyInstructions";
// Seed of a later draft (signed 64-bit integer).
inline constexpr std::string_view RPTextCompositionAssistantOptionKeySeed = "RPTextCompositionAssistantOptionKeySeed";
// Whether list results leave out their markers (Bool).
inline constexpr std::string_view RPTextCompositionAssistantOptionKeySuppressListMarkers =
    "RPTextCompositionAssistantOptionKeySuppressListMarkers";

// Result options.
// Content warning (integer): 0 none, 1 the input was flagged, 2 the output was flagged.
inline constexpr std::string_view RPTextCompositionAssistantOptionKeyContentWarning =
    "RPTextCompositionAssistantOptionKeyContentWarning";
inline constexpr std::string_view RPTextCompositionAssistantOptionKeyModelInfo =
    "RPTextCompositionAssistantOptionKeyModelInfo";
inline constexpr std::string_view RPTextCompositionAssistantOptionKeyBaseModelIdentifier =
    "RPTextCompositionAssistantOptionKeyBaseModelIdentifier";
inline constexpr std::string_view RPTextCompositionAssistantOptionKeyBaseModelVersion =
    "RPTextCompositionAssistantOptionKeyBaseModelVersion";
inline constexpr std::string_view RPTextCompositionAssistantOptionKeyModelIdentifier =
    "RPTextCompositionAssistantOptionKeyModelIdentifier";
inline constexpr std::string_view RPTextCompositionAssistantOptionKeyModelVersion =
    "RPTextCompositionAssistantOptionKeyModelVersion";
// The input text the result was computed from, for feedback reports (text).
inline constexpr std::string_view RPTextCompositionAssistantOptionKeyUserFeedbackInputString =
    "RPTextCompositionAssistantOptionKeyUserFeedbackInputString";
// The locale of the prompt, such as "en_US" (text).
inline constexpr std::string_view RPTextCompositionAssistantOptionKeyModelPromptLocale =
    "RPTextCompositionAssistantOptionKeyModelPromptLocale";
// Token counts of the prompt and of the output (integers).
inline constexpr std::string_view RPTextCompositionAssistantOptionKeyModelPromptTokenCount =
    "RPTextCompositionAssistantOptionKeyModelPromptTokenCount";
inline constexpr std::string_view RPTextCompositionAssistantOptionKeyModelOutputTokenCount =
    "RPTextCompositionAssistantOptionKeyModelOutputTokenCount";

// Review results: whether this element is the last of the review stream (Bool).
inline constexpr std::string_view RPTextCompositionClientFinishedKey = "RPTextCompositionClientFinishedKey";

}  // namespace penloom::platform::rephraser
