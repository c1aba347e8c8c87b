// The response entity: its display texts and the text shared by its copies.
#include <gtest/gtest.h>

#include "compose/engine/ResponseEntity.h"

namespace penloom {
namespace {

using platform::basalis::AttributedString;

TEST(ResponseEntityTest, NewEntityHasNoTextAndItsDisplayTexts) {
    const ResponseEntity entity;
    EXPECT_FALSE(entity.responseString().has_value());
    EXPECT_EQ(ResponseEntity::typeDisplayRepresentation().name, "Penloom Response");
    EXPECT_FALSE(ResponseEntity::typeDisplayRepresentation().numericFormat.has_value());
    const auto display = entity.displayRepresentation();
    EXPECT_EQ(display.title, "Penloom Response");
    EXPECT_FALSE(display.subtitle.has_value());
    EXPECT_FALSE(display.imageName.has_value());
    EXPECT_NE(entity.id(), ResponseEntity().id());
}

TEST(ResponseEntityTest, CopiesShareTheTextWrittenLater) {
    const ResponseEntity owned;
    const ResponseEntity shown = owned;  // as handed to a view

    owned.setResponseString(AttributedString("First response"));
    owned.setResponseString(AttributedString("Second response"));

    ASSERT_TRUE(shown.responseString().has_value());
    EXPECT_EQ(shown.responseString()->plainString(), "Second response");
    EXPECT_TRUE(shown.sharesStorageWith(owned));
    EXPECT_EQ(shown.id(), owned.id());
    EXPECT_FALSE(shown.sharesStorageWith(ResponseEntity()));
    // The display texts never carry the response.
    EXPECT_EQ(shown.displayRepresentation().title, "Penloom Response");
}

}  // namespace
}  // namespace penloom
