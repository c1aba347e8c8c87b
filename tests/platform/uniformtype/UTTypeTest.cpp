// Content types: conformance, MIME types and file name extensions.
#include "platform/uniformtype/UTType.h"

#include <gtest/gtest.h>

namespace penloom::platform::uniformtype {
namespace {

// Conformance runs only upward: png conforms to itself, to image and to data, but not to text, and
// image does not conform to png.
TEST(UTTypeTest, SystemTypesConformToTheirAncestorsOnly) {
    EXPECT_TRUE(UTType::png().conforms(UTType::image()));
    EXPECT_TRUE(UTType::png().conforms(UTType::data()));
    EXPECT_TRUE(UTType::png().conforms(UTType::png()));
    EXPECT_FALSE(UTType::png().conforms(UTType::text()));
    EXPECT_FALSE(UTType::image().conforms(UTType::png()));
    EXPECT_TRUE(UTType::html().conforms(UTType::text()));
    EXPECT_TRUE(UTType::zip().conforms(UTType::data()));
    EXPECT_FALSE(UTType::pdf().isDynamic());
}

// MIME lookup ignores case, so "IMAGE/PNG" gives png. An unknown MIME type gives a dynamic type
// that conforms only to the parent it was given. Two lookups with the same MIME type and parent
// compare equal.
TEST(UTTypeTest, AKnownMIMETypeGivesTheSystemTypeAndAnUnknownOneADynamicType) {
    EXPECT_EQ(UTType::fromMIMEType("text/xml", UTType::data()), UTType::xml());
    EXPECT_EQ(UTType::fromMIMEType("IMAGE/PNG", UTType::data()), UTType::png());

    const UTType markdown = UTType::fromMIMEType("text/markdown", UTType::data());
    EXPECT_TRUE(markdown.isDynamic());
    EXPECT_TRUE(markdown.conforms(UTType::data()));
    EXPECT_FALSE(markdown.conforms(UTType::text()));
    EXPECT_EQ(markdown.preferredMIMEType(), "text/markdown");
    EXPECT_EQ(markdown, UTType::fromMIMEType("text/markdown", UTType::data()));
    EXPECT_NE(markdown, UTType::fromMIMEType("text/x-tex", UTType::data()));

    // A known MIME type whose system type does not conform to the wanted parent.
    const UTType pngAsText = UTType::fromMIMEType("image/png", UTType::text());
    // png is known but does not conform to text, so a dynamic type under text is made in its
    // place.
    EXPECT_TRUE(pngAsText.isDynamic());
    EXPECT_TRUE(pngAsText.conforms(UTType::text()));
}

// Extensions match without regard to case, so HEIC and JPG give the system types. A path with no
// extension gives data.
TEST(UTTypeTest, AFileIsTypedByItsExtension) {
    EXPECT_EQ(UTType::ofFile("/photos/IMG_0001.HEIC"), UTType::heic());
    EXPECT_EQ(UTType::ofFile("/docs/Report.pdf"), UTType::pdf());
    EXPECT_EQ(UTType::ofFile("/docs/photo.JPG"), UTType::jpeg());
    EXPECT_EQ(UTType::ofFile("/docs/README"), UTType::data());

    const UTType unknown = UTType::ofFile("/docs/notes.xyz");
    EXPECT_TRUE(unknown.isDynamic());
    EXPECT_TRUE(unknown.conforms(UTType::data()));
    // Unknown extensions also give dynamic types, and the same extension in a different case and
    // directory gives an equal type.
    EXPECT_EQ(unknown, UTType::ofFile("/elsewhere/other.XYZ"));
}

}  // namespace
}  // namespace penloom::platform::uniformtype
