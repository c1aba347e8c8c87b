// One generated thumbnail and the kind it is.
#pragma once

#include "platform/peekpane/PKThumbnailGenerationRequest.h"
#include "platform/pictread/MXImage.h"

namespace penloom::platform::peekpane {

struct PKThumbnailRepresentation {
    PKThumbnailGenerationRequest::RepresentationTypes type = PKThumbnailGenerationRequest::thumbnail;
    pictread::MXImage mxImage;
};

}  // namespace penloom::platform::peekpane
