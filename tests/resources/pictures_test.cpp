/*
 * Checks that every picture of the console's library has layers of one size and that each drawing
 * is used by some picture.
 */
#include <set>

#include <gmock/gmock.h>

#include "platform/resources/catalog.h"

namespace {

// Gives the text between the quotes, such as 0 0 16 16; the drawing must have a viewBox.
std::string_view ViewBox(std::string_view svg) {
    constexpr std::string_view kOpening = "viewBox=\"";
    svg.remove_prefix(svg.find(kOpening) + kOpening.size());
    return svg.substr(0, svg.find('"'));
}

TEST(Pictures, AreMadeOfDrawingsOfOneSizeAndLeaveNoneUnused) {
    const Library library("QXSHELLR.DLL");
    const ResourceCatalog* catalog = FindResources(library.Handle());
    ASSERT_NE(catalog, nullptr);

    std::set<std::string_view> unused;
    for (const auto& [name, svg] : catalog->drawings) unused.insert(name);
    for (const auto& [key, listed] : catalog->pictures) {
        SCOPED_TRACE(key.second.Text());
        const PictureResource picture = FindPicture(library.Handle(), key.first, key.second);
        EXPECT_THAT(picture.layers, testing::Not(testing::IsEmpty()));
        for (const std::string_view svg : picture.layers) {
            EXPECT_EQ(ViewBox(svg), ViewBox(picture.layers.front()));
        }
        // The listed layers are the drawings' names, which unused holds; the found picture's
        // layers are the drawings themselves.
        for (const std::string_view drawing : listed.layers) unused.erase(drawing);
    }
    EXPECT_THAT(unused, testing::IsEmpty());
}

}  // namespace
