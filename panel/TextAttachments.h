// The images a model's attributed result carries in its text attachments,
// for the views that show them beside the text.
#pragma once

#include <vector>

#include "platform/basalis/AttributedString.h"
#include "platform/viewdeck/Views.h"

namespace penloom {

// One image per attachment that holds an image, in text order.
std::vector<platform::viewdeck::Image> textAttachments(const platform::basalis::AttributedString& text);

}  // namespace penloom
